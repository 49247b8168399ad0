#include "cases/open_case_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "db_error.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/product.h"
#include "shell/program_help.h"

namespace {

constexpr int kColumns = 5;
constexpr int kCaseIdColumn = 4;
constexpr int kTwipsPerPixel = 15;
constexpr int kMostRowsShown = 15;
const std::array<int, 4> kColumnTwips = {2505, 1395, 1395, 1755};

QList<CaseListRow> ReadCases() {
  QList<CaseListRow> rows;
  Recordset cases =
      CaseDatabase().query("SELECT ClientName, ZantDate, MoxDate, Examiner, CaseID FROM qryselAll");
  for (; !cases.eof(); cases.moveNext()) {
    CaseListRow row;
    for (const std::string& field : cases.fieldNames()) {
      row << QString::fromStdString(cases.value(field).text().value_or(std::string()));
    }
    rows << row;
  }
  return rows;
}

void TellError(const DbError& error, const char* where) {
  Messages().tell(QString::fromStdString(error.what()) + QLatin1String(where), MessageIcon::Warning);
}

}  // namespace

OpenCaseDialog::OpenCaseDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOpenCase"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  flex = new QTableWidget(0, kColumns, this);
  flex->setObjectName(QStringLiteral("flex"));
  flex->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("ZANT-III Date"),
                                   QStringLiteral("MOX-III Date"), QStringLiteral("Examiner"), QString()});
  flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
  flex->setSelectionBehavior(QAbstractItemView::SelectRows);
  flex->setSelectionMode(QAbstractItemView::SingleSelection);
  flex->verticalHeader()->hide();
  flex->setColumnHidden(kCaseIdColumn, true);
  for (int column = 0; column < static_cast<int>(kColumnTwips.size()); ++column) {
    flex->setColumnWidth(column, kColumnTwips[column] / kTwipsPerPixel);
  }
  flex->horizontalHeader()->setSectionsClickable(true);
  flex->horizontalHeader()->setHighlightSections(false);
  connect(flex->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column < kCaseIdColumn) pressSortButton(column);
  });
  connect(flex, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });

  cmdBtn = {new QPushButton(QStringLiteral("&OK"), this), new QPushButton(QStringLiteral("&Cancel"), this),
            new QPushButton(QStringLiteral("&Help"), this)};
  cmdBtn[0]->setObjectName(QStringLiteral("cmdOK"));
  cmdBtn[1]->setObjectName(QStringLiteral("cmdCancel"));
  cmdBtn[2]->setObjectName(QStringLiteral("cmdHelp"));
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
  layout->setSizeConstraint(QLayout::SetFixedSize);

  try {
    fill(ReadCases());
  } catch (const DbError& error) {
    TellError(error, " in frmOpenCase Load event.");
  }
}

void OpenCaseDialog::fill(const QList<CaseListRow>& rows) {
  flex->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(rows[r].value(column));
      if (column == 1 || column == 2) item->setTextAlignment(Qt::AlignCenter);
      flex->setItem(r, column, item);
    }
  }
  if (!rows.isEmpty()) flex->setCurrentCell(0, 0);
}

QList<CaseListRow> OpenCaseDialog::rows() const {
  QList<CaseListRow> rows;
  for (int r = 0; r < flex->rowCount(); ++r) {
    CaseListRow row;
    for (int column = 0; column < kColumns; ++column) row << flex->item(r, column)->text();
    rows << row;
  }
  return rows;
}

void OpenCaseDialog::pressSortButton(int column) {
  QList<CaseListRow> sorted = rows();
  SortCaseRows(sorted, column, sortButtons_.press());
  fill(sorted);
}

void OpenCaseDialog::fitToRows() {
  const int shown = std::min(flex->rowCount(), kMostRowsShown);
  const int rowHeight = flex->verticalHeader()->defaultSectionSize();
  int width = flex->frameWidth() * 2;
  for (int column = 0; column < kCaseIdColumn; ++column) width += flex->columnWidth(column);
  if (flex->rowCount() > kMostRowsShown) width += flex->verticalScrollBar()->sizeHint().width();
  flex->setFixedSize(width, flex->horizontalHeader()->height() + shown * rowHeight + flex->frameWidth() * 2 + 2);
}

void OpenCaseDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  QList<CaseListRow> sorted = rows();
  SortCaseRows(sorted, 0, Qt::AscendingOrder);
  fill(sorted);
  fitToRows();
  layout()->activate();
  setWindowTitle(QStringLiteral("Open ") + kProductName + QStringLiteral(" Client"));
}

void OpenCaseDialog::choose() {
  const int row = flex->currentRow() >= 0 ? flex->currentRow() : 0;
  if (row < flex->rowCount()) tag_ = flex->item(row, kCaseIdColumn)->text().trimmed();
  accept();
}

void OpenCaseDialog::cancel() {
  tag_ = QStringLiteral("CANCEL");
  reject();
}
