/*
 * Builds screen 8, Work/School Status, as a tab widget with a general tab and two performance
 * tabs. The general tab holds the employment lists, the student boxes and a framed block on
 * previous and current jobs. Both performance tabs come from one table of list descriptions: the
 * work tab takes its first six entries and the school tab the next four. buildPerformanceTab
 * starts a new frame each time an entry's frame caption differs from the one before, and it fills
 * the public member arrays that tests and other code reach by index.
 */
#include "screens/history/work_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "option_list.h"
#include "screens/history/fitting_tabs.h"
#include "screens/history/history_control_maker.h"
#include "screens/history/history_look.h"
#include "text_box.h"

namespace {

// Handed to HistoryScreen, which receives the screen number, the object name, the title, the data
// table and the frame caption.
const HistoryScreenSpec kWorkSpec = {.number = 8,
                                     .tag = "WORK",
                                     .title = "Work/School Status",
                                     .table = HistoryTableId::Work,
                                     .frameCaption = "WORK/SCHOOL STATUS",
                                     .changedOnEveryVisit = true};

// The lists of the two performance tabs: work performance (six), then school performance (four).
struct PerformanceList {
  // Consecutive entries with equal text share one frame. Order matters, because an entry whose
  // text differs from the entry before opens a new frame.
  const char* frame;  // "Past" or "Current"
  const char* list;
  // An empty caption is passed as it is, so most lists show no caption of their own.
  const char* caption;
  const char* otherBox;
};

// The first kWorkLists entries (six) belong to the work tab and the next kSchoolLists (four) to
// the school tab. Each tab's entries are grouped as a Past run followed by a Current run, which
// gives two frames per tab.
constexpr PerformanceList kPerformanceLists[] = {
    {"Past", "optlstPastAttendance", "", "txtPastWorkAttendanceOther"},
    {"Past", "optlstPastSocialProblems", "", "txtPastSocialDifficultiesOther"},
    {"Past", "optlstPastAccordingToClient", "According to client", "txtPastWorkClientOther"},
    {"Current", "optlstCurrentAttendance", "", "txtCurrentWorkAttendanceOther"},
    {"Current", "optlstCurrentSocialProblems", "", "txtCurrentSocialDifficultiesOther"},
    {"Current", "optlstCurrentAccordingToEmployer", "According to employer", "txtCurrentWorkEmployerOther"},
    {"Past", "optlstPastSchoolAttend", "", "txtPastSchoolAttendanceOther"},
    {"Past", "optlstPastSchoolSocial", "", "txtPastSchoolSocialDifficultiesOther"},
    {"Current", "optlstCurrentSchoolAttend", "", "txtCurrentSchoolAttendanceOther"},
    {"Current", "optlstCurrentSchoolSocial", "", "txtCurrentSchoolSocialDifficultiesOther"},
};

}  // namespace

WorkScreen::WorkScreen(QWidget* parent) : HistoryScreen(kWorkSpec, parent) {
  tabWork = new FittingTabWidget;
  tabWork->setObjectName(QStringLiteral("tabWork"));
  tabWork->addTab(buildGeneralTab(), QStringLiteral("General Information"));
  // Entries 0 to 5 go into workLists and workOtherBoxes at indexes 0 to 5.
  tabWork->addTab(buildPerformanceTab(0, kWorkLists, workLists.data(), workOtherBoxes.data()),
                  QStringLiteral("Work Performance"));
  // Starts at entry 6 (kWorkLists) and takes four entries, which fill schoolLists and
  // schoolOtherBoxes at indexes 0 to 3.
  tabWork->addTab(buildPerformanceTab(kWorkLists, kSchoolLists, schoolLists.data(), schoolOtherBoxes.data()),
                  QStringLiteral("School Performance"));
  opensTabsAtTheirStart(tabWork);
  auto* layout = new QVBoxLayout(page());
  layout->addWidget(tabWork);
}

QWidget* WorkScreen::buildGeneralTab() {
  // Every control below is made through this maker, which is bound to the screen's table.
  const HistoryControlMaker maker(table());
  optlstEmployment = maker.optionList("optlstEmployment", QStringLiteral("If Employed"));
  // The other box is made for the list just created, and the list is passed in.
  txtIfEmployedOther = maker.otherBox(optlstEmployment, "txtIfEmployedOther");
  optlstNotEmployed = maker.optionList("optlstNotEmployed", QStringLiteral("If Not Employed"));
  txtIfNotEmployedOther = maker.otherBox(optlstNotEmployed, "txtIfNotEmployedOther");
  txtGradeYear = maker.textBox("txtGradeYear");
  txtEducationalInstitution = maker.textBox("txtEducationalInstitution");

  auto* student = new QGridLayout;
  student->addWidget(BoldLabel(QStringLiteral("If student")), 0, 0, 1, 2);
  student->addWidget(new QLabel(QStringLiteral("Grade/Year")), 1, 0);
  student->addWidget(txtGradeYear, 1, 1);
  student->addWidget(new QLabel(QStringLiteral("Educational Institution")), 2, 0);
  student->addWidget(txtEducationalInstitution, 2, 1);
  // The stretch on the empty row 3 keeps the student rows at the top of their cell.
  student->setRowStretch(3, 1);

  QWidget* status = nullptr;
  // Frame returns the group box and sets status to the widget inside it, which the grid below lays
  // out.
  QGroupBox* statusFrame = Frame(QStringLiteral("Client Employment Status"), &status);
  optlstLengthPrevJob = maker.optionList("optlstLengthPrevJob", QStringLiteral("Length of Previous Employment"));
  optlstLengthCurJob = maker.optionList("optlstLengthCurJob", QStringLiteral("Length of Current Employment"));
  txtPreviousJobDesc = maker.textBox("txtPreviousJobDesc");
  txtCurrentJobDesc = maker.textBox("txtCurrentJobDesc");
  auto* statusGrid = new QGridLayout(status);
  statusGrid->addWidget(new QLabel(QStringLiteral("previous job title")), 0, 0);
  statusGrid->addWidget(txtPreviousJobDesc, 0, 1);
  statusGrid->addWidget(new QLabel(QStringLiteral("current job title")), 0, 2);
  statusGrid->addWidget(txtCurrentJobDesc, 0, 3);
  statusGrid->addWidget(optlstLengthPrevJob, 1, 0, 1, 2);
  statusGrid->addWidget(optlstLengthCurJob, 1, 2, 1, 2);

  auto* tab = new QWidget;
  auto* layout = new QGridLayout(tab);
  layout->addWidget(optlstEmployment, 0, 0, Qt::AlignTop);
  layout->addWidget(optlstNotEmployed, 0, 1, Qt::AlignTop);
  layout->addLayout(student, 0, 2);
  layout->addWidget(statusFrame, 1, 0, 1, 3);
  // The stretch on empty row 2 pushes the two rows of content to the top of the tab.
  layout->setRowStretch(2, 1);
  return tab;
}

QWidget* WorkScreen::buildPerformanceTab(int first, int count, OptionList** lists, TextBox** others) {
  const HistoryControlMaker maker(table());
  // Past on the left, Current on the right.
  auto* tab = new QWidget;
  auto* layout = new QHBoxLayout(tab);
  QVBoxLayout* frameLayout = nullptr;
  const char* frameCaption = nullptr;
  for (int i = 0; i < count; ++i) {
    const PerformanceList& spec = kPerformanceLists[first + i];
    // Captions are compared by their text, not by pointer. For the work tab, entry 0 opens Past,
    // entries 1 and 2 join it, and entry 3 closes Past and opens Current.
    if (frameCaption == nullptr || QLatin1String(frameCaption) != QLatin1String(spec.frame)) {
      // Stretches the frame being closed so that its lists sit at its top.
      if (frameLayout != nullptr) frameLayout->addStretch();
      QWidget* inner = nullptr;
      layout->addWidget(Frame(QLatin1String(spec.frame), &inner));
      frameLayout = new QVBoxLayout(inner);
      frameCaption = spec.frame;
    }
    OptionList* list = maker.optionList(spec.list, QLatin1String(spec.caption));
    TextBox* other = maker.otherBox(list, spec.otherBox);
    frameLayout->addWidget(list);
    // Written at i, not first + i, so each array holds exactly count slots numbered from 0.
    lists[i] = list;
    others[i] = other;
  }
  // Closes the last frame in the same way as the earlier ones.
  frameLayout->addStretch();
  return tab;
}
