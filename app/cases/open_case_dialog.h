#pragma once

#include <QDialog>

#include <array>

#include "cases/case_list_sort.h"

class CaseListModel;
class QPushButton;
class QTableView;

// The list of stored clients to open one from (the stored query qryselAll of
// the case database), sorted by the column buttons. Its result is its tag:
// the chosen case id as text, or "CANCEL".
class OpenCaseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OpenCaseDialog(QWidget* parent = nullptr);

  const QString& tag() const { return tag_; }

  // The rows in the order shown.
  QList<CaseListRow> rows() const;
  // A column button (0 to 3).
  void pressSortButton(int column);

  QTableView* flex;
  std::array<QPushButton*, 3> cmdBtn;  // OK, Cancel, Help

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the list in the given order, its first row the current one.
  void sortBy(int column, Qt::SortOrder order);
  void choose();
  void cancel();
  void fitToRows();

  CaseListModel* model_;
  QString tag_ = QStringLiteral("CANCEL");
  CaseListSortButtons sortButtons_;
  bool activated_ = false;
};
