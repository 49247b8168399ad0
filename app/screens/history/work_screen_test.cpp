/*
 * Tests screen 8's answer-driven parts: that the work performance tab opens only for full-time or
 * part-time employment, that the student answer opens the school tab and the grade and institution
 * boxes, and that a performance list's other box opens for its blank item yet keeps its text when
 * greyed. Each test shows screen 8 through the fixture and drives the lists with setValue.
 */
#include "screens/history/work_screen.h"

#include <QTabWidget>

#include "option_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class WorkScreenTest : public HistoryScreensFixture {};

TEST_F(WorkScreenTest, ThePerformanceTabsOpenOnlyThroughTheirAnswers) {
  WorkScreen* screen = show<WorkScreen>(8);
  EXPECT_TRUE(screen->tabWork->isTabEnabled(0));
  EXPECT_FALSE(screen->tabWork->isTabEnabled(1));
  EXPECT_FALSE(screen->tabWork->isTabEnabled(2));
  struct Case {
    const char* employment;  // nullptr: leave as it is
    bool workTab;
  };
  // Only the first two answers open the work tab. The blank answer " " opens only the other box,
  // and "unknown" and "not currently employed" open neither.
  for (const Case& c : {Case{"full-time", true}, Case{"part-time", true}, Case{" ", false}, Case{"unknown", false},
                        Case{"not currently employed", false}}) {
    screen->optlstEmployment->setValue(QLatin1String(c.employment));
    EXPECT_EQ(screen->tabWork->isTabEnabled(1), c.workTab) << c.employment;
    // The other box is enabled in its own right exactly when the answer is the blank item.
    EXPECT_EQ(ownEnabled(screen->txtIfEmployedOther), QLatin1String(c.employment) == QLatin1String(" "))
        << c.employment;
  }
}

TEST_F(WorkScreenTest, AStudentGetsTheSchoolTabAndTheGradeAndInstitution) {
  WorkScreen* screen = show<WorkScreen>(8);
  screen->optlstNotEmployed->setValue("student");
  EXPECT_TRUE(screen->tabWork->isTabEnabled(2));
  EXPECT_TRUE(ownEnabled(screen->txtGradeYear));
  EXPECT_TRUE(ownEnabled(screen->txtEducationalInstitution));
  screen->txtGradeYear->setText("junior");
  screen->txtEducationalInstitution->setText("City College");
  screen->schoolLists[1]->setValue("suspended from school");

  // Any answer other than student closes the school tab and greys both student boxes.
  screen->optlstNotEmployed->setValue("retired");
  EXPECT_FALSE(screen->tabWork->isTabEnabled(2));
  EXPECT_FALSE(ownEnabled(screen->txtGradeYear));
  EXPECT_FALSE(ownEnabled(screen->txtEducationalInstitution));
  EXPECT_EQ(screen->txtGradeYear->text(), "junior") << "greyed, not emptied, while the screen is open";
  // A full-time worker may also be a student.
  screen->optlstEmployment->setValue("full-time");
  screen->optlstNotEmployed->setValue("student");
  EXPECT_TRUE(screen->tabWork->isTabEnabled(1));
  EXPECT_TRUE(screen->tabWork->isTabEnabled(2));
}

TEST_F(WorkScreenTest, APerformanceListOpensItsOtherBoxForTheBlankItemAndKeepsItsText) {
  WorkScreen* screen = show<WorkScreen>(8);
  // Index 1 of the school slice is entry 7 of the performance table, past school social.
  OptionList* list = screen->schoolLists[1];  // past school social
  TextBox* other = screen->schoolOtherBoxes[1];
  list->setValue(" ");
  EXPECT_TRUE(ownEnabled(other));
  other->setText("bullied");
  list->setValue("expelled from school");
  EXPECT_FALSE(ownEnabled(other));
  EXPECT_EQ(other->text(), "bullied");
}

}  // namespace
