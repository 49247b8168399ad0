#pragma once

#include <QList>
#include <QStringList>

// The rows of the open-client list: 0 name, 1 ZANT-III date, 2 MOX-III date,
// 3 examiner, 4 case id, all as text.
using CaseListRow = QStringList;

// Sorts on column `column`, with the columns to its right as further keys,
// comparing as case-sensitive text. Rows equal on every key keep their order.
void SortCaseRows(QList<CaseListRow>& rows, int column, Qt::SortOrder order);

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
