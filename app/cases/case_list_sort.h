#pragma once

#include <QList>
#include <QStringList>

#include <vector>

#include "recordset.h"

class Database;

// The rows of the open-client list: 0 name, 1 ZANT-III date, 2 MOX-III date,
// 3 examiner, 4 case id, all as text.
using CaseListRow = QStringList;
inline constexpr int kCaseListColumns = 5;

// The open-client list (the stored query qryselAll) as stored, read once:
// fields by their column, in the order above. DbError when it cannot be read.
Recordset ReadCaseList(const Database& db);

// The order of `rows` (as ReadCaseList gives them) sorted on column `column`
// (0 to 3) with the columns to its right as further keys, comparing as
// case-sensitive text (the case id too): the row numbers, first to last. Rows
// equal on every key keep their order. Sorted in memory: at 32,000 clients
// SQLite's sorter costs about as much as the query itself.
std::vector<int> SortedCaseRows(const Recordset& rows, int column, Qt::SortOrder order);

// The sort buttons of one open-client dialog: the first press sorts
// descending, every later press (on any button) the other way from the one before.
class CaseListSortButtons {
 public:
  Qt::SortOrder press() {
    order_ = order_ == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    return order_;
  }

 private:
  Qt::SortOrder order_ = Qt::AscendingOrder;
};
