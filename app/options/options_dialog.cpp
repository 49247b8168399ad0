/*
 * Builds the four-tab options dialog and fills its controls from gOptions and the examiner rows
 * while it is constructed. On closing it works through gOptions, the options store, the scoring
 * library and the host's examiner rows. In new-client mode loadOptions first keeps the case's
 * values with SaveCurrentGlobals and then loads the stored defaults into gOptions. finish later
 * brings the case's values back for a stored case, or leaves the new defaults in force for a new
 * case. The date-format buttons act at once: a click changes the demographics screen's date boxes,
 * and moving the focus off a button writes the settings file. finish runs only once, guarded by
 * closed_, whether OK, Cancel, Escape or the close box ends the dialog.
 */
#include "options_dialog.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/date_format.h"
#include "common/refused_characters.h"
#include "common/twips.h"
#include "date_format_switch.h"
#include "library/scoring_library.h"
#include "navigation/navigation_keys.h"
#include "option_button_row.h"
#include "option_captions.h"
#include "option_list.h"
#include "option_number.h"
#include "options_store.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/options_context.h"
#include "scoring_option_push.h"
#include "settings_store.h"
#include "shell/program_help.h"
#include "text_box.h"

namespace {

// The dialog's size.
constexpr int kWidthTwips = 9720;
// Both sizes are converted to pixels with kTwipsPerPixel in loadOptions and serve only as a
// starting size: the dialog grows to its minimum size hint when that is larger.
constexpr int kHeightTwips = 7320;

// Wraps one control in a captioned group box; the trailing stretch keeps the control at the top
// when its grid cell is taller than it needs.
QGroupBox* Frame(const QString& caption, QWidget* content) {
  auto* frame = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(content);
  layout->addStretch();
  return frame;
}

// The buttons are named name(0), name(1) and so on in caption order, so a button's index is the
// option value it stands for and tests can find each button by name.
OptionButtonRow* ButtonRow(const QStringList& captions, Qt::Orientation orientation, const QString& name) {
  auto* row = new OptionButtonRow(captions, orientation);
  row->setObjectName(name);
  row->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);  // the buttons stay together
  for (int i = 0; i < row->count(); ++i) row->button(i)->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
  return row;
}

QCheckBox* CheckBox(const QString& caption, const QString& name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

// Chooses the button of a stored value, or none when no button has that index,
// without raising the row's click.
void ShowChoice(OptionButtonRow* row, int value) {
  // A stored value outside the row's indexes, such as 4 in a four-button row whose indexes are 0
  // to 3, leaves every button unchosen instead of failing.
  if (value >= 0 && value < row->count()) {
    row->button(value)->setChecked(true);
  } else {
    row->clearChoice();
  }
}

// A pair of buttons stands for 1 when its second button is chosen, else 0.
std::int16_t PairValue(const OptionButtonRow* row) { return row->chosen() == 1 ? 1 : 0; }

// Ticks box i when value i is non-zero, so any non-zero stored value counts as on; N ties the
// number of boxes to the array's length at compile time.
template <std::size_t N>
void ShowSwitches(const std::array<QCheckBox*, N>& boxes, const std::array<std::int16_t, N>& values) {
  for (std::size_t i = 0; i < N; ++i) boxes[i]->setChecked(values[i] != 0);
}

// Writes only 1 or 0, so after OK a stored 2 comes back as 1 even when its box was never touched.
template <std::size_t N>
void TakeSwitches(const std::array<QCheckBox*, N>& boxes, std::array<std::int16_t, N>& values) {
  for (std::size_t i = 0; i < N; ++i) values[i] = boxes[i]->isChecked() ? 1 : 0;
}

}  // namespace

// The tabs are added in display order, so a tab's index is the number that showEvent reads from
// gOptionsTab. loadOptions comes last because it fills controls that the build methods create.
OptionsDialog::OptionsDialog(OptionsDialogHost& host, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), host_(host), settings_(settings) {
  // The object name lets a caller's modal hook recognise this dialog.
  setObjectName(QStringLiteral("frmOptions"));
  // Modal to the main window only, so that the help it opens stays usable.
  setWindowModality(Qt::WindowModal);

  tabOptions_ = new QTabWidget;
  tabOptions_->setObjectName(QStringLiteral("tabOptions"));
  tabOptions_->addTab(buildTablesTab(), QStringLiteral("&Tables and Graphs"));
  tabOptions_->addTab(buildZantTab(), QStringLiteral("&ZANT-III"));
  tabOptions_->addTab(buildMoxTab(), QStringLiteral("M&OX-III"));
  tabOptions_->addTab(buildFormatTab(), QStringLiteral("&Format"));

  cmdOK_ = new QPushButton(QStringLiteral("&OK"));
  cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"));
  cmdHelp_ = new QPushButton(QStringLiteral("&Help"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {cmdOK_, cmdCancel_, cmdHelp_}) {
    // With auto-default off, Enter in a field does not press whichever button last had the focus.
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  // OK and Cancel both end in finish. Help opens its topic and leaves the modal dialog open.
  connect(cmdOK_, &QPushButton::clicked, this, &OptionsDialog::ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &OptionsDialog::cancel);
  connect(cmdHelp_, &QPushButton::clicked, this, [] { ShowKeywordHelp(QStringLiteral("Options Screen")); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabOptions_);
  layout->addLayout(buttons);

  loadOptions();
}

OptionsDialog::~OptionsDialog() = default;

// list 0 builds the ZANT-III switches and list 1 the MOX-III ones. The same number indexes
// cmdSelectAll_ and selectAllOn_, so the frame's All / None button acts only on its own list.
QGroupBox* OptionsDialog::buildTableList(const QString& caption, int list) {
  auto* frame = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(frame);
  if (list == 0) {
    for (std::size_t i = 0; i < chkZantTbl_.size(); ++i) {
      chkZantTbl_[i] = CheckBox(kZantTableCaptions[i], QStringLiteral("chkZantTbl(%1)").arg(i));
      layout->addWidget(chkZantTbl_[i]);
    }
  } else {
    for (std::size_t i = 0; i < chkMoxTbl_.size(); ++i) {
      chkMoxTbl_[i] = CheckBox(kMoxTableCaptions[i], QStringLiteral("chkMoxTbl(%1)").arg(i));
      layout->addWidget(chkMoxTbl_[i]);
    }
    // These MOX-III boxes are still made, loaded and written back, so every index of
    // moxTableOptions has a box; they are only hidden and disabled. All / None still ticks and
    // clears them, because it loops over the whole array.
    for (int i = kFirstUnusedMoxTable; i <= kLastUnusedMoxTable; ++i) {
      chkMoxTbl_[i]->setEnabled(false);
      chkMoxTbl_[i]->setVisible(false);
    }
  }
  layout->addStretch();
  cmdSelectAll_[list] = new QPushButton(QStringLiteral("All / None"));
  cmdSelectAll_[list]->setObjectName(QStringLiteral("cmdSelectAll(%1)").arg(list));
  cmdSelectAll_[list]->setAutoDefault(false);
  // The list number is captured by value, so each button toggles only its own list.
  connect(cmdSelectAll_[list], &QPushButton::clicked, this, [this, list] { selectAll(list); });
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(cmdSelectAll_[list]);
  buttonRow->addStretch();
  layout->addLayout(buttonRow);
  return frame;
}

QWidget* OptionsDialog::buildTablesTab() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  // Both lists get stretch factor 1, so they share the tab's width equally.
  layout->addWidget(buildTableList(QStringLiteral("ZANT-III Tables and Graphs"), 0), 1);
  layout->addWidget(buildTableList(QStringLiteral("MOX-III Tables and Graphs"), 1), 1);
  return page;
}

QWidget* OptionsDialog::buildZantTab() {
  auto* substitution = new QWidget;
  auto* substitutionLayout = new QVBoxLayout(substitution);
  substitutionLayout->setContentsMargins(0, 0, 0, 0);
  const char* const captions[] = {
      "Always substitute Letter-Number Sequencing for Digit Span ",
      "Always substitute Symbol Search for Digit Symbol",
      "When age is within 75-89, DO NOT substitute any performance test for Object Assembly"};
  for (std::size_t i = 0; i < chkZantSubs_.size(); ++i) {
    chkZantSubs_[i] = CheckBox(captions[i], QStringLiteral("chkZantSubs(%1)").arg(i));
    substitutionLayout->addWidget(chkZantSubs_[i]);
  }
  // The third substitution box stays hidden, but showGlobals still loads it and OK still takes it
  // back, so its stored value survives OK as 0 or 1.
  chkZantSubs_[2]->setVisible(false);

  // A button's position is its value: the first caption stands for 0 and the second for 1, as
  // PairValue reads them.
  optSWDif_ = ButtonRow({"Use overall mean", "Use Verbal and Performance means"}, Qt::Vertical, "optSWDif");
  optZantCi_ = ButtonRow({".05", ".10"}, Qt::Horizontal, "optZantCi");
  optZantCompositeDif_ = ButtonRow({".05", ".15"}, Qt::Horizontal, "optZantCompositeDif");
  optZantMean_ = ButtonRow({".05", ".15"}, Qt::Horizontal, "optZantMean");
  optlstAbilityEstimation_ = new OptionList(QStringLiteral("Ability Estimation"), {"Index Scores", "IQ Scores"});
  optlstAbilityEstimation_->setObjectName(QStringLiteral("optlstAbilityEstimation"));
  optlstAbilityEstimation_->setListIndex(0);  // its state as designed; nothing sets it
  // The list is hidden and showGlobals never sets it, so OK stores abilityEstimation from index 0,
  // which is false.
  optlstAbilityEstimation_->setVisible(false);

  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  // The substitution frame spans the top row. The strengths/weaknesses frame spans rows 1 and 2 of
  // column 0 beside the two interval frames, and row 4 takes the spare height.
  layout->addWidget(Frame(QStringLiteral(" Subtest Substitution "), substitution), 0, 0, 1, 2);
  layout->addWidget(Frame(QStringLiteral("Determine Strengths / Weaknesses"), optSWDif_), 1, 0, 2, 1);
  layout->addWidget(Frame(QStringLiteral("ZANT-III Confidence Intervals"), optZantCi_), 1, 1);
  layout->addWidget(Frame(QStringLiteral("ZANT-III Composite Differences"), optZantCompositeDif_), 2, 1);
  layout->addWidget(Frame(QStringLiteral("ZANT-III Subtest-Mean of Subtests"), optZantMean_), 3, 1);
  layout->addWidget(optlstAbilityEstimation_, 3, 0);
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  return page;
}

QWidget* OptionsDialog::buildMoxTab() {
  optMoxCi_ = ButtonRow({".05", ".10"}, Qt::Horizontal, "optMoxCi");
  optMoxPrimDif_ = ButtonRow({".05", ".15"}, Qt::Horizontal, "optMoxPrimDif");
  optMoxMemDif_ = ButtonRow({".01", ".05"}, Qt::Horizontal, "optMoxMemDif");
  // Four buttons whose indexes 0 to 3 are the zantAbilityIndex values. copyControlsToGlobals reads
  // this row with chosen() instead of PairValue, so that index 3 gets through.
  optMADiscrepancy_ = ButtonRow({"VIQ", "PIQ", "FSIQ", "None"}, Qt::Horizontal, "optMADiscrepancy");

  auto* discrepancy = new QWidget;
  auto* discrepancyLayout = new QVBoxLayout(discrepancy);
  discrepancyLayout->setContentsMargins(0, 0, 0, 0);
  discrepancyLayout->addWidget(optMADiscrepancy_);
  lblAMMinDiff_ = new QLabel(QStringLiteral("Minimum Significance M-AD:"));
  txtAMMinDiff_ = new QLineEdit;
  txtAMMinDiff_->setObjectName(QStringLiteral("txtAMMinDiff"));
  auto* minimum = new QHBoxLayout;
  minimum->addWidget(lblAMMinDiff_);
  minimum->addWidget(txtAMMinDiff_);
  discrepancyLayout->addLayout(minimum);
  // The minimum-significance box is hidden, but it still shows moxMinSigMAD through
  // QString::number and OptionNumber reads it back on OK. A stored value therefore comes back
  // unchanged.
  lblAMMinDiff_->setVisible(false);
  txtAMMinDiff_->setVisible(false);

  optlstAbilityMemoryMethod_ = new OptionList(QStringLiteral("Ability-Memory Discrepancy Method"),
                                              {"Predicted Method", "Simple Difference Method"});
  optlstAbilityMemoryMethod_->setObjectName(QStringLiteral("optlstAbilityMemoryMethod"));
  // Adds a stretch under the list's items when its layout is a box layout, which pushes them to
  // the top of the two grid rows the list spans; any other layout is left as it is.
  if (auto* items = qobject_cast<QBoxLayout*>(optlstAbilityMemoryMethod_->layout())) items->addStretch();

  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->addWidget(Frame(QStringLiteral("MOX-III Confidence Intervals"), optMoxCi_), 0, 0);
  layout->addWidget(Frame(QStringLiteral("MOX-III Index Differences"), optMoxPrimDif_), 1, 0);
  layout->addWidget(Frame(QStringLiteral("MOX-III Ability-Memory Differences"), optMoxMemDif_), 2, 0);
  layout->addWidget(Frame(QStringLiteral(" Ability-Memory Discrepancy "), discrepancy), 0, 1);
  layout->addWidget(optlstAbilityMemoryMethod_, 1, 1, 2, 1);
  layout->setRowStretch(3, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  return page;
}

QWidget* OptionsDialog::buildFormatTab() {
  auto* formatting = new QWidget;
  auto* formattingLayout = new QVBoxLayout(formatting);
  formattingLayout->setContentsMargins(0, 0, 0, 0);
  chkHeading_[0] = CheckBox(QStringLiteral("Report heading"), QStringLiteral("chkHeading(0)"));
  chkHeading_[1] = CheckBox(QStringLiteral("Page header"), QStringLiteral("chkHeading(1)"));
  chkGrayBars_ = CheckBox(QStringLiteral("Gray bars in tables"), QStringLiteral("chkGrayBars"));
  chkGraphBands_ = CheckBox(QStringLiteral("Qualitative bands in graphs"), QStringLiteral("chkGraphBands"));
  for (QCheckBox* box : {chkHeading_[0], chkHeading_[1], chkGrayBars_, chkGraphBands_}) {
    formattingLayout->addWidget(box);
  }

  // The three captions are rows 0 to 2 of kDateFormats, so a button's index is the row number that
  // dateFormat holds.
  optEnterDates_ = ButtonRow({kDateFormats[0].name, kDateFormats[1].name, kDateFormats[2].name}, Qt::Vertical,
                             "optEnterDates");
  // A click applies the format at once through dateFormatClicked. Writing it to the settings file
  // waits until the focus leaves the button, which this dialog's eventFilter detects.
  connect(optEnterDates_, &OptionButtonRow::clicked, this, &OptionsDialog::dateFormatClicked);
  for (int i = 0; i < optEnterDates_->count(); ++i) {
    optEnterDates_->button(i)->installEventFilter(this);
    // InstallNavigationKeys makes Enter and the arrow keys move the focus to other fields instead
    // of choosing another format.
    InstallNavigationKeys(optEnterDates_->button(i));
  }

  // Each examiner box holds at most limit characters and is made wide enough for limit letters
  // 'n'. AcceptOnlyLibraryText makes it refuse characters the scoring library cannot hold and
  // report them through Messages().
  auto makeBox = [this](const char* name, int limit, bool refusesCommas) {
    auto* box = new TextBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(limit);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(limit, u'n')));
    box->setRefusesCommas(refusesCommas);
    AcceptOnlyLibraryText(box, Messages());
    return box;
  };
  // The examiner's name refuses commas here as on the demographics screen, where it goes next.
  txtExaminer_ = makeBox("txtExaminer", 30, true);
  txtTitle_ = makeBox("txtTitle", 25, false);
  txtLic_ = makeBox("txtLic", 15, false);
  txtSite_ = makeBox("txtSite", 20, false);
  auto* examiner = new QWidget;
  auto* examinerLayout = new QFormLayout(examiner);
  examinerLayout->setContentsMargins(0, 0, 0, 0);
  examinerLayout->addRow(QStringLiteral("Examiner"), txtExaminer_);
  examinerLayout->addRow(QStringLiteral("Title"), txtTitle_);
  examinerLayout->addRow(QStringLiteral("Lic/Cert"), txtLic_);
  examinerLayout->addRow(QStringLiteral("Site"), txtSite_);

  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->addWidget(Frame(QStringLiteral("Formatting Report"), formatting), 0, 0);
  layout->addWidget(Frame(QStringLiteral("Enter Dates As"), optEnterDates_), 1, 0);
  // The Optional frame spans both rows of column 1, and the two columns share the width 2 to 3.
  layout->addWidget(Frame(QStringLiteral(" Optional "), examiner), 0, 1, 2, 1);
  layout->setRowStretch(2, 1);
  layout->setColumnStretch(0, 2);
  layout->setColumnStretch(1, 3);
  return page;
}

// The four boxes go in the order examiner, title, license, site, which is the order the host fills
// and stores them in.
ExaminerBoxes OptionsDialog::examinerBoxes() const { return {txtExaminer_, txtTitle_, txtLic_, txtSite_}; }

// True only in new-client mode while a case that is not new is in hand; the date-format buttons
// must then leave the case's date boxes alone.
bool OptionsDialog::newClientsWithStoredCase() const {
  return gOptionsForNewClients && !IsNewCase();
}

// The whole OptionSet is copied, so restoring it undoes every field, including a dateFormat that
// leaving a date button changed.
void OptionsDialog::SaveCurrentGlobals() { savedGlobals_ = gOptions; }

void OptionsDialog::RestoreCurrentGlobals() { gOptions = savedGlobals_; }

// Both date-format records take the value in force before new-client mode replaces gOptions.
// Cancel can then put the case's format back even when the defaults use another one.
void OptionsDialog::loadOptions() {
  formatAtLoad_ = gOptions.dateFormat;
  formatOnScreen_ = gOptions.dateFormat;
  if (gOptionsForNewClients) {
    setWindowTitle(QStringLiteral("Options for New Clients"));
    // Must come before DBLoadOptions, which overwrites gOptions with the stored values.
    SaveCurrentGlobals();
    DBLoadOptions(ProgramOptionsContext(), gOptions);
  } else {
    setWindowTitle(QStringLiteral("Options for ") + K32_TEXT(GetCaseFullName));
  }
  // The controls are filled only after gOptions holds the values this mode edits.
  showGlobals();
  loadExaminer();

  // Integer division gives the pixel size. The size never shrinks below minimumSizeHint, and the
  // dialog is then centred on the screen's available area.
  const QSize size(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
  resize(size.expandedTo(minimumSizeHint()));
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

// Only zoomFactor and the two export file names have no control here, so OK leaves them as they
// were.
void OptionsDialog::showGlobals() {
  ShowSwitches(chkZantTbl_, gOptions.zantTableOptions);
  ShowSwitches(chkMoxTbl_, gOptions.moxTableOptions);
  ShowSwitches(chkZantSubs_, gOptions.zantSubtestSubstitution);
  chkHeading_[0]->setChecked(gOptions.reportHeadOptions[kReportHeading] != 0);
  chkHeading_[1]->setChecked(gOptions.reportHeadOptions[kPageHeader] != 0);
  chkGrayBars_->setChecked(gOptions.grayBars != 0);
  chkGraphBands_->setChecked(gOptions.graphBands != 0);
  ShowChoice(optSWDif_, gOptions.zantStrengthWeakness);
  ShowChoice(optZantCi_, gOptions.zantConfInterval);
  ShowChoice(optZantCompositeDif_, gOptions.zantCompositeDiff);
  ShowChoice(optZantMean_, gOptions.zantMeanOfSubtest);
  ShowChoice(optMoxCi_, gOptions.moxConfInterval);
  ShowChoice(optMoxPrimDif_, gOptions.moxIndexTestDiff);
  ShowChoice(optMoxMemDif_, gOptions.moxMemAbility);
  ShowChoice(optMADiscrepancy_, gOptions.zantAbilityIndex);
  // A stored dateFormat outside 0 to 2 leaves no date button chosen; copyControlsToGlobals then
  // keeps the stored value.
  ShowChoice(optEnterDates_, gOptions.dateFormat);
  optlstAbilityMemoryMethod_->setListIndex(gOptions.memoryMethod ? 1 : 0);
  txtAMMinDiff_->setText(QString::number(gOptions.moxMinSigMAD));
}

void OptionsDialog::loadExaminer() {
  if (gOptionsForNewClients) {
    // Loading the defaults into the boxes also hands them to the library,
    // whose examiner fields belong to the case in hand: they are put back.
    caseExaminer_ = LibraryExaminer();
    // The boxes start empty here, and the host fills only those whose default field is not empty,
    // so an empty default stays blank.
    host_.loadExaminerInfo(examinerBoxes(), ExaminerRow::New);
    SetLibraryExaminer(caseExaminer_);
  } else {
    // The boxes start from the case in hand, which a new case has in the
    // library only; a stored case's row then fills them.
    const ExaminerTexts current = LibraryExaminer();
    // The host afterwards overwrites only the boxes whose stored field is not empty, so each empty
    // field in the case's row keeps the library's text.
    txtExaminer_->setText(current.examiner);
    txtTitle_->setText(current.title);
    txtLic_->setText(current.license);
    txtSite_->setText(current.site);
    host_.loadExaminerInfo(examinerBoxes(), ExaminerRow::Current);
  }
}

// Reads every control back into gOptions. A pair row with no button chosen stores 0 through
// PairValue, and the discrepancy row stores 0 through value_or.
void OptionsDialog::copyControlsToGlobals() {
  TakeSwitches(chkZantTbl_, gOptions.zantTableOptions);
  TakeSwitches(chkMoxTbl_, gOptions.moxTableOptions);
  TakeSwitches(chkZantSubs_, gOptions.zantSubtestSubstitution);
  gOptions.reportHeadOptions[kReportHeading] = chkHeading_[0]->isChecked() ? 1 : 0;
  gOptions.reportHeadOptions[kPageHeader] = chkHeading_[1]->isChecked() ? 1 : 0;
  gOptions.grayBars = chkGrayBars_->isChecked() ? 1 : 0;
  gOptions.graphBands = chkGraphBands_->isChecked() ? 1 : 0;
  gOptions.zantStrengthWeakness = PairValue(optSWDif_);
  gOptions.zantConfInterval = PairValue(optZantCi_);
  gOptions.zantCompositeDiff = PairValue(optZantCompositeDif_);
  gOptions.zantMeanOfSubtest = PairValue(optZantMean_);
  gOptions.moxConfInterval = PairValue(optMoxCi_);
  gOptions.moxIndexTestDiff = PairValue(optMoxPrimDif_);
  gOptions.moxMemAbility = PairValue(optMoxMemDif_);
  gOptions.zantAbilityIndex = static_cast<std::int16_t>(optMADiscrepancy_->chosen().value_or(0));
  // OptionNumber takes the leading number and rounds halves away from zero: "9" gives 9, "2.5"
  // gives 3, and text with no leading number or a value outside 16 bits gives 0.
  gOptions.moxMinSigMAD = OptionNumber(txtAMMinDiff_->text());
  gOptions.abilityEstimation = optlstAbilityEstimation_->listIndex() != 0;
  gOptions.memoryMethod = optlstAbilityMemoryMethod_->listIndex() != 0;
  // The chosen date format, as leaving its button would take it, in case OK
  // was pressed by its key while the button kept the focus.
  if (std::optional<int> format = optEnterDates_->chosen()) gOptions.dateFormat = static_cast<std::int16_t>(*format);
}

// The state is flipped before it is applied, and selectAllOn_ starts true. The first press
// therefore flips true to false and clears every box, and the next flips it back and ticks them
// all.
void OptionsDialog::selectAll(int list) {
  selectAllOn_[list] = !selectAllOn_[list];
  if (list == 0) {
    for (QCheckBox* box : chkZantTbl_) box->setChecked(selectAllOn_[list]);
  } else {
    for (QCheckBox* box : chkMoxTbl_) box->setChecked(selectAllOn_[list]);
  }
}

// OptionEnterDates_Click changes the date boxes. formatOnScreen_ records the format shown, so
// finish can tell whether the boxes already show the format left in force.
void OptionsDialog::applyDateFormat(int format) {
  OptionEnterDates_Click(format);
  formatOnScreen_ = format;
}

void OptionsDialog::dateFormatClicked(int format) {
  // While a stored case is in hand, the defaults for new clients do not change its date boxes.
  if (!newClientsWithStoredCase()) applyDateFormat(format);
  // Marked in every mode, even when the format was not applied to the date boxes.
  host_.markDemographicsChanged();
}

// Puts the chosen format in force and writes it to the settings file under General/DateFormat as
// soon as the focus leaves a date button. Cancel does not undo this. When no button is chosen,
// nothing is written.
void OptionsDialog::dateFormatLeft() {
  std::optional<int> format = optEnterDates_->chosen();
  if (!format) return;
  gOptions.dateFormat = static_cast<std::int16_t>(*format);
  settings_.save(gIniFile, QStringLiteral("General"), QStringLiteral("DateFormat"), QString::number(*format));
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Once closed_ is set, focus changes that come while the dialog is closing write nothing more.
  if (event->type() == QEvent::FocusOut && !closed_) {
    // Only a move to another field of the dialog counts as leaving the button,
    // not a switch to another window or a message box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) dateFormatLeft();
  }
  // The event is always passed on, so the buttons keep their normal focus handling.
  return QDialog::eventFilter(watched, event);
}

// The tab is chosen again on each show from gOptionsTab, which callers set before opening.
void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  tabOptions_->setCurrentIndex(gOptionsTab);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
  // Without this, QDialog would turn Escape into reject(), which stores the values in force as the
  // close box does; here Escape cancels and puts the date format back.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Only OK copies the controls into gOptions; the close box reaches finish(false) without this
// step.
void OptionsDialog::ok() {
  copyControlsToGlobals();
  finish(false);
}

// The date format from opening is applied before finish, so finish finds it already on screen
// unless gOptions holds another. The tag makes cancelled() answer true after exec returns.
void OptionsDialog::cancel() {
  applyDateFormat(formatAtLoad_);
  tag_ = QStringLiteral("CANCEL");
  finish(true);
}

// The examiner boxes are still stored through finish, while changes to the other controls are
// dropped.
void OptionsDialog::reject() { finish(false); }

// OK or the close box in new-client mode stores the examiner defaults and the options, then
// restores the case's values for a stored case or hands the new defaults to the library for a new
// case. In case mode they store both and hand gOptions to the library. Cancel in new-client mode
// only restores, and Cancel in case mode changes nothing here.
void OptionsDialog::finish(bool cancelled) {
  if (closed_) return;
  closed_ = true;
  const bool newClients = gOptionsForNewClients;
  if (!cancelled && newClients) {
    host_.saveExaminerInfo(examinerBoxes(), ExaminerRow::New);
    DBSaveOptions(ProgramOptionsContext(), gOptions);
    if (!IsNewCase()) {
      RestoreCurrentGlobals();  // the case's own options come back
    } else {
      SetDefaultsInDllStruct(gOptions);  // the new defaults serve the new case in hand
    }
  } else if (!cancelled) {
    host_.saveExaminerInfo(examinerBoxes(), ExaminerRow::Current);
    // When the new date format could not be stored, the client's dates are
    // still stored in the old one, which stays in force.
    if (!DBSaveOptions(ProgramOptionsContext(), gOptions)) gOptions.dateFormat = static_cast<std::int16_t>(formatAtLoad_);
    // In case mode this runs after OK and after the close box alike, and never after Cancel.
    SetDefaultsInDllStruct(gOptions);
  } else if (newClients) {
    RestoreCurrentGlobals();
  }
  // Cleared on every way out, Cancel included, so the next opening is in case mode unless the
  // caller sets the flag again.
  gOptionsForNewClients = false;
  // The date boxes always follow the format in force.
  if (gOptions.dateFormat != formatOnScreen_) applyDateFormat(gOptions.dateFormat);
  // Accepted for OK and the close box, Rejected only for Cancel and Escape; ShowOptionsDialog
  // answers from the tag, not from this code.
  QDialog::done(cancelled ? QDialog::Rejected : QDialog::Accepted);
}

// The dialog lives on the stack and is destroyed when exec returns. The result tells only whether
// Cancel or Escape ended it.
bool ShowOptionsDialog(OptionsDialogHost& host, SettingsStore& settings, QWidget* parent) {
  OptionsDialog dialog(host, settings, parent);
  dialog.exec();
  return !dialog.cancelled();
}
