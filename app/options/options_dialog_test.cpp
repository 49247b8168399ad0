/*
 * Drives the options dialog as a user would, with a fixture database, a fake host and a settings
 * file in the fixture's folder. After each way of closing it checks gOptions, the stored option
 * rows, the library's option values, the examiner rows and the date boxes. SetUp stores
 * CaseOptions for kStoredCase, reads the defaults through the new-case row, fills the library with
 * 99s and a known examiner, and puts CaseOptions in force. open() sets gCaseID and
 * gOptionsForNewClients before constructing the dialog, because the dialog loads while it is made.
 * click brings a control's tab to the front first, so only visible controls are clicked.
 */
#include "options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "common/refused_characters.h"
#include "date_format_switch.h"
#include "help_viewer.h"
#include "library_options_for_tests.h"
#include "option_list.h"
#include "option_set_for_tests.h"
#include "options_store.h"
#include "settings_store.h"
#include "testing/program_fixture.h"
#include "text_box.h"

namespace {

// The name given to the dialog as gIniFile, which settingsDateFormat also uses to read the date
// format back.
const QString kSettingsApplication = QStringLiteral("/opt/torva/TORVA.INI");

// The examiner rows and the demographics screen as the dialog sees them. Its
// examiner routines work as the program's do: loading copies the stored
// fields that are not empty into the boxes and then hands the boxes to the
// library; saving the case's row also puts the boxes on the demographics
// screen and into the library.
class FakeHost : public OptionsDialogHost {
 public:
  // Whether a row exists decides everything: with no entry for a row, loadExaminerInfo leaves both
  // the boxes and the library alone.
  std::map<ExaminerRow, ExaminerTexts> rows;  // a missing entry: no stored row
  // Records every saveExaminerInfo call in order, so tests can check how many saves happened and
  // for which row.
  std::vector<std::pair<ExaminerRow, ExaminerTexts>> saved;
  // Set only when the case's row is saved, standing for the demographics screen's examiner boxes;
  // it stays empty after a new-client save.
  std::optional<ExaminerTexts> onDemographics;
  int demographicsMarked = 0;

  static ExaminerTexts Texts(const ExaminerBoxes& boxes) {
    return {boxes.examiner->text(), boxes.title->text(), boxes.license->text(), boxes.site->text()};
  }
  void loadExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) override {
    auto found = rows.find(row);
    if (found == rows.end()) return;
    // An empty stored field keeps the box's text, as the host's rules require.
    auto fill = [](QLineEdit* box, const QString& text) {
      if (!text.isEmpty()) box->setText(text);
    };
    fill(boxes.examiner, found->second.examiner);
    fill(boxes.title, found->second.title);
    fill(boxes.license, found->second.license);
    fill(boxes.site, found->second.site);
    // Hands the boxes to the library even when a field was skipped, which is why the dialog has to
    // put the case's examiner back in new-client mode.
    SetLibraryExaminer(Texts(boxes));
  }
  void saveExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) override {
    saved.emplace_back(row, Texts(boxes));
    // A save of the defaults row reaches neither the demographics screen nor the library.
    if (row == ExaminerRow::New) return;
    onDemographics = Texts(boxes);
    SetLibraryExaminer(Texts(boxes));
  }
  void markDemographicsChanged() override { ++demographicsMarked; }
};

// The options of a stored case, unlike the installed defaults in every scoring option.
OptionSet CaseOptions() {
  OptionSet options;
  options.reportHeadOptions = {1, 0, 1};
  options.zantTableOptions = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  options.moxTableOptions = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1};
  options.zantSubtestSubstitution = {1, 0, 1};
  options.zantStrengthWeakness = 1;
  options.zantConfInterval = 1;
  options.zantCompositeDiff = 1;
  options.zantMeanOfSubtest = 0;
  options.moxConfInterval = 1;
  options.moxIndexTestDiff = 0;
  options.moxMemAbility = 1;
  options.zantAbilityIndex = 1;
  options.moxMinSigMAD = 9;
  options.grayBars = 1;
  options.graphBands = 0;
  // The dialog has no control for the zoom factor or the export names, so these values check that
  // it passes them through unchanged.
  options.zoomFactor = 80;
  options.zantExportFileName = QStringLiteral("case.dat");
  options.moxExportFileName = QStringLiteral("casemox.dat");
  options.abilityEstimation = false;
  options.memoryMethod = true;
  // Format 2, so choosing button 0 or 1 in a test is a visible change, and Cancel must apply 2
  // again.
  options.dateFormat = 2;
  return options;
}

// The library's options before the dialog opens: none is a value the dialog hands over.
const LibraryOptions kUntouched = {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The library's examiner before each test; the new-client tests check that it is still there
// afterwards.
const ExaminerTexts kLibraryExaminer{"Dr. Case", "PhD", "L-1", "Clinic"};

class OptionsDialogTest : public ProgramFixture {
 protected:
  // A case id that has its own stored options row, unlike kNewCaseId.
  static constexpr std::int16_t kStoredCase = 5;

  void SetUp() override {
    ProgramFixture::SetUp();
    // Every library option is 99 before the dialog opens, so finding kUntouched afterwards shows
    // that nothing was handed to the library.
    SetAllLibraryOptions(99);
    SetLibraryExaminer(kLibraryExaminer);
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseLastName)("Lee");
    gIniFile = kSettingsApplication;
    gHelpFolder = QStringLiteral(TORVA_SOURCE_DIR "/data/help");
    // Records each format applied to the date boxes, so tests can see when the dialog applies one,
    // and which one.
    ConnectDemographicsDateBoxes(&demographics_, [this](int format) { formatsShown_.push_back(format); });
    // Stores the case's row, then reads through the new-case row the defaults that the dialog
    // shows in new-client mode.
    ASSERT_TRUE(DBSaveOptions(caseRow(kStoredCase), CaseOptions()));
    ASSERT_TRUE(DBLoadOptions(caseRow(kNewCaseId), defaults_));
    gOptions = CaseOptions();
  }
  void TearDown() override {
    dialog_.reset();
    DisconnectDemographicsDateBoxes(&demographics_);
    ProgramFixture::TearDown();
  }

  OptionsContext caseRow(std::int16_t caseId) { return {db(), caseId, "admin", false, prompter}; }
  // Differs from caseRow only in its fourth field, set to true, the row the new-client tests read
  // the user's defaults from.
  OptionsContext userRow() { return {db(), kNewCaseId, "admin", true, prompter}; }
  // Reads a row back from the database and fails the test when it cannot be read.
  OptionSet stored(const OptionsContext& where) {
    OptionSet options;
    EXPECT_TRUE(DBLoadOptions(where, options));
    return options;
  }

  // Opens the dialog as the main window does, shown and active.
  OptionsDialog& open(std::int16_t caseId, bool forNewClients = false) {
    // Set before the dialog is made, because its constructor loads at once.
    gCaseID = caseId;
    gOptionsForNewClients = forNewClients;
    dialog_ = std::make_unique<OptionsDialog>(host_, settings_);
    dialog_->show();
    // Made the active window as the main window's dialog would be, so that focus moves between its
    // fields as it does for a user.
    QApplication::setActiveWindow(dialog_.get());
    return *dialog_;
  }

  template <class Widget>
  Widget* child(const QString& name) {
    // findChild searches every descendant, so hidden controls are found too; a missing name fails
    // the test and returns null.
    auto* widget = dialog_->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  QCheckBox* box(const QString& name) { return child<QCheckBox>(name); }
  QRadioButton* button(const QString& row, int index) {
    return child<QRadioButton>(QStringLiteral("%1(%2)").arg(row).arg(index));
  }
  // Clicks a control as the user does: on its tab, which comes to the front first.
  void click(QWidget* widget) {
    auto* tabs = child<QTabWidget>("tabOptions");
    // Brings the widget's tab to the front, because a control on a hidden tab is not visible and
    // cannot be clicked.
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(widget)) tabs->setCurrentIndex(i);
    }
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    // On the box or dot itself: a stretched button does not take clicks beside its text.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
  }
  // Presses a push button by its object name through click, so the focus moves to the button
  // first, as it does with a real press.
  void press(const char* button) { click(child<QPushButton>(QString::fromLatin1(button))); }
  // Empty until the dialog writes a date format, which happens when a date button loses the focus.
  QString settingsDateFormat() { return settings_.load(kSettingsApplication, "General", "DateFormat"); }

  SettingsStore settings_{QString::fromStdString((folder / "settings.ini").string())};
  FakeHost host_;
  OptionSet defaults_;  // the administrator's installed defaults
  std::vector<int> formatsShown_;
  QObject demographics_;  // stands for the demographics screen that shows the date boxes
  std::unique_ptr<OptionsDialog> dialog_;
};

// In case mode every control shows CaseOptions and the tab chosen by gOptionsTab is in front.
// Hidden controls exist but stay hidden, and the examiner boxes combine the stored row with the
// library's fields.
TEST_F(OptionsDialogTest, CaseModeShowsTheOptionsInForce) {
  gOptionsTab = 2;
  // Title and site are empty in this row, so those two boxes keep the library's values.
  host_.rows[ExaminerRow::Current] = {"Dr. Row", "", "L-9", ""};
  OptionsDialog& dialog = open(kStoredCase);
  EXPECT_EQ(dialog.windowTitle(), "Options for Ann Lee");
  EXPECT_EQ(child<QTabWidget>("tabOptions")->currentIndex(), 2);

  const OptionSet options = CaseOptions();
  for (int i = 0; i < 11; ++i) EXPECT_EQ(box(QStringLiteral("chkZantTbl(%1)").arg(i))->isChecked(), options.zantTableOptions[i] == 1) << i;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(box(QStringLiteral("chkMoxTbl(%1)").arg(i))->isChecked(), options.moxTableOptions[i] == 1) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(box(QStringLiteral("chkZantSubs(%1)").arg(i))->isChecked(), options.zantSubtestSubstitution[i] == 1) << i;
  EXPECT_TRUE(box("chkHeading(0)")->isChecked());
  EXPECT_FALSE(box("chkHeading(1)")->isChecked());
  EXPECT_TRUE(box("chkGrayBars")->isChecked());
  EXPECT_FALSE(box("chkGraphBands")->isChecked());

  struct Choice {
    const char* row;
    int chosen;
  };
  const Choice choices[] = {{"optSWDif", 1},    {"optZantCi", 1},      {"optZantCompositeDif", 1},
                            {"optZantMean", 0}, {"optMoxCi", 1},       {"optMoxPrimDif", 0},
                            {"optMoxMemDif", 1}, {"optMADiscrepancy", 1}, {"optEnterDates", 2}};
  for (const Choice& choice : choices) EXPECT_TRUE(button(choice.row, choice.chosen)->isChecked()) << choice.row;
  EXPECT_EQ(child<OptionList>("optlstAbilityMemoryMethod")->listIndex(), 1);
  EXPECT_EQ(child<QLineEdit>("txtAMMinDiff")->text(), "9");

  // The controls that are there but not shown.
  EXPECT_FALSE(box("chkZantSubs(2)")->isVisible());
  EXPECT_FALSE(child<OptionList>("optlstAbilityEstimation")->isVisible());
  EXPECT_FALSE(child<QLineEdit>("txtAMMinDiff")->isVisible());
  // MOX table boxes 11 and 12 are checked as both hidden and disabled.
  for (int i : {11, 12}) {
    EXPECT_FALSE(box(QStringLiteral("chkMoxTbl(%1)").arg(i))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("chkMoxTbl(%1)").arg(i))->isEnabled());
  }

  // The case's stored examiner fields over what the case holds.
  EXPECT_EQ(child<TextBox>("txtExaminer")->text(), "Dr. Row");
  EXPECT_EQ(child<TextBox>("txtTitle")->text(), "PhD");
  EXPECT_EQ(child<TextBox>("txtLic")->text(), "L-9");
  EXPECT_EQ(child<TextBox>("txtSite")->text(), "Clinic");
  EXPECT_EQ(formatsShown_, std::vector<int>{});  // opening applies nothing
  EXPECT_EQ(host_.demographicsMarked, 0);
}

// Each click flips one value of CaseOptions. After OK the same values must be in gOptions and in
// the case's row, and the library must hold its twelve values.
TEST_F(OptionsDialogTest, OkInCaseModeStoresPushesAndReachesTheDemographicsScreen) {
  open(kStoredCase);
  click(box("chkZantTbl(0)"));
  click(box("chkMoxTbl(1)"));
  click(box("chkHeading(1)"));
  click(box("chkGraphBands"));
  click(button("optZantCi", 0));
  click(button("optMoxPrimDif", 1));
  click(button("optMADiscrepancy", 3));
  click(child<OptionList>("optlstAbilityMemoryMethod")->itemButton(0));
  // No case row is stored in the fake host, so the other boxes keep the library's examiner fields
  // and only the title changes.
  child<TextBox>("txtTitle")->clear();
  QTest::keyClicks(child<TextBox>("txtTitle"), "PsyD");
  press("cmdOK");

  OptionSet expected = CaseOptions();
  expected.zantTableOptions[0] = 0;
  expected.moxTableOptions[1] = 0;
  expected.reportHeadOptions[kPageHeader] = 1;
  expected.graphBands = 1;
  expected.zantConfInterval = 0;
  expected.moxIndexTestDiff = 1;
  expected.zantAbilityIndex = 3;
  expected.memoryMethod = false;
  EXPECT_EQ(gOptions, expected);
  EXPECT_EQ(stored(caseRow(kStoredCase)), expected);
  EXPECT_EQ(LibraryOptionValues(), (LibraryOptions{1, 0, 1, 1, 0, 1, 0, 9, 1, 1, 1, 3}));

  const ExaminerTexts examiner{"Dr. Case", "PsyD", "L-1", "Clinic"};
  ASSERT_EQ(host_.saved.size(), 1u);
  EXPECT_EQ(host_.saved[0].first, ExaminerRow::Current);
  EXPECT_EQ(host_.saved[0].second, examiner);
  EXPECT_EQ(LibraryExaminer(), examiner);
  EXPECT_EQ(host_.onDemographics, examiner);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(dialog_->cancelled());
  EXPECT_EQ(dialog_->tag(), "OPTIONS");
}

// For a new case in case mode, OK changes gOptions and the library, but no row is written for
// kNewCaseId and the user's defaults stay as they were.
TEST_F(OptionsDialogTest, OkInCaseModeOnANewCaseWritesNoRowButReachesTheLibrary) {
  gOptions = defaults_;
  open(kNewCaseId);
  // A new case has no examiner row yet: the boxes show what the case holds.
  EXPECT_EQ(child<TextBox>("txtExaminer")->text(), "Dr. Case");
  click(button("optZantMean", 1));
  press("cmdOK");

  OptionSet expected = defaults_;
  expected.zantMeanOfSubtest = 1;
  EXPECT_EQ(gOptions, expected);
  EXPECT_EQ(db().query("SELECT COUNT(*) AS n FROM tblOptions WHERE CaseID = ?", {kNewCaseId}).value("n").integer(), 0);
  EXPECT_EQ(stored(userRow()), defaults_);
  EXPECT_EQ(LibraryOptionValues()[6], 1);
  // The examiner boxes were not edited, so the library keeps its examiner.
  EXPECT_EQ(LibraryExaminer(), kLibraryExaminer);
}

// Runs once with the Cancel button and once with Escape, which must behave alike.
TEST_F(OptionsDialogTest, CancelInCaseModeChangesNothingAndPutsTheDateFormatBack) {
  for (bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Esc" : "Cancel");
    formatsShown_.clear();
    host_.demographicsMarked = 0;
    gOptions = CaseOptions();
    open(kStoredCase);
    click(button("optEnterDates", 0));
    EXPECT_EQ(formatsShown_, std::vector<int>{0});  // applied at once
    EXPECT_EQ(gOptions.dateFormat, 0);
    EXPECT_EQ(host_.demographicsMarked, 1);
    click(box("chkGrayBars"));
    click(button("optMoxCi", 0));
    if (byEscape) {
      QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    } else {
      press("cmdCancel");
    }

    // 0 comes from the click, then 2, the format at opening, comes from the cancel.
    EXPECT_EQ(formatsShown_, (std::vector<int>{0, 2}));
    EXPECT_EQ(gOptions, CaseOptions());
    EXPECT_EQ(stored(caseRow(kStoredCase)), CaseOptions());
    EXPECT_EQ(LibraryOptionValues(), kUntouched);
    EXPECT_TRUE(host_.saved.empty());
    EXPECT_TRUE(dialog_->cancelled());
    EXPECT_EQ(dialog_->tag(), "CANCEL");
    EXPECT_FALSE(dialog_->isVisible());
  }
}

// The close box drops the clicks but still stores gOptions, hands it to the library and stores the
// edited examiner site.
TEST_F(OptionsDialogTest, TheCloseBoxStoresTheExaminerAndTheValuesInForceButNotTheOtherChanges) {
  open(kStoredCase);
  click(box("chkZantTbl(3)"));
  click(button("optSWDif", 0));
  // Typed at the end of the library's site, so the stored site is the old text plus the suffix.
  QTest::keyClicks(child<TextBox>("txtSite"), " North");
  dialog_->close();

  EXPECT_EQ(gOptions, CaseOptions());
  EXPECT_EQ(stored(caseRow(kStoredCase)), CaseOptions());
  EXPECT_EQ(LibraryOptionValues(), (LibraryOptions{1, 0, 1, 1, 1, 1, 0, 9, 1, 0, 1, 1}));
  ASSERT_EQ(host_.saved.size(), 1u);
  EXPECT_EQ(host_.saved[0].second.site, "Clinic North");
  EXPECT_EQ(LibraryExaminer().site, "Clinic North");
  EXPECT_FALSE(dialog_->cancelled());
  EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(OptionsDialogTest, NewClientModeWithAStoredCaseStoresTheDefaultsAndKeepsTheCasesOptions) {
  // The license is empty in the defaults row, so its box stays blank.
  host_.rows[ExaminerRow::New] = {"Dr. Default", "MA", "", "Main Office"};
  OptionsDialog& dialog = open(kStoredCase, true);
  EXPECT_EQ(dialog.windowTitle(), "Options for New Clients");
  // The defaults are shown, and the case keeps its own examiner in the library.
  EXPECT_TRUE(button("optMADiscrepancy", 2)->isChecked());
  // Button 2 and 15 come from the installed defaults, not from CaseOptions, which has 1 and 9.
  EXPECT_EQ(child<QLineEdit>("txtAMMinDiff")->text(), "15");
  EXPECT_EQ(child<TextBox>("txtExaminer")->text(), "Dr. Default");
  EXPECT_EQ(child<TextBox>("txtLic")->text(), "");
  EXPECT_EQ(LibraryExaminer(), kLibraryExaminer);

  click(button("optEnterDates", 1));
  // A stored case is in hand, so the click marks the screen changed but applies no format.
  EXPECT_EQ(formatsShown_, std::vector<int>{});  // the case's date boxes keep their format
  EXPECT_EQ(host_.demographicsMarked, 1);
  click(box("chkZantTbl(10)"));
  click(button("optZantCi", 1));
  press("cmdOK");

  OptionSet newDefaults = defaults_;
  newDefaults.zantTableOptions[10] = 0;
  newDefaults.zantConfInterval = 1;
  newDefaults.dateFormat = 1;
  EXPECT_EQ(stored(userRow()), newDefaults);
  EXPECT_EQ(gOptions, CaseOptions());
  EXPECT_EQ(stored(caseRow(kStoredCase)), CaseOptions());
  // OK in this mode leaves the library untouched, because the case's own values come back.
  EXPECT_EQ(LibraryOptionValues(), kUntouched);
  EXPECT_EQ(formatsShown_, std::vector<int>{});
  ASSERT_EQ(host_.saved.size(), 1u);
  EXPECT_EQ(host_.saved[0].first, ExaminerRow::New);
  EXPECT_FALSE(host_.onDemographics);
  EXPECT_FALSE(gOptionsForNewClients);
  // The next new client starts from the stored defaults.
  EXPECT_EQ(stored(caseRow(kNewCaseId)), newDefaults);
}

// With a new case in hand, OK in new-client mode keeps the new defaults in force and hands them to
// the library.
TEST_F(OptionsDialogTest, NewClientModeWithANewCaseKeepsTheNewDefaultsInForceAndInTheLibrary) {
  OptionSet inForce = defaults_;
  inForce.dateFormat = 2;  // the user changed the new case's date format before
  gOptions = inForce;
  open(kNewCaseId, true);
  click(button("optZantCompositeDif", 1));
  click(button("optMoxMemDif", 1));
  press("cmdOK");

  OptionSet newDefaults = defaults_;
  newDefaults.zantCompositeDiff = 1;
  newDefaults.moxMemAbility = 1;
  EXPECT_EQ(gOptions, newDefaults);
  EXPECT_EQ(stored(userRow()), newDefaults);
  EXPECT_EQ(LibraryOptionValues(), (LibraryOptions{0, 0, 0, 0, 0, 1, 0, 15, 0, 0, 1, 2}));
  // The date boxes follow the format now in force.
  EXPECT_EQ(formatsShown_, std::vector<int>{0});
  EXPECT_FALSE(gOptionsForNewClients);
}

TEST_F(OptionsDialogTest, CancelInNewClientModeLeavesTheCaseAndTheDefaultsAsTheyWere) {
  open(kStoredCase, true);
  click(button("optEnterDates", 0));
  click(box("chkMoxTbl(13)"));
  click(button("optMoxCi", 1));
  press("cmdCancel");

  EXPECT_EQ(gOptions, CaseOptions());
  EXPECT_EQ(stored(userRow()), defaults_);
  EXPECT_EQ(formatsShown_, std::vector<int>{2});  // the format in force at opening
  EXPECT_TRUE(host_.saved.empty());
  EXPECT_EQ(LibraryExaminer(), kLibraryExaminer);
  EXPECT_FALSE(gOptionsForNewClients);
}

// Starts from CaseOptions, where each list has some boxes ticked, so a first press that leaves
// none ticked shows it clears rather than ticks. The other list's box must stay as it was.
TEST_F(OptionsDialogTest, AllNoneClearsItsListFirstThenTicksItAll) {
  struct ListCase {
    const char* button;
    const char* boxes;
    int count;
    const char* otherBox;
  };
  const ListCase lists[] = {{"cmdSelectAll(0)", "chkZantTbl(%1)", 11, "chkMoxTbl(1)"},
                            {"cmdSelectAll(1)", "chkMoxTbl(%1)", 14, "chkZantTbl(0)"}};
  for (const ListCase& list : lists) {
    SCOPED_TRACE(list.button);
    open(kStoredCase);
    auto ticked = [&] {
      int count = 0;
      for (int i = 0; i < list.count; ++i) count += box(QString::fromLatin1(list.boxes).arg(i))->isChecked();
      return count;
    };
    press(list.button);
    EXPECT_EQ(ticked(), 0);
    EXPECT_TRUE(box(list.otherBox)->isChecked());
    press(list.button);
    // All 14 MOX boxes count here, the hidden ones included.
    EXPECT_EQ(ticked(), list.count);
    press(list.button);
    EXPECT_EQ(ticked(), 0);
    EXPECT_TRUE(box(list.otherBox)->isChecked());
  }
}

// The setting is written when the focus leaves the date button, before Cancel runs, and Cancel
// does not take it back.
TEST_F(OptionsDialogTest, LeavingADateFormatButtonWritesTheSettingEvenWhenCancelled) {
  open(kStoredCase, true);
  click(button("optEnterDates", 1));
  // The click itself writes nothing.
  EXPECT_EQ(settingsDateFormat(), "");
  press("cmdCancel");  // the press takes the focus from the date-format button first
  EXPECT_EQ(settingsDateFormat(), "1");
  EXPECT_EQ(gOptions, CaseOptions());
}

// Help opens a top-level viewer on the options topic and leaves the dialog open.
TEST_F(OptionsDialogTest, HelpShowsTheOptionsTopic) {
  open(kStoredCase);
  press("cmdHelp");
  HelpViewer* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<HelpViewer*>(window)) help = viewer;
  }
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->browser()->documentTitle(), "The Options screen");
  EXPECT_TRUE(dialog_->isVisible());
}

// Enter on the last date button moves to the examiner box and counts as leaving the button. Up on
// the first button moves to the graph-bands box without choosing another format.
TEST_F(OptionsDialogTest, EnterAndArrowsOnTheDateFormatButtonsMoveBetweenFields) {
  open(kStoredCase);
  click(button("optEnterDates", 2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), child<TextBox>("txtExaminer"));
  EXPECT_EQ(settingsDateFormat(), "2");  // leaving the button by key counts too

  click(button("optEnterDates", 0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), box("chkGraphBands"));
  EXPECT_TRUE(button("optEnterDates", 0)->isChecked());  // the arrow did not choose another format
}

// Pasted text loses each character the library cannot hold, and one message names that character.
// Commas are dropped in the examiner box, and each box's maximum length is checked.
TEST_F(OptionsDialogTest, ExaminerBoxesRefuseWhatTheLibraryCannotHold) {
  open(kStoredCase);
  TextBox* examiner = child<TextBox>("txtExaminer");
  examiner->clear();
  QApplication::clipboard()->setText(QString::fromUtf8("Dr. \u0141ukasz, Jr"));
  examiner->paste();
  QCoreApplication::processEvents();
  EXPECT_EQ(examiner->text(), "Dr. ukasz Jr");
  EXPECT_EQ(prompter.texts(), QStringList{RefusedCharactersMessage(QString::fromUtf8("\u0141"))});
  examiner->clear();
  QApplication::clipboard()->setText(QString::fromUtf8("Dr. L\u00fck, Jr"));
  examiner->paste();
  // An accented letter the library can hold stays, and only the comma goes.
  EXPECT_EQ(examiner->text(), QString::fromUtf8("Dr. L\u00fck Jr"));
  EXPECT_EQ(child<TextBox>("txtTitle")->maxLength(), 25);
  EXPECT_EQ(child<TextBox>("txtLic")->maxLength(), 15);
  EXPECT_EQ(child<TextBox>("txtSite")->maxLength(), 20);
  EXPECT_EQ(examiner->maxLength(), 30);
}

// OnNextModal clicks a button inside exec's loop. ShowOptionsDialog answers true only for OK, and
// both ways out clear gOptionsForNewClients.
TEST_F(OptionsDialogTest, ShownModallyItAnswersWhetherItWasCancelled) {
  gCaseID = kStoredCase;
  for (const char* button : {"cmdOK", "cmdCancel"}) {
    gOptionsForNewClients = true;
    OnNextModal([button](QWidget* modal) {
      EXPECT_EQ(modal->objectName(), "frmOptions");
      modal->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    EXPECT_EQ(ShowOptionsDialog(host_, settings_, nullptr), QLatin1String(button) == "cmdOK") << button;
    EXPECT_FALSE(gOptionsForNewClients);
  }
}

}  // namespace
