/*
 * Builds the modal list of stored clients from which one is opened. The constructor reads every
 * case row once into a CaseListModel and shows it in a read-only table with single-row selection,
 * where the fifth column, the case id, is hidden; it then sorts by the first column ascending. A
 * click on one of the visible column heads goes through pressSortButton, which takes the next
 * order from sortButtons_ and sorts again. OK or a double-click copies the current row's id into
 * tag_ and accepts, while Cancel sets tag_ to "CANCEL" and rejects. The table is sized to its rows
 * only on the first show.
 */
#include "cases/open_case_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "cases/case_list_model.h"
#include "common/twips.h"
#include "db_error.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/product.h"
#include "shell/program_help.h"

namespace {

// Index of the case id column. The columns before it are the shown ones: their widths are summed
// for the table width, and only their heads sort.
constexpr int kCaseIdColumn = 4;
// The table is made tall enough for at most this many rows; with more rows the vertical scroll bar
// appears, and fitToRows adds its width.
constexpr int kMostRowsShown = 15;
// Widths of the four shown columns in twips, turned into pixels by integer division by
// kTwipsPerPixel, so any remainder is dropped.
const std::array<int, 4> kColumnTwips = {2505, 1395, 1395, 1755};


}  // namespace

// model_ is parented to the dialog, so Qt deletes it with the dialog; it must exist before the
// table below is given it.
OpenCaseDialog::OpenCaseDialog(QWidget* parent) : QDialog(parent), model_(new CaseListModel(this)) {
  setObjectName(QStringLiteral("frmOpenCase"));
  // Modal to the main window only, so that the help it opens stays usable.
  setWindowModality(Qt::WindowModal);
  // Only the title hint is kept, so the title bar shows no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  flex = new QTableView(this);
  flex->setObjectName(QStringLiteral("flex"));
  flex->setModel(model_);
  flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
  flex->setSelectionBehavior(QAbstractItemView::SelectRows);
  flex->setSelectionMode(QAbstractItemView::SingleSelection);
  flex->setWordWrap(false);
  flex->verticalHeader()->hide();
  // Rows of one height: the view then places any row without measuring the others.
  flex->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The column is hidden rather than left out, so choose can still read the id from the model at
  // kCaseIdColumn.
  flex->setColumnHidden(kCaseIdColumn, true);
  for (int column = 0; column < static_cast<int>(kColumnTwips.size()); ++column) {
    flex->setColumnWidth(column, kColumnTwips[column] / kTwipsPerPixel);
  }
  flex->horizontalHeader()->setSectionsClickable(true);
  flex->horizontalHeader()->setHighlightSections(false);
  // The guard keeps any column from kCaseIdColumn on out of pressSortButton, so only columns 0 to
  // 3 sort.
  connect(flex->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column < kCaseIdColumn) pressSortButton(column);
  });
  // choose reads the current index, which the click on that row has already set.
  connect(flex, &QTableView::doubleClicked, this, [this] { choose(); });

  cmdBtn = {new QPushButton(QStringLiteral("&OK"), this), new QPushButton(QStringLiteral("&Cancel"), this),
            new QPushButton(QStringLiteral("&Help"), this)};
  cmdBtn[0]->setObjectName(QStringLiteral("cmdOK"));
  cmdBtn[1]->setObjectName(QStringLiteral("cmdCancel"));
  cmdBtn[2]->setObjectName(QStringLiteral("cmdHelp"));
  // As the default button, OK is pressed by Enter, which chooses the current row.
  cmdBtn[0]->setDefault(true);
  connect(cmdBtn[0], &QPushButton::clicked, this, [this] { choose(); });
  connect(cmdBtn[1], &QPushButton::clicked, this, [this] { cancel(); });
  connect(cmdBtn[2], &QPushButton::clicked, this,
          [] { ShowKeywordHelp(QStringLiteral("Opening an Existing Client Record")); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : cmdBtn) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex);
  layout->addLayout(buttons);
  // With SetFixedSize the dialog takes its layout's size hint, so the fixed table size set in
  // fitToRows also fixes the dialog's size.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Read once; every order of the list is made from these rows.
  try {
    // On a database error the error is told and the list stays empty. The dialog still opens, and
    // OK then leaves tag_ as "CANCEL", because choose finds no row.
    model_->setRows(ReadCaseList(CaseDatabase()));
  } catch (const DbError& error) {
    TellError(error, " in frmOpenCase Load event.");
  }
  // This sorts directly instead of pressing a button, so sortButtons_ keeps its starting state for
  // the user's first press.
  sortBy(0, Qt::AscendingOrder);
}

// After every sort the top row becomes current, so OK takes the top row unless the user picks
// another. An empty list gets no current index.
void OpenCaseDialog::sortBy(int column, Qt::SortOrder order) {
  model_->sort(column, order);
  if (model_->rowCount() > 0) flex->setCurrentIndex(model_->index(0, 0));
}

// Reads each row back through model_->text, kCaseListColumns texts per row in the model's sorted
// order, including the hidden id.
QList<CaseListRow> OpenCaseDialog::rows() const {
  QList<CaseListRow> rows;
  for (int r = 0; r < model_->rowCount(); ++r) {
    CaseListRow row;
    for (int column = 0; column < kCaseListColumns; ++column) row << model_->text(r, column);
    rows << row;
  }
  return rows;
}

// press() is not told the column, so the order it gives turns on every press, whichever column is
// pressed.
void OpenCaseDialog::pressSortButton(int column) { sortBy(column, sortButtons_.press()); }

// Fixes the table's size to show min(rows, kMostRowsShown) rows. With 3 rows the height is the
// header, plus 3 row heights, plus both frames, plus 2. With 20 rows it is capped at 15 row
// heights, and the scroll bar's width is added.
void OpenCaseDialog::fitToRows() {
  const int shown = std::min(model_->rowCount(), kMostRowsShown);
  const int rowHeight = flex->verticalHeader()->defaultSectionSize();
  int width = flex->frameWidth() * 2;
  for (int column = 0; column < kCaseIdColumn; ++column) width += flex->columnWidth(column);
  if (model_->rowCount() > kMostRowsShown) width += flex->verticalScrollBar()->sizeHint().width();
  flex->setFixedSize(width, flex->horizontalHeader()->height() + shown * rowHeight + flex->frameWidth() * 2 + 2);
}

// Runs its body only on the first show: activated_ keeps later shows from sizing the table again.
// layout()->activate() makes the dialog take the new table size at once.
void OpenCaseDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  fitToRows();
  layout()->activate();
  setWindowTitle(QStringLiteral("Open ") + kProductName + QStringLiteral(" Client"));
}

// With no current index the row is -1, so the top row is taken. With an empty model tag_ is left
// unchanged, but the dialog is still accepted.
void OpenCaseDialog::choose() {
  const int current = flex->currentIndex().row();
  const int row = current >= 0 ? current : 0;
  if (row < model_->rowCount()) tag_ = model_->text(row, kCaseIdColumn).trimmed();
  accept();
}

// Sets "CANCEL" even if an earlier choice had stored an id.
void OpenCaseDialog::cancel() {
  tag_ = QStringLiteral("CANCEL");
  reject();
}
