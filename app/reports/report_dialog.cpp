/*
 * Implements the report choice dialog: a list of report types, ZANT-III and MOX-III ticks, a red
 * warning label and four buttons. load sets the controls from gReportSelection and the case's
 * ages; applyTypeRules and warnOfUnscoredZant then keep type, ticks and warning consistent after
 * each click. Only OK writes a full choice to gReportSelection, while every kind of dismissal
 * marks it cancelled. The settingUp_ flag stops the dialog's own changes from re-running the click
 * handlers.
 */
#include "reports/report_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "battery_scores.h"
#include "check_list.h"
#include "option_list.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/product.h"
#include "reports/report_command.h"
#include "reports/report_state.h"
#include "reports/report_types.h"
#include "shell/program_help.h"
#include "library/library_score_source.h"
#include "library/scoring_library.h"

// warnOfUnscoredZant compares the label with this text, so the text also marks which warning is
// showing.
const char* const kInsufficientMoxScores =
    "Insufficient MOX-III scores for narrative reports. Click the Help button for additional information.";
const char* const kNoZantScores =
    "No ZANT-III scores have been recorded. A narrative report says so and describes no ZANT-III results.";

namespace {

// Row positions in the test check list.
enum TestItem { kZantItem = 0, kMoxItem = 1 };

const QString kSelectATest = QStringLiteral("Please, select at least one test to include in report.");

// Holds a flag up for as long as it lives.
class Raised {
 public:
  // The previous value is restored rather than cleared. When load and applyTypeRules both raise
  // the flag, it stays up until the outer one ends.
  explicit Raised(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Raised() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

// Rows of the type list match types_ by position; chosenType and chooseType translate between
// them.
ReportDialog::ReportDialog(std::function<void()> showOptions, QWidget* parent)
    : QDialog(parent), showOptions_(std::move(showOptions)), types_(OfferedReportTypes()) {
  setObjectName(QStringLiteral("frmReportDlg"));
  // Modal to the main window only, so that the help it opens stays usable.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("Select Reports for ") + kProductName);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  QStringList typeTexts;
  for (int type : types_) typeTexts << ReportTypeText(type);
  optlstTypeReport = new OptionList(QStringLiteral("Type of Report"), typeTexts, this);
  optlstTypeReport->setObjectName(QStringLiteral("optlstTypeReport"));
  chklstTestType = new CheckList(QStringLiteral("Tests to Report"), {QStringLiteral("ZANT-III"), QStringLiteral("MOX-III")}, this);
  chklstTestType->setObjectName(QStringLiteral("chklstTestType"));
  lblInfo = new QLabel(this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setWordWrap(true);
  lblInfo->setStyleSheet(QStringLiteral("color: red;"));
  lblInfo->hide();

  auto* lists = new QHBoxLayout;
  lists->addWidget(optlstTypeReport);
  lists->addWidget(chklstTestType);
  auto* buttons = new QHBoxLayout;
  // The caption order fixes the indexes buttonClicked acts on: 0 OK, 1 Options, 2 Cancel, 3 Help.
  const char* captions[] = {"&OK", "&Options", "&Cancel", "&Help"};
  for (int i = 0; i < 4; ++i) {
    cmdReport[i] = new QPushButton(QLatin1String(captions[i]), this);
    cmdReport[i]->setObjectName(QStringLiteral("cmdReport(%1)").arg(i));
    connect(cmdReport[i], &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
    buttons->addWidget(cmdReport[i]);
  }
  cmdReport[0]->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(lblInfo);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(optlstTypeReport, &OptionList::clicked, this, [this] { typeClicked(); });
  connect(chklstTestType, &CheckList::clicked, this, [this] { testClicked(); });
  load();

  adjustSize();
  // The dialog is centred on the primary screen's free area once its size is known; with no screen
  // it stays where Qt puts it.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

// Returns -1 when no row is selected.
int ReportDialog::chosenType() const {
  const int row = optlstTypeReport->listIndex();
  return row < 0 ? -1 : types_[static_cast<std::size_t>(row)];
}

// A type that is not offered leaves the current row as it is.
void ReportDialog::chooseType(int type) {
  const auto found = std::find(types_.begin(), types_.end(), type);
  if (found != types_.end()) optlstTypeReport->setListIndex(static_cast<int>(found - types_.begin()));
}

// Only the Statistical row is left alone; every other offered type follows enabled.
void ReportDialog::enableNarrativeTypes(bool enabled) {
  for (std::size_t row = 0; row < types_.size(); ++row) {
    if (types_[row] != ReportSelection::kStatisticalChoice) optlstTypeReport->setItemEnabled(static_cast<int>(row), enabled);
  }
}

bool ReportDialog::anyTestTicked() const { return chklstTestType->value() != 0; }

// Row 0 is chosen first, so that a stored type that is no longer offered still leaves a row
// selected. The type rules then run on the final ticks and type.
void ReportDialog::load() {
  Raised settingUp(settingUp_);
  enableNarrativeTypes(true);
  if (!types_.empty()) optlstTypeReport->setListIndex(0);
  // A battery can be ticked only when it has an age.
  const std::pair<TestItem, QString> batteries[] = {{kZantItem, K32_TEXT(GetZantAge)}, {kMoxItem, K32_TEXT(GetMoxAge)}};
  for (const auto& [item, age] : batteries) {
    const bool included = item == kZantItem ? gReportSelection.zant : gReportSelection.mox;
    // A battery with no age is disabled and unticked even if the last choice included it.
    chklstTestType->setItemEnabled(item, !age.isEmpty());
    chklstTestType->setSelected(item, !age.isEmpty() && included);
  }
  chooseType(gReportSelection.reportType);
  applyTypeRules();
}

// There are three cases. With MOX unticked, the label clears and narratives re-enable. With MOX
// ticked, a narrative type and too few MOX scores, the dialog warns, disables narratives and
// switches to Statistical. With MOX ticked otherwise, the label and the enabled rows stay as they
// were.
void ReportDialog::applyTypeRules() {
  Raised settingUp(settingUp_);
  if (!chklstTestType->selected(kMoxItem)) {
    lblInfo->clear();
    lblInfo->hide();
    enableNarrativeTypes(true);
  } else if (chosenType() != ReportSelection::kStatisticalChoice && !EnoughMOXScoresForNarratives()) {
    lblInfo->setText(QLatin1String(kInsufficientMoxScores));
    lblInfo->show();
    enableNarrativeTypes(false);
    chooseType(ReportSelection::kStatisticalChoice);
  }
  warnOfUnscoredZant();
}

void ReportDialog::warnOfUnscoredZant() {
  // The MOX warning outranks this one and is kept.
  if (lblInfo->text() == QLatin1String(kInsufficientMoxScores)) return;
  const bool warn = chosenType() != ReportSelection::kStatisticalChoice && chklstTestType->selected(kZantItem) &&
                    !ZantScoresRecorded(LibraryScoreSource());
  lblInfo->setText(warn ? QLatin1String(kNoZantScores) : QString());
  lblInfo->setVisible(warn);
}

void ReportDialog::typeClicked() {
  if (!settingUp_) applyTypeRules();
}

void ReportDialog::testClicked() {
  if (settingUp_) return;
  // The last tick can still be removed; the user is only told, and OK checks the same thing again.
  if (!anyTestTicked()) {
    Messages().tell(kSelectATest, MessageIcon::Information);
    return;
  }
  applyTypeRules();
}

void ReportDialog::buttonClicked(int index) {
  switch (index) {
    case 0:
      if (!anyTestTicked()) {
        Messages().tell(kSelectATest, MessageIcon::Information);
        return;
      }
      // Only OK replaces the whole choice, including a type of -1 if no row is selected.
      gReportSelection = {.cancelled = false,
                          .reportType = chosenType(),
                          .zant = chklstTestType->selected(kZantItem),
                          .mox = chklstTestType->selected(kMoxItem)};
      accept();
      return;
    case 1:
      // The options dialog is set to open on its first tab; without an installed command, nothing
      // opens.
      gOptionsTab = 0;
      if (showOptions_) showOptions_();
      return;
    case 2: reject(); return;
    case 3:
      // A failure inside the help call is caught and shown as a message instead of escaping the
      // dialog.
      try {
        ShowKeywordHelp(QStringLiteral("Required MOX Information"));
      } catch (const std::exception& error) {
        Messages().tell(QStringLiteral("Error calling help in report selection dialog ") + QString::fromUtf8(error.what()),
                        MessageIcon::Information);
      }
      return;
    default: return;
  }
}

// Cancel, Esc and the close box alike leave the choice cancelled.
void ReportDialog::reject() {
  // Only the cancelled flag changes, so the type and batteries of the last choice remain for the
  // next load.
  gReportSelection.cancelled = true;
  QDialog::reject();
}
