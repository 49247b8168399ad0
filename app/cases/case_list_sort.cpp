#include "cases/case_list_sort.h"

#include <algorithm>

void SortCaseRows(QList<CaseListRow>& rows, int column, Qt::SortOrder order) {
  auto compare = [column](const CaseListRow& a, const CaseListRow& b) {
    for (qsizetype key = column; key < std::max(a.size(), b.size()); ++key) {
      const int result = QString::compare(a.value(key), b.value(key), Qt::CaseSensitive);
      if (result != 0) return result;
    }
    return 0;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const CaseListRow& a, const CaseListRow& b) {
    const int result = compare(a, b);
    return order == Qt::AscendingOrder ? result < 0 : result > 0;
  });
}
