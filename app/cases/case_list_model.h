#pragma once

#include <QAbstractTableModel>

#include "cases/case_list_sort.h"
#include "recordset.h"

// The open-client list as a table model over one query result, kept as read:
// a cell becomes text only when the view asks for it, so a long list costs
// little more than its query.
class CaseListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CaseListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows the rows of a new result (as ReadSortedCaseList gives them).
  void setRows(Recordset rows);

  // The cell as text ("" for a missing or null field).
  QString text(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  Recordset rows_;
};
