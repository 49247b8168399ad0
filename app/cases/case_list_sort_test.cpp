#include "cases/case_list_sort.h"

#include <gtest/gtest.h>

namespace {

QList<CaseListRow> Rows() {
  return {
      {"Lee, Ann", "01/02/2020", "", "Kim", "3"},
      {"ada, Bo", "", "05/05/2021", "Kim", "10"},
      {"Lee, Ann", "", "", "Abe", "9"},
      {"Zorn, Eva", "01/02/2020", "", "", "2"},
  };
}

QStringList Ids(const QList<CaseListRow>& rows) {
  QStringList ids;
  for (const CaseListRow& row : rows) ids << row[4];
  return ids;
}

TEST(CaseListSort, SortsOnAColumnWithTheColumnsToItsRightAsFurtherKeys) {
  struct Case {
    int column;
    Qt::SortOrder order;
    QStringList ids;
  };
  const Case cases[] = {
      // Case-sensitive: capitals come before small letters; equal names go on by date.
      {0, Qt::AscendingOrder, {"9", "3", "2", "10"}},
      {0, Qt::DescendingOrder, {"10", "2", "3", "9"}},
      // Equal dates go on by the MOX-III date, the examiner, then the id as text.
      {1, Qt::AscendingOrder, {"9", "10", "2", "3"}},
      {3, Qt::AscendingOrder, {"2", "9", "10", "3"}},
      {3, Qt::DescendingOrder, {"3", "10", "9", "2"}},
  };
  for (const Case& c : cases) {
    QList<CaseListRow> rows = Rows();
    SortCaseRows(rows, c.column, c.order);
    EXPECT_EQ(Ids(rows), c.ids) << "column " << c.column;
  }
}

TEST(CaseListSort, TheFirstPressSortsDescendingThenEachPressTurnsTheOrder) {
  CaseListSortButtons buttons;
  EXPECT_EQ(buttons.press(), Qt::DescendingOrder);
  EXPECT_EQ(buttons.press(), Qt::AscendingOrder);
  EXPECT_EQ(buttons.press(), Qt::DescendingOrder);
}

}  // namespace
