/*
 * Builds screen 6, Educational History, as four tabs: the client's education, then schooling, then
 * the father's and the mother's education. Each education tab lays one button row out over a grid.
 * Schooling buttons 0 to 4 go down the first column, degree buttons 5 to 9 go down the second with
 * a years box beside each, and buttons 10 and 11 sit under Other. The schooling tab gathers
 * schools attended with its other box, retention, class placement with a grades box inside each
 * item, three diagnosis rows under shared headings, and academic performance. Every control comes
 * from a HistoryControlMaker bound to the screen's table and is kept in a public member so that
 * other code can reach it.
 */
#include "screens/history/education_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"
#include "screens/history/choice_boxes.h"
#include "screens/history/fitting_tabs.h"
#include "screens/history/history_control_maker.h"
#include "screens/history/history_look.h"
#include "text_box.h"

namespace {

// The screen number 6 and the Education table tie this screen to the rows it reads and stores.
const HistoryScreenSpec kEducationSpec = {.number = 6,
                                          .tag = "EDUCATION",
                                          .title = "Educational History",
                                          .table = HistoryTableId::Education,
                                          .frameCaption = "EDUCATIONAL HISTORY",
                                          .changedOnEveryVisit = true};

// One highest-education row: its tab and frame, its buttons and its years boxes.
struct EducationRow {
  const char* tabCaption;
  const char* frameCaption;
  const char* row;
  const char* years[EducationScreen::kDegrees];  // beside buttons 5 to 9
};

// Indexed by Person, so the entries must keep the order client, father, mother. The years names
// follow kDegreeHeadings, one per degree button.
constexpr EducationRow kEducationRows[] = {
    {"Client's Education",
     "Client's Highest Level of Education",
     "optClientEducation",
     {"txtCLYearsInCollege2YrProgram", "txtCLYearsInCollege4YrProgram", "txtCLYearsInUniversity4YrProgram",
      "txtCLYearsInMastersProgram", "txtCLYearsInDoctoralProgram"}},
    {"Father's Education",
     "Father's Highest Level of Education",
     "optFatherEducation",
     {"txtFATYearsInCollege2YrProgram", "txtFATYearsInCollege4YrProgram", "txtFATYearsInUniversity4YrProgram",
      "txtFATYearsInMastersProgram", "txtFATYearsInDoctoralProgram"}},
    {"Mother's Education",
     "Mother's Highest Level of Education",
     "optMotherEducation",
     {"txtMOTYearsInCollege2YrProgram", "txtMOTYearsInCollege4YrProgram", "txtMOTYearsInUniversity4YrProgram",
      "txtMOTYearsInMastersProgram", "txtMOTYearsInDoctoralProgram"}},
};

// The headings of the degree programmes over buttons 5 to 9.
constexpr const char* kDegreeHeadings[EducationScreen::kDegrees] = {
    "College - 2-Year Program", "College - 4-Year Program", "University - 4-Year Program", "Masters Program",
    "Doctoral Program"};

// Placed under Other in grid row 3, column 4, and checked on the client's row when the screen is
// built.
constexpr int kUnknownButton = 11;
// The buttons of the earlier-diagnosis rows that name a condition.
constexpr int kDiagnosedButton = 0;
constexpr int kTreatedButton = 1;

// A bold label used for the column and programme headings of the education grids.
QLabel* Heading(const char* text) { return BoldLabel(QLatin1String(text)); }

}  // namespace

// The order of addTab fixes the tab indexes: client 0, schooling 1, father 2, mother 3. The
// schooling tab is therefore index 1.
EducationScreen::EducationScreen(QWidget* parent) : HistoryScreen(kEducationSpec, parent) {
  SSTab1 = new FittingTabWidget;
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(buildEducationTab(kClient), QLatin1String(kEducationRows[kClient].tabCaption));
  SSTab1->addTab(buildSchoolingTab(), QStringLiteral("   Schooling   "));
  SSTab1->addTab(buildEducationTab(kFather), QLatin1String(kEducationRows[kFather].tabCaption));
  SSTab1->addTab(buildEducationTab(kMother), QLatin1String(kEducationRows[kMother].tabCaption));
  opensTabsAtTheirStart(SSTab1);
  auto* layout = new QVBoxLayout(page());
  layout->addWidget(SSTab1);

  // As designed: the client's education "unknown", the parents' not chosen.
  educationRows[kClient]->button(kUnknownButton)->setChecked(true);
}

// Builds one person's tab and records its button row and years boxes in the members indexed by
// that person.
QWidget* EducationScreen::buildEducationTab(Person person) {
  const HistoryControlMaker maker(table());
  const EducationRow& spec = kEducationRows[person];
  QWidget* inner = nullptr;
  QGroupBox* frame = Frame(QLatin1String(spec.frameCaption), &inner);
  auto* grid = new QGridLayout(inner);
  OptionButtonRow* row = maker.buttonRow(spec.row);
  // The row itself goes into no layout, because only its buttons are placed. Parenting it to the
  // frame's inner widget gives it an owner and keeps it reachable by findChild.
  row->setParent(inner);
  educationRows[person] = row;

  // Schooling down the first column, the degree programmes down the second, Other down the third.
  grid->addWidget(Heading("Schooling"), 0, 0);
  // Schooling button b goes to grid row 2b+1, leaving the even rows free for the degree headings
  // in the next column. For example, button 4 lands in row 9.
  for (int button = 0; button < kFirstDegree; ++button) row->placeButton(button, grid, 2 * button + 1, 0);
  for (int degree = 0; degree < kDegrees; ++degree) {
    // Degree d is button 5+d. For masters, d is 3: the button is 8, its heading is in row 6, and
    // the button, label and years box are in row 7, columns 1 to 3.
    const int button = kFirstDegree + degree;
    grid->addWidget(Heading(kDegreeHeadings[degree]), 2 * degree, 1, 1, 3);
    row->placeButton(button, grid, 2 * degree + 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("specify number of years attended")), 2 * degree + 1, 2, Qt::AlignRight);
    NumberBox* years = maker.digitsBox(spec.years[degree]);
    // Wide enough for four average digits plus 12 pixels of frame.
    years->setFixedWidth(years->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    grid->addWidget(years, 2 * degree + 1, 3);
    // Stored by degree, that is, by button minus 5, which matches the order of the years names.
    yearsBoxes[person][degree] = years;
  }
  grid->addWidget(Heading("Other"), 0, 4);
  // Button 10 goes beside the first degree row and button 11 beside the second, both in column 4.
  row->placeButton(10, grid, 1, 4);
  row->placeButton(kUnknownButton, grid, 3, 4);
  grid->setColumnMinimumWidth(2, 260);
  // Stretching the empty column 5 and row 11 takes up spare room, so the used cells stay packed at
  // the top left.
  grid->setColumnStretch(5, 1);
  grid->setRowStretch(11, 1);

  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(frame);
  layout->addStretch();
  return tab;
}

QWidget* EducationScreen::buildSchoolingTab() {
  const HistoryControlMaker maker(table());
  optlstSchAttended =
      maker.optionList("optlstSchAttended", QStringLiteral("Schools Attended If Client is Currently Enrolled in School"));
  // The other box is tied to its list. The tests show it opens only for the list's blank item.
  txtSchoolsAttendedOther = maker.otherBox(optlstSchAttended, "txtSchoolsAttendedOther");

  QWidget* retention = nullptr;
  QGroupBox* retentionFrame = Frame(QStringLiteral("School Retention"), &retention);
  txtSchRetainedGrades = maker.textBox("txtSchRetainedGrades");
  txtSchRetentionTimes = maker.numberBox("txtSchRetentionTimes");
  auto* retentionGrid = new QGridLayout(retention);
  retentionGrid->addWidget(new QLabel(QStringLiteral("retained in grades")), 0, 0);
  retentionGrid->addWidget(txtSchRetainedGrades, 0, 1);
  retentionGrid->addWidget(new QLabel(QStringLiteral("number of times")), 1, 0);
  retentionGrid->addWidget(txtSchRetentionTimes, 1, 1);

  QWidget* placement = nullptr;
  QGroupBox* placementFrame = Frame(QStringLiteral("School/Class Placement"), &placement);
  optlstClassPlace = maker.optionList("optlstClassPlace");
  txtRegEdPlaceGrades = maker.textBox("txtRegEdPlaceGrades");
  txtSpecialEdPlaceGrades = maker.textBox("txtSpecialEdPlaceGrades");
  // Item 0 (regular) and item 1 (special) each carry their own grades box inside the list item.
  // The tests show that only the chosen item's box is open.
  for (auto [item, box] : {std::pair{0, txtRegEdPlaceGrades}, {1, txtSpecialEdPlaceGrades}}) {
    auto* line = new QWidget;
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->addStretch();
    lineLayout->addWidget(new QLabel(QStringLiteral("grades")));
    lineLayout->addWidget(box);
    optlstClassPlace->setItemWidget(item, line);
  }

  // Earlier diagnoses: three rows of buttons under shared column headings.
  auto* diagnoses = new QGridLayout;
  // Column headings go in grid row 0, columns 1 to 3. Column 0 is left for each row's label.
  const char* const heads[] = {"Previous Diagnosis", "Received Treatment", "Unknown"};
  for (int column = 0; column < 3; ++column) {
    auto* head = new QLabel(QLatin1String(heads[column]));
    head->setAlignment(Qt::AlignCenter);
    diagnoses->addWidget(head, 0, column + 1);
  }
  optLearnDisab = maker.buttonRow("optLearnDisab");
  optADHD = maker.buttonRow("optADHD");
  optOther = maker.buttonRow("optOther");
  txtOtherClassPlacement = maker.textBox("txtOtherClassPlacement");
  // The other row's condition is named only where it was diagnosed or treated.
  EnableWhileChosen(txtOtherClassPlacement, optOther, {kDiagnosedButton, kTreatedButton});
  diagnoses->addWidget(new QLabel(QStringLiteral("learning disability")), 1, 0);
  diagnoses->addWidget(new QLabel(QStringLiteral("ADHD")), 2, 0);
  diagnoses->addWidget(txtOtherClassPlacement, 3, 0);
  int gridRow = 1;
  // The three rows fill grid rows 1 to 3 in this order, and button b goes in column b+1. Their own
  // captions are hidden because the shared headings stand over the columns.
  for (OptionButtonRow* row : {optLearnDisab, optADHD, optOther}) {
    row->setParent(placement);
    row->setCaptionsShown(false);
    for (int button = 0; button < row->count(); ++button) {
      row->placeButton(button, diagnoses, gridRow, button + 1, Qt::AlignHCenter);
    }
    ++gridRow;
  }
  auto* placementLayout = new QHBoxLayout(placement);
  placementLayout->addWidget(optlstClassPlace, 1);
  placementLayout->addLayout(diagnoses, 1);

  QWidget* performance = nullptr;
  QGroupBox* performanceFrame = Frame(QStringLiteral("Academic Performance"), &performance);
  txtFavoriteSubjects = maker.textBox("txtFavoriteSubjects");
  txtDifficultSubjects = maker.textBox("txtDifficultSubjects");
  txtGPA = maker.numberBox("txtGPA");
  auto* performanceGrid = new QGridLayout(performance);
  performanceGrid->addWidget(new QLabel(QStringLiteral("academic subject strengths")), 0, 0);
  performanceGrid->addWidget(txtFavoriteSubjects, 0, 1);
  performanceGrid->addWidget(new QLabel(QStringLiteral("academic subject weaknesses")), 1, 0);
  performanceGrid->addWidget(txtDifficultSubjects, 1, 1);
  performanceGrid->addWidget(new QLabel(QStringLiteral("grade point average")), 2, 0);
  performanceGrid->addWidget(txtGPA, 2, 1, Qt::AlignLeft);
  // A fixed width keeps the GPA box short; left alignment stops it from being centred in its cell.
  txtGPA->setFixedWidth(80);

  auto* tab = new QWidget;
  auto* layout = new QGridLayout(tab);
  layout->addWidget(optlstSchAttended, 0, 0);
  layout->addWidget(retentionFrame, 0, 1);
  layout->addWidget(placementFrame, 1, 0, 1, 2);
  layout->addWidget(performanceFrame, 2, 0, 1, 2);
  // The stretch in the empty row 3 keeps the frames packed at the top of the tab.
  layout->setRowStretch(3, 1);
  return tab;
}
