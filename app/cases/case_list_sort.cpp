#include "cases/case_list_sort.h"

#include <algorithm>

#include "database.h"

namespace {

// Every sort is a whole statement of its own: no text is ever put together
// into SQL. The keys are compared as text in SQLite's byte order, which is
// case-sensitive; the case id is a number, so it is made text to sort as text.
#define CASE_LIST_BY "SELECT ClientName, ZantDate, MoxDate, Examiner, CaseID FROM qryselAll ORDER BY "

const SqlText kSorted[4][2] = {
    {CASE_LIST_BY "ClientName, ZantDate, MoxDate, Examiner, CAST(CaseID AS TEXT)",
     CASE_LIST_BY "ClientName DESC, ZantDate DESC, MoxDate DESC, Examiner DESC, CAST(CaseID AS TEXT) DESC"},
    {CASE_LIST_BY "ZantDate, MoxDate, Examiner, CAST(CaseID AS TEXT)",
     CASE_LIST_BY "ZantDate DESC, MoxDate DESC, Examiner DESC, CAST(CaseID AS TEXT) DESC"},
    {CASE_LIST_BY "MoxDate, Examiner, CAST(CaseID AS TEXT)",
     CASE_LIST_BY "MoxDate DESC, Examiner DESC, CAST(CaseID AS TEXT) DESC"},
    {CASE_LIST_BY "Examiner, CAST(CaseID AS TEXT)", CASE_LIST_BY "Examiner DESC, CAST(CaseID AS TEXT) DESC"},
};

#undef CASE_LIST_BY

}  // namespace

Recordset ReadSortedCaseList(const Database& db, int column, Qt::SortOrder order) {
  const int key = std::clamp(column, 0, 3);
  return db.query(kSorted[key][order == Qt::AscendingOrder ? 0 : 1]);
}
