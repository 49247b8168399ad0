/*
 * Drives screen 6 through the shared history-screen fixture and checks how its dependent controls
 * grey, keep and clear. Choosing a degree opens only that degree's years box. Class placement
 * opens the grades of the chosen item. Retention times open with the first character typed into
 * the retained grades. The schools-attended other box opens for the blank item. Greyed controls
 * keep their text while the screen is open, leaving the screen stores them cleared, and the last
 * test checks how a stored row with no parent education shows again.
 */
#include "screens/history/education_screen.h"

#include <QRadioButton>
#include <QTest>

#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class EducationScreenTest : public HistoryScreensFixture {};

// Button 5 then button 8 (masters) leaves only father[3] open, while father[0] still shows "2".
// Button 3 greys all five boxes. Choosing 8 again and leaving stores "9" for masters and "" for
// the two-year college.
TEST_F(EducationScreenTest, ADegreeOpensOnlyItsYearsBoxAndGreysTheOthers) {
  EducationScreen* screen = show<EducationScreen>(6);
  auto& father = screen->yearsBoxes[EducationScreen::kFather];
  screen->educationRows[EducationScreen::kFather]->button(5)->click();
  father[0]->setText("2");
  father[3]->setText("9");  // an old text beside another degree
  screen->educationRows[EducationScreen::kFather]->button(8)->click();  // masters
  for (int degree = 0; degree < EducationScreen::kDegrees; ++degree) {
    EXPECT_EQ(ownEnabled(father[degree]), degree == 3) << degree;
  }
  EXPECT_EQ(father[0]->text(), "2") << "greyed, kept until the screen is left";
  screen->educationRows[EducationScreen::kFather]->button(3)->click();  // high school graduate
  for (NumberBox* years : father) EXPECT_FALSE(ownEnabled(years));
  screen->educationRows[EducationScreen::kFather]->button(8)->click();
  leave();
  const HistoryRow row = stored(HistoryTableId::Education);
  EXPECT_EQ(row.text("FATYearsInMastersProgram"), "9");
  EXPECT_EQ(row.text("FATYearsInCollege2YrProgram"), "") << "at most one years box holds a text";
  // The client's and mother's rows are their own.
  EXPECT_EQ(screen->educationRows[EducationScreen::kClient]->chosen(), 11);
  EXPECT_EQ(screen->educationRows[EducationScreen::kMother]->chosen(), std::nullopt);
}

TEST_F(EducationScreenTest, ClassPlacementOpensTheGradesOfTheChosenPlacementAndGreysTheOther) {
  EducationScreen* screen = show<EducationScreen>(6);
  TextBox* regular = screen->txtRegEdPlaceGrades;
  TextBox* special = screen->txtSpecialEdPlaceGrades;
  // One class-placement choice: the two texts set first, which grades boxes are then open, and
  // what the shown row reads for each.
  struct Case {
    int item;  // -1: none
    const char* regularBefore;
    const char* specialBefore;
    bool regularEnabled, specialEnabled;
    const char* regularAfter;
    const char* specialAfter;
  };
  // Greyed grades keep their texts while the screen is open; the stored row drops them.
  const Case cases[] = {
      {1, "3-4", "5-6", false, true, "", "5-6"},   // special education
      {0, "3-4", "5-6", true, false, "3-4", ""},   // then regular
      {2, "3-4", "5-6", false, false, "", ""},     // unknown: neither
      {-1, "3-4", "5-6", false, false, "", ""},    // none chosen: neither
  };
  // Both texts are reset before each choice, so every case starts alike. The boxes keep their text
  // even where shownRow reads them as "".
  for (const Case& c : cases) {
    regular->setText(QLatin1String(c.regularBefore));
    special->setText(QLatin1String(c.specialBefore));
    screen->optlstClassPlace->setListIndex(c.item);
    EXPECT_EQ(ownEnabled(regular), c.regularEnabled) << c.item;
    EXPECT_EQ(ownEnabled(special), c.specialEnabled) << c.item;
    EXPECT_EQ(regular->text(), QLatin1String(c.regularBefore)) << c.item;
    const HistoryRow shown = screen->shownRow();
    EXPECT_EQ(shown.text("RegGradePlace"), QLatin1String(c.regularAfter)) << c.item;
    EXPECT_EQ(shown.text("SpecGradePlace"), QLatin1String(c.specialAfter)) << c.item;
  }
}

// Typing a single "2" opens the times box. Clearing the grades greys it again but leaves "1" in
// it. A row stored with empty grades and a times value of 2.0 then shows greyed, reads as null,
// and is stored as null on leaving.
TEST_F(EducationScreenTest, RetentionTimesOpenWithTheFirstRetainedGradeAndAreDroppedWithoutOne) {
  EducationScreen* screen = show<EducationScreen>(6);
  EXPECT_FALSE(ownEnabled(screen->txtSchRetentionTimes));
  screen->SSTab1->setCurrentIndex(1);
  screen->txtSchRetainedGrades->setFocus();
  QTest::keyClicks(screen->txtSchRetainedGrades, "2");
  EXPECT_TRUE(ownEnabled(screen->txtSchRetentionTimes)) << "open before the grades box is left";
  enter(screen->txtSchRetentionTimes, "1");
  screen->txtSchRetainedGrades->clear();
  EXPECT_FALSE(ownEnabled(screen->txtSchRetentionTimes));
  EXPECT_EQ(screen->txtSchRetentionTimes->text(), "1");

  leave();
  HistoryRow row(HistoryTableOf(HistoryTableId::Education));
  row.setValue("GradeRetain", "");
  row.setValue("GradeRetainTimes", 2.0);  // stored beside no grades
  store(row);
  screen = show<EducationScreen>(6);
  EXPECT_FALSE(ownEnabled(screen->txtSchRetentionTimes));
  EXPECT_EQ(screen->shownRow().value("GradeRetainTimes"), FieldValue()) << "no report reads it";
  leave();
  EXPECT_EQ(stored(HistoryTableId::Education).value("GradeRetainTimes"), FieldValue());
}

TEST_F(EducationScreenTest, SchoolsAttendedOpensItsOtherBoxForTheBlankItem) {
  EducationScreen* screen = show<EducationScreen>(6);
  EXPECT_FALSE(ownEnabled(screen->txtSchoolsAttendedOther));
  // " " is the list's blank item, which the other box follows.
  screen->optlstSchAttended->setValue(" ");
  EXPECT_TRUE(ownEnabled(screen->txtSchoolsAttendedOther));
  screen->txtSchoolsAttendedOther->setText("home schooled");
  screen->optlstSchAttended->setValue("unknown");
  EXPECT_FALSE(ownEnabled(screen->txtSchoolsAttendedOther));
  EXPECT_EQ(screen->txtSchoolsAttendedOther->text(), "home schooled");
}

// While the screen is open the father's row has no choice. After the screen is unloaded and a row
// holding only ClientEducation 3 is stored, reopening shows 3 for the client and 11 for both
// parents, whose fields were not set.
TEST_F(EducationScreenTest, AParentsNullEducationReadsAsUnknownButNoRowShowsNoChoice) {
  EducationScreen* screen = show<EducationScreen>(6);
  EXPECT_EQ(screen->educationRows[EducationScreen::kFather]->chosen(), std::nullopt);
  leave();
  Screens().unload(screen);
  HistoryRow row(HistoryTableOf(HistoryTableId::Education));
  row.setValue("ClientEducation", 3);
  store(row);
  screen = show<EducationScreen>(6);
  EXPECT_EQ(screen->educationRows[EducationScreen::kClient]->chosen(), 3);
  EXPECT_EQ(screen->educationRows[EducationScreen::kFather]->chosen(), 11);
  EXPECT_EQ(screen->educationRows[EducationScreen::kMother]->chosen(), 11);
}

}  // namespace
