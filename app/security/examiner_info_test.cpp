/*
 * Tests loading and saving examiner texts with four standalone line edits, checking three things:
 * the boxes, the scoring library and the database rows. Registering the screens lets the save step
 * find the demographics screen's examiner boxes.
 */
#include "security/examiner_info.h"

#include <QLineEdit>

#include "cases/case_record.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/registered_screens.h"
#include "testing/program_fixture.h"
#include "text_box.h"

namespace {

class ExaminerInfoTest : public ProgramFixture {
 protected:
  // Without the registered screens, DemographicsExaminerBoxes would have no screen to return boxes
  // from.
  void SetUp() override {
    ProgramFixture::SetUp();
    RegisterScreens(makeScreens());
  }

  ExaminerBoxes boxes() { return {&examiner, &title, &license, &site}; }
  void fill(const char* a, const char* b, const char* c, const char* d) {
    examiner.setText(QLatin1String(a));
    title.setText(QLatin1String(b));
    license.setText(QLatin1String(c));
    site.setText(QLatin1String(d));
  }
  QStringList texts(const ExaminerBoxes& from) {
    return {from.examiner->text(), from.title->text(), from.license->text(), from.site->text()};
  }
  QStringList library() {
    return {K32_TEXT(GetCaseExaminer), K32_TEXT(GetCaseExaminerTitle), K32_TEXT(GetCaseExaminerLicense),
            K32_TEXT(GetCaseSite)};
  }

  // These edits belong to no screen, so they are never the demographics screen's own boxes.
  QLineEdit examiner, title, license, site;
};

TEST_F(ExaminerInfoTest, LoadingTheUsersDefaultsKeepsBoxesWhoseFieldIsEmpty) {
  // ExamTitle is empty and ExamSite is NULL. Both keep the old box text, and the library receives
  // the mixed result.
  db().execute("UPDATE tblSecurity SET ExamName = ?, ExamTitle = ?, ExamLicense = ?, ExamSite = NULL",
               {"Dr Kim", "", "L-1"});
  fill("old", "old title", "old lic", "old site");
  LoadExaminerInfo(boxes(), QStringLiteral("New"));
  const QStringList expected = {"Dr Kim", "old title", "L-1", "old site"};
  EXPECT_EQ(texts(boxes()), expected);
  EXPECT_EQ(library(), expected);
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(ExaminerInfoTest, LoadingWithoutARowChangesNothing) {
  // No tblSecurity row matches this user, so nothing is copied and nothing is pushed: the library
  // stays empty.
  gUserName = QStringLiteral("nobody");
  fill("a", "b", "c", "d");
  LoadExaminerInfo(boxes(), QStringLiteral("NEW"));
  EXPECT_EQ(texts(boxes()), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(library(), (QStringList{"", "", "", ""}));
  // A new case has no examiner row of its own.
  LoadExaminerInfo(boxes(), QStringLiteral("Current"));
  EXPECT_EQ(library(), (QStringList{"", "", "", ""}));
}

TEST_F(ExaminerInfoTest, SavingTheUsersDefaultsWritesOnlyTheBoxesThatAreNotEmpty) {
  // Empty title and site boxes leave t0 and s0 stored while the other two fields change.
  db().execute("UPDATE tblSecurity SET ExamName = ?, ExamTitle = ?, ExamLicense = ?, ExamSite = ?",
               {"n0", "t0", "l0", "s0"});
  fill("n1", "", "l1", "");
  SaveExaminerInfo(boxes(), QStringLiteral("new"));
  Recordset row = db().query("SELECT ExamName, ExamTitle, ExamLicense, ExamSite FROM tblSecurity");
  EXPECT_EQ(row.value("ExamName").text(), "n1");
  EXPECT_EQ(row.value("ExamTitle").text(), "t0");
  EXPECT_EQ(row.value("ExamLicense").text(), "l1");
  EXPECT_EQ(row.value("ExamSite").text(), "s0");
  // The defaults are not the case's: the demographics screen keeps its boxes.
  EXPECT_EQ(texts(DemographicsExaminerBoxes()), (QStringList{"", "", "", ""}));
}

TEST_F(ExaminerInfoTest, SavingTheCasesExaminerReachesTheDemographicsScreenAndTheLibrary) {
  // Creating the record gives the case a tblExaminer row that starts with "before".
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  K32(SetCaseExaminer)("before");
  ASSERT_TRUE(CreateDatabaseCaseRecord());
  fill("after", "PhD", "", "Clinic");
  SaveExaminerInfo(boxes(), QStringLiteral("CURRENT"));

  Recordset row = db().query("SELECT name, title, license, site FROM tblExaminer WHERE CaseID = ?", {int{gCaseID}});
  EXPECT_EQ(row.value("name").text(), "after");
  EXPECT_EQ(row.value("title").text(), "PhD");
  // The empty license box wrote nothing, so the field keeps the empty value it was created with.
  EXPECT_EQ(row.value("license").text(), "");
  EXPECT_EQ(row.value("site").text(), "Clinic");
  const QStringList shown = {"after", "PhD", "", "Clinic"};
  EXPECT_EQ(texts(DemographicsExaminerBoxes()), shown);
  EXPECT_EQ(library(), shown);
}

// No case record exists, so there is no tblExaminer row to update. The demographics screen and the
// library still receive "Dr New".
TEST_F(ExaminerInfoTest, ANewCasesExaminerStillReachesTheScreenAndTheLibrary) {
  fill("Dr New", "", "", "");
  SaveExaminerInfo(boxes(), QStringLiteral("Current"));
  EXPECT_EQ(DemographicsExaminerBoxes().examiner->text(), QStringLiteral("Dr New"));
  EXPECT_EQ(K32_TEXT(GetCaseExaminer), QStringLiteral("Dr New"));
  EXPECT_EQ(db().openTable("tblExaminer").recordCount(), 0);
}

}  // namespace
