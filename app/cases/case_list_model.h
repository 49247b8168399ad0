#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "cases/case_list_sort.h"
#include "recordset.h"

// The open-client list as a table model over one query result, kept as read
// and shown in the order of a list of its row numbers: a cell becomes text
// only when the view asks for it, so a long list costs little more than its
// query.
class CaseListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CaseListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows the rows of a new result (as ReadCaseList gives them) in their order.
  void setRows(Recordset rows);
  // Shows the rows sorted as SortedCaseRows sorts them.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // The cell as text ("" for a missing or null field).
  QString text(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  Recordset rows_;
  std::vector<int> shown_;  // the row of rows_ on each line
};
