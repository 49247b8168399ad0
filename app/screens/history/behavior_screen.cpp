/*
 * Builds screen 9's nine tabs from the constant tables below: tab 0 holds the general option
 * lists, the difficulties check list and the orientation frame, tabs 5 to 7 hold plain option
 * lists, and the other tabs each hold one frame of rating rows. Every control is made by a
 * HistoryControlMaker over the screen's table and is found again later by object name through
 * list() and row(). Because those lookups search the screen's descendants, the tab widget must be
 * placed in the page before any row is looked up.
 */
#include "screens/history/behavior_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

#include "check_list.h"
#include "history/history_items.h"
#include "option_button_row.h"
#include "option_list.h"
#include "screens/history/choice_boxes.h"
#include "screens/history/fitting_tabs.h"
#include "screens/history/history_control_maker.h"
#include "screens/history/history_look.h"
#include "text_box.h"

namespace {

// The screen's spec, bound to the Behavior table and handed to HistoryScreen by the constructor.
const HistoryScreenSpec kBehaviorSpec = {.number = 9,
                                         .tag = "BEHAVIOR",
                                         .title = "Test Session Behavior",
                                         .table = HistoryTableId::Behavior,
                                         .frameCaption = nullptr,
                                         .changedOnEveryVisit = true};

// Indexed by tab number, 0 to kDifficulties, so nine entries; the tab fields of kListsTabs and
// kRatingFrames use the same numbering.
constexpr const char* kTabCaptions[] = {"General Information",
                                        "Speech",
                                        "Expressive Language",
                                        "Receptive Language",
                                        "Affect and Motivation",
                                        "English Language Proficiency",
                                        "Hearing",
                                        "Vision",
                                        "Fine/Gross Motor Functioning"};

// A list on the screen: its caption, and its other box when it has one.
struct ListSpec {
  const char* list;
  const char* caption;
  const char* otherBox;  // nullptr: none
};

// Laid out in reading order on the general tab, three to a grid row.
constexpr ListSpec kGeneralLists[] = {
    {"optlstTimeOfArrival", "Time of Arrival", nullptr},
    {"optlstAttend", "Attended Session", "txtAttendOther"},
    {"optlstHandedness", "Handedness", nullptr},
    {"optlstAppearance", "Appearance", "txtAppearanceOther"},
    {"optlstWeight", "Weight", "txtWeightOther"},
};

// The lists of tabs 5 to 7; the caption of a list under a bold label is "".
struct ListsTab {
  int tab;
  const char* frame;  // nullptr: none
  std::vector<std::pair<ListSpec, const char*>> lists;  // and the bold label over it (nullptr: none)
};

// Looked up by tab number in buildListsTab; a tab with no entry here gets an empty page.
const ListsTab kListsTabs[] = {
    {5,
     "English Language Proficiency Difficulties",
     {{{"optlstDominantLanguage", "", "txtDominantLanguageOther"}, "Client's Dominant Language"},
      {{"optlstExRatingOfEngFluency", "", nullptr}, "Examiner Rating of Client's English Language Fluency"}}},
    {6,
     nullptr,
     {{{"optlstHearingAids", "Hearing Aids", nullptr}, nullptr},
      {{"optlstHearingDifficulties", "Hearing Difficulties", nullptr}, nullptr}}},
    {7,
     nullptr,
     {{{"optlstCorrectiveLenses", "Corrective Lenses", nullptr}, nullptr},
      {{"optlstVisionDifficulties", "Vision Difficulties", nullptr}, nullptr}}},
};

// A frame of rating rows. Under column headings the buttons show no captions.
struct RatingFrame {
  int tab;
  const char* caption;
  const char* heading;  // over the rows; nullptr: none
  std::vector<std::pair<const char*, const char*>> rows;  // label, button row
  std::vector<const char*> columnHeads;  // empty: the buttons show their captions
};

// Entry 0 is not a rating tab: it is the orientation frame placed on the general tab, and the
// constructor presets its rows. The speech entry has no column heads, so its buttons keep their
// own captions.
const RatingFrame kRatingFrames[] = {
    {0,
     "Orientation",
     nullptr,
     {{"person", "optPerson"}, {"place", "optPlace"}, {"time", "optTime"}, {"situation", "optSituation"}},
     {"No", "Yes", "Variable", "Unknown"}},
    {1,
     "Speech Difficulties",
     "Client exhibited difficulties with",
     {{"rate", "optSpeechRate"},
      {"volume", "optSpeechVolume"},
      {"rhythm", "optSpeechRhythm"},
      {"amount", "optSpeechAmount"},
      {"accent", "optSpeechAccent"}},
     {}},
    {2,
     "Expressive Language",
     "Client exhibited difficulties with",
     {{"word finding", "optELWord"},
      {"grammar", "optELGrammar"},
      {"syntax", "optELSyntax"},
      {"pronunciation", "optELPronunciation"},
      {"fluency", "optELFluency"},
      {"usage", "optELUsage"},
      {"logic/coherence", "optELLogic"}},
     {"No", "Occasionally", "Frequently", "Unknown"}},
    {3,
     "Receptive Language",
     "Client required",
     {{"repetition of instructions", "optRLRepeat"},
      {"clarification/simplification of instructions", "optRLClarify"},
      {"reminders while completing test items", "optRLRemind"}},
     {"No", "Occasionally", "Frequently", "Unknown"}},
    {4,
     "Affect and Motivation Difficulties",
     "Client exhibited difficulties with",
     {{"frustration tolerance", "optAMFrust"},
      {"effort/motivation", "optAMEffort"},
      {"agitation", "optAMAnx"},
      {"impulsiveness", "optAMImp"},
      {"tiredness/fatigue", "optAMTired"},
      {"eye contact", "optAMEye"}},
     {"No", "Mild", "Significant", "Unknown"}},
    {8,
     "Fine/Gross Motor Functioning Difficulties",
     nullptr,
     {{"difficulty using hands as planned (e.g., ataxia)", "optMotorHands"},
      {"difficulty with tactile functioning when completing  tasks", "optMotorTactile"},
      {"arthritis", "optMotorArthritis"},
      {"central nervous system problem (e.g., cerebral palsy)", "optMotorCentralNerv"}},
     {"No", "Mild", "Significant", "Unknown"}},
};

// Index into the orientation column heads No, Yes, Variable, Unknown.
constexpr int kOrientationDesignButton = 3;  // "Unknown"
// Position of the other item among the check list's items, computed once at static initialisation;
// the other box is set beside that item.
const int kOtherDifficulty = kBehaviorProblemItems.indexOf(kOtherItem);

// Wraps content in a page whose trailing stretch takes the spare height, so the content stays at
// the top of the tab instead of spreading down it.
QWidget* TopAligned(QWidget* content) {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(content, 0, Qt::AlignTop);
  layout->addStretch();
  return tab;
}

}  // namespace

BehaviorScreen::BehaviorScreen(QWidget* parent) : HistoryScreen(kBehaviorSpec, parent) {
  tabBehavior = new FittingTabWidget;
  tabBehavior->setObjectName(QStringLiteral("tabBehavior"));
  // Runs from 0 to kDifficulties inclusive, so nine tabs are built, one for each caption. Tab 0 is
  // the general tab, tabs 5 to 7 are list tabs, and every other tab is a rating tab.
  for (int tab = 0; tab <= kDifficulties; ++tab) {
    QWidget* page = nullptr;
    if (tab == 0) {
      page = buildGeneralTab();
    } else if (tab >= 5 && tab <= 7) {
      page = buildListsTab(tab);
    } else {
      page = buildRatingTab(tab);
    }
    tabBehavior->addTab(page, QLatin1String(kTabCaptions[tab]));
  }
  opensTabsAtTheirStart(tabBehavior);
  // Putting the tab widget in the page makes it a descendant of the screen; row() below relies on
  // that, and before this step its lookups would find nothing.
  auto* layout = new QVBoxLayout(this->page());
  layout->addWidget(tabBehavior);
  // As designed: orientation unknown, the other ratings not chosen.
  for (const auto& [label, name] : kRatingFrames[0].rows) {
    // Checks Unknown on each of person, place, time and situation; the rating rows on the other
    // tabs are left with no choice.
    row(name)->button(kOrientationDesignButton)->setChecked(true);
  }
}

// Recursive findChild by object name; returns nullptr when no list has that name.
OptionList* BehaviorScreen::list(const char* name) const { return findChild<OptionList*>(QLatin1String(name)); }

OptionButtonRow* BehaviorScreen::row(const char* name) const {
  return findChild<OptionButtonRow*>(QLatin1String(name));
}

namespace {

// Makes a list with its other box, enabled exactly while the blank item is chosen.
OptionList* MakeList(const HistoryControlMaker& maker, const ListSpec& spec) {
  OptionList* list = maker.optionList(spec.list, QLatin1String(spec.caption));
  // The other box is made only for specs that name one.
  if (spec.otherBox != nullptr) maker.otherBox(list, spec.otherBox)->setMinimumWidth(200);
  return list;
}

// A frame of rating rows: the label on the left, the buttons in columns.
QGroupBox* MakeRatingFrame(const HistoryControlMaker& maker, const RatingFrame& spec) {
  QWidget* inner = nullptr;
  QGroupBox* frame = Frame(QLatin1String(spec.caption), &inner);
  auto* grid = new QGridLayout(inner);
  int line = 0;
  // The heading spans column 0 and the four button columns.
  if (spec.heading != nullptr) grid->addWidget(new QLabel(QLatin1String(spec.heading)), line++, 0, 1, 5);
  if (!spec.columnHeads.empty()) {
    for (size_t column = 0; column < spec.columnHeads.size(); ++column) {
      auto* head = new QLabel(QLatin1String(spec.columnHeads[column]));
      head->setAlignment(Qt::AlignCenter);
      head->setMinimumWidth(90);
      // The column is shifted by one because column 0 holds the row labels.
      grid->addWidget(head, line, static_cast<int>(column) + 1);
    }
    ++line;
  }
  for (const auto& [label, name] : spec.rows) {
    grid->addWidget(new QLabel(QLatin1String(label)), line, 0);
    OptionButtonRow* row = maker.buttonRow(name);
    // Parents the row inside the frame, so it is owned there and reachable from the screen by
    // name, while its buttons are placed one by one in the grid.
    row->setParent(inner);
    const bool headed = !spec.columnHeads.empty();
    // Under column heads the heads name the buttons, so the captions are hidden and the buttons
    // are centred beneath them; without heads they are shown and aligned to the left.
    row->setCaptionsShown(!headed);
    for (int button = 0; button < row->count(); ++button) {
      row->placeButton(button, grid, line, button + 1, headed ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    ++line;
  }
  // Column 5 takes the spare width, so the label and button columns stay packed at the left.
  grid->setColumnStretch(5, 1);
  return frame;
}

}  // namespace

QWidget* BehaviorScreen::buildGeneralTab() {
  const HistoryControlMaker maker(table());
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  int position = 0;
  for (const ListSpec& spec : kGeneralLists) {
    // Five lists fill positions 0 to 4. For example, position 4 goes to grid row 1, column 1,
    // which leaves row 1, column 2 free for the orientation frame.
    grid->addWidget(MakeList(maker, spec), position / 3, position % 3, Qt::AlignTop);
    ++position;
  }
  chklstBehaviorProblems =
      maker.checkList("chklstBehaviorProblems", QStringLiteral("Client exhibited any notable difficulties with"));
  txtBehaviorProblemsOther = maker.textBox("txtBehaviorProblemsOther");
  txtBehaviorProblemsOther->setMinimumWidth(200);
  // The other box sits on the other item's line and is enabled only while that item is ticked.
  chklstBehaviorProblems->setItemWidget(kOtherDifficulty, txtBehaviorProblemsOther);
  EnableWhileTicked(txtBehaviorProblemsOther, chklstBehaviorProblems, kOtherDifficulty);
  // Fits the list after the other box has been set into its item.
  chklstBehaviorProblems->fitToItems();
  chklstBehaviorProblems->setMinimumWidth(560);
  grid->addWidget(chklstBehaviorProblems, 2, 0, 1, 2, Qt::AlignTop | Qt::AlignLeft);
  // The orientation frame spans grid rows 1 and 2 in column 2, beside the last lists and the check
  // list.
  grid->addWidget(MakeRatingFrame(maker, kRatingFrames[0]), 1, 2, 2, 1, Qt::AlignTop);
  // The empty row 3 takes the spare height, keeping the grid at the top.
  grid->setRowStretch(3, 1);
  return tab;
}

QWidget* BehaviorScreen::buildListsTab(int tab) {
  const HistoryControlMaker maker(table());
  for (const ListsTab& spec : kListsTabs) {
    if (spec.tab != tab) continue;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    for (const auto& [list, label] : spec.lists) {
      if (label != nullptr) layout->addWidget(BoldLabel(QLatin1String(label)));
      layout->addWidget(MakeList(maker, list));
    }
    // Without a frame caption the lists go straight into the top-aligned page; otherwise they are
    // first wrapped in a captioned frame.
    if (spec.frame == nullptr) return TopAligned(content);
    QWidget* inner = nullptr;
    QGroupBox* frame = Frame(QLatin1String(spec.frame), &inner);
    auto* frameLayout = new QVBoxLayout(inner);
    frameLayout->addWidget(content);
    return TopAligned(frame);
  }
  return new QWidget;
}

QWidget* BehaviorScreen::buildRatingTab(int tab) {
  const HistoryControlMaker maker(table());
  for (const RatingFrame& spec : kRatingFrames) {
    // The first frame with this tab number is used; a tab with no entry gets an empty page.
    if (spec.tab == tab) return TopAligned(MakeRatingFrame(maker, spec));
  }
  return new QWidget;
}
