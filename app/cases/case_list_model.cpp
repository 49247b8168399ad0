/*
 * Serves the open-client list to a Qt view from one Recordset kept as read. shown_ maps each
 * displayed line to a row of that recordset. setRows sets shown_ to the rows' own order, and sort
 * replaces it with SortedCaseRows' order, each inside a model reset so views reload. text, data
 * and headerData read cells through that map.
 */
#include "cases/case_list_model.h"

#include <array>
#include <numeric>

namespace {

const std::array<QString, kCaseListColumns> kHeads = {QStringLiteral("Name"), QStringLiteral("ZANT-III Date"),
                                                      QStringLiteral("MOX-III Date"), QStringLiteral("Examiner"),
                                                      QString()};

// Columns 1 and 2 hold the two test dates, which the view centres.
bool IsDateColumn(int column) { return column == 1 || column == 2; }

}  // namespace

void CaseListModel::setRows(Recordset rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // shown_ needs one entry per row before the reset ends, as text indexes it by view row; three
  // rows give 0, 1, 2.
  shown_.resize(static_cast<size_t>(rows_.recordCount()));
  std::iota(shown_.begin(), shown_.end(), 0);
  endResetModel();
}

void CaseListModel::sort(int column, Qt::SortOrder order) {
  beginResetModel();
  shown_ = SortedCaseRows(rows_, column, order);
  endResetModel();
}

QString CaseListModel::text(int row, int column) const {
  // Rows or columns out of range give empty text instead of reading past shown_ or the record.
  if (row < 0 || row >= rows_.recordCount() || column < 0 || column >= kCaseListColumns) return {};
  const int stored = shown_[static_cast<size_t>(row)];
  // A null field becomes empty text through value_or.
  return QString::fromStdString(rows_.at(stored, static_cast<size_t>(column)).text().value_or(std::string()));
}

// A flat table: a valid parent has no child rows.
int CaseListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.recordCount(); }

int CaseListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kCaseListColumns; }

QVariant CaseListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return text(index.row(), index.column());
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignVCenter | (IsDateColumn(index.column()) ? Qt::AlignHCenter : Qt::AlignLeft));
  }
  return {};
}

QVariant CaseListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kCaseListColumns) {
    return kHeads[static_cast<size_t>(section)];
  }
  // Vertical headers and other roles fall back to the base class.
  return QAbstractTableModel::headerData(section, orientation, role);
}
