// The boxes of the history screens that take numbers: what typing and
// pasting leave in them, and what is stored.
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QSignalSpy>

#include <locale>

#include "number_box.h"
#include "option_button_row.h"
#include "screens/history/education_screen.h"
#include "screens/history/personal_screen.h"
#include "testing/comma_decimals.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class HistoryNumberBoxesTest : public HistoryScreensFixture {};

TEST_F(HistoryNumberBoxesTest, EachBoxTakesOnlyWhatItsFieldHolds) {
  PersonalScreen* personal = show<PersonalScreen>(5);
  EducationScreen* education = show<EducationScreen>(6);
  education->educationRows[EducationScreen::kClient]->choose(8);  // opens the masters years box
  enter(education->txtSchRetainedGrades, "2nd");  // opens the retention times
  struct Case {
    int screen;
    QLineEdit* box;
    const char* typed;
    const char* pasted;  // nullptr: nothing pasted
    const char* shown;
  };
  // Each case types into an emptied box, may paste, and compares what the box shows. For example,
  // "123" in txtLivingYrs leaves "12" because that box takes two characters. "3..2" in txtGPA
  // leaves "3.2" because the second point is refused.
  const Case cases[] = {
      {5, personal->txtNumChildren, "2a", nullptr, "2"},
      {5, personal->txtSiblings, "1.", nullptr, "1."},
      {5, personal->txtLivingYrs, "123", nullptr, "12"},
      {5, personal->txtLivingMonths, "", "x", ""},
      {6, education->yearsBoxes[EducationScreen::kClient][3], "3.", nullptr, "3"},  // no decimal point in years
      {6, education->yearsBoxes[EducationScreen::kClient][3], "", "12", "12"},
      {6, education->txtGPA, "N/A", nullptr, ""},
      {6, education->txtGPA, "", "N/A", ""},
      {6, education->txtGPA, "3.75", nullptr, "3.75"},
      {6, education->txtGPA, "3..2", nullptr, "3.2"},
      {6, education->txtSchRetentionTimes, "2x", nullptr, "2"},
      {6, education->txtSchRetainedGrades, "3rd, 5th", nullptr, "3rd, 5th"},  // a text box takes any text
  };
  for (const Case& c : cases) {
    // Each case first shows its own screen, 5 or 6, so the box is on the visible screen when it
    // takes focus.
    Screens().show(c.screen);
    c.box->clear();
    c.box->setFocus();
    QTest::keyClicks(c.box, QLatin1String(c.typed));
    if (c.pasted != nullptr) {
      // Pasting goes through the system clipboard, so the box's check on pasted text is tested,
      // not only its check on typed keys.
      QApplication::clipboard()->setText(QLatin1String(c.pasted));
      c.box->paste();
    }
    EXPECT_EQ(c.box->text(), QLatin1String(c.shown)) << c.box->objectName().toStdString() << " " << c.typed;
  }
}

TEST_F(HistoryNumberBoxesTest, RefusedInputIsNeverStoredAsZero) {
  EducationScreen* education = show<EducationScreen>(6);
  enter(education->txtGPA, "N/A");
  QApplication::clipboard()->setText("N/A");
  education->txtGPA->paste();
  enter(education->txtSchRetainedGrades, "4th");
  // Neither "N/A" nor "." is a number, so GPA and GradeRetainTimes must come back Null rather than
  // 0. "4th" was typed first to open the retention times box.
  enter(education->txtSchRetentionTimes, ".");
  leave();
  const HistoryRow row = stored(HistoryTableId::Education);
  EXPECT_EQ(row.value("GPA"), FieldValue());
  EXPECT_EQ(row.value("GradeRetainTimes"), FieldValue());
}

// A decimal comma wherever the C++ library or Qt would take the user's locale.
TEST_F(HistoryNumberBoxesTest, ADecimalNumberSurvivesADecimalCommaLocale) {
  // std::locale::global returns the global locale it replaces, which is restored at the end
  // together with Qt's default.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EducationScreen* education = show<EducationScreen>(6);
  enter(education->txtGPA, "1.5");
  leave();
  const FieldValue stored = this->stored(HistoryTableId::Education).value("GPA");
  // Unloading forces a fresh screen, so the shown "1.5" is read from the stored value and not left
  // over from the typing.
  Screens().unload(education);
  education = show<EducationScreen>(6);
  const QString shown = education->txtGPA->text();
  // Both locales are restored before the checks, so no later test runs under the comma locale.
  QLocale::setDefault(QLocale::c());
  std::locale::global(previous);
  EXPECT_EQ(stored, FieldValue(1.5));
  EXPECT_EQ(shown, "1.5");
}

}  // namespace
