#include "scorefiles/score_import.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fstream>

#include "cases/case_lifecycle.h"
#include "cases/case_record.h"
#include "scorefiles/export_fixture.h"
#include "scorefiles/import_line.h"
#include "screens/registered_screens.h"

namespace {

TEST(ImportDateToText, DatesInTheDateFormatAndAgesInWords) {
  struct Case {
    const char* field;
    int format;
    const char* text;
  };
  const Case cases[] = {
      {"19850704", 0, "07/04/1985"}, {"19850704", 1, "1985/07/04"}, {"19850704", 2, "04/07/1985"},
      {"0450302", 0, "45 years, 3 months, 2 days"},  {"0010000", 2, "1 year, 0 months, 0 days"},
      {"0200101", 0, "20 years, 1 month, 1 day"},     {"198507041", 0, ""}, {"850704", 0, ""}, {"", 0, ""},
      {"1985070x", 0, ""}, {"-999011", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ImportDateToText(c.field, c.format), QLatin1String(c.text)) << c.field;
}

class ScoreImportTest : public ExportFixture {
 protected:
  QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }

  // A client pushed into the library, without the digit span of ZANT-III.
  static void pushClient(const char* first, const char* sex) {
    K32(ResetDemografData)();
    K32(ResetZantData)();
    K32(ResetMoxData)();
    K32(SetCaseFirstName)(first);
    K32(SetCaseMiddleInitial)("Q");
    K32(SetCaseLastName)("Ivers");
    K32(SetCaseID)("4711");
    K32(SetCaseExaminer)("Dr. Ann Brook");
    K32(SetCaseSexValue)(sex[0] == 'F' ? 0 : 1);
    setDate({1961, 2, 28}, K32(SetCaseDateOfBirthYear), K32(SetCaseDateOfBirthMonth), K32(SetCaseDateOfBirthDay));
    setDate({2024, 6, 3}, K32(SetZantDateOfTestYear), K32(SetZantDateOfTestMonth), K32(SetZantDateOfTestDay));
    setDate({2024, 6, 4}, K32(SetMoxDateOfTestYear), K32(SetMoxDateOfTestMonth), K32(SetMoxDateOfTestDay));
    const QStringList zant = FullZantScores();
    for (int slot : {0, 1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17}) {
      K32(SetZantRawScore)(slot, zant[slot].toLatin1().constData());
    }
    const QStringList mox = FullMoxScores();
    for (int slot = 0; slot < 53; ++slot) K32(SetMoxDetailScore)(slot, mox[slot].toLatin1().constData());
  }

  // The library's export lines of two clients.
  QString exportedFile(const char* name, bool mox) {
    const QString file = path(name);
    for (const char* client : {"Ada", "Bo"}) {
      pushClient(client, client[0] == 'A' ? "F" : "M");
      const char* mode = client[0] == 'A' ? "w" : "a";
      EXPECT_EQ(mox ? K32(ExportMoxData)(file.toLatin1().constData(), mode)
                    : K32(ExportZantData)(file.toLatin1().constData(), mode),
                0);
    }
    return file;
  }

  QString read(SqlText sql, int caseId) {
    Recordset rows = db().query(sql, {caseId});
    if (rows.eof()) return QStringLiteral("<no row>");
    const FieldValue value = rows.value("v");
    if (value.isNull()) return QStringLiteral("<null>");
    return QString::fromStdString(value.text().value_or(""));
  }

  // The case ids of every case table, to see that nothing changed.
  QStringList caseTables() {
    QStringList rows;
    for (const char* table : kCaseTables) {
      if (!db().hasTable(table)) continue;
      TableRecordset all = db().openTable(table);
      for (all.moveFirst(); !all.eof(); all.moveNext()) {
        rows << QLatin1String(table) + QString::number(all.value("CaseID").integer().value_or(0));
      }
    }
    return rows;
  }
};

TEST_F(ScoreImportTest, EachLineOfTheLibrarysZantExportBecomesAWholeCase) {
  for (int format : {0, 2}) {
    SCOPED_TRACE(format);
    userDefaults.dateFormat = static_cast<std::int16_t>(format);
    ASSERT_TRUE(DBSaveOptions(OptionsContext{db(), kNewCaseId, gUserName, true, prompter}, userDefaults));
    const int first = format == 0 ? 1 : 3;
    prompter.clear();
    ASSERT_TRUE(ImportDat(exportedFile("zant.txt", false)));
    EXPECT_EQ(gImportCount, 2);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_TRUE(prompter.texts()[0].startsWith("Successfull imported 2 ZANT3 records.\n\nThe digit span scores"));

    EXPECT_EQ(read("SELECT FirstName || '|' || MI || '|' || LastName || '|' || id || '|' || sex AS v FROM tblCaseData "
                   "WHERE CaseID = ?", first),
              "Ada|Q|Ivers|4711|Female");
    EXPECT_EQ(read("SELECT sex AS v FROM tblCaseData WHERE CaseID = ?", first + 1), "Male");
    EXPECT_EQ(read("SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?", first),
              format == 0 ? "02/28/1961" : "28/02/1961");
    EXPECT_EQ(read("SELECT name || '|' || id AS v FROM tblExaminer WHERE CaseID = ?", first), "Dr. Ann Brook|4711.0");
    EXPECT_EQ(read("SELECT DateFormat AS v FROM tblOptions WHERE CaseID = ?", first), QString::number(format));
    EXPECT_EQ(read("SELECT TestDate || '|' || ZantAge || '|' || ExaminerID AS v FROM tblZantRawScores WHERE CaseID = ?", first),
              format == 0 ? "06/03/2024|63 years, 3 months, 6 days|4711.0" : "03/06/2024|63 years, 3 months, 6 days|4711.0");
    QStringList slotValues = FullZantScores();
    for (int slot : {3, 4, 5, 10, 11, 18, 19, 20}) slotValues[slot] = QString();
    EXPECT_EQ(read("SELECT ScoresString AS v FROM tblZantRawScores WHERE CaseID = ?", first), BuildScoresString(slotValues));
    EXPECT_EQ(read("SELECT TestDate || '|' || ScoresString AS v FROM tblMoxRawScores WHERE CaseID = ?", first),
              gDateMask[format] + "|" + BuildScoresString(QStringList(53)));
    EXPECT_EQ(read("SELECT MoxAge AS v FROM tblMoxRawScores WHERE CaseID = ?", first), "<null>");
  }
}

TEST_F(ScoreImportTest, TheFirstLinesCommasDecideTheBattery) {
  struct Case {
    const char* name;
    QString file;
    const char* message;
    SqlText scores;
    const char* testDate;
  };
  const QString mox = exportedFile("mox.txt", true);
  // A ZANT-III file whose lines have one comma more.
  const QString wide = path("wide.txt");
  {
    QFile in(exportedFile("zant.txt", false));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    text.replace(",\n", ",,\r\n");
    std::ofstream(wide.toStdString(), std::ios::binary) << text.toStdString();
  }
  const Case cases[] = {
      {"173 commas", mox, "Successfull imported 2 MOX3 records.\n\nAll MOX-III raw scores were left empty",
       "SELECT ScoresString AS v FROM tblMoxRawScores WHERE CaseID = ?", "06/04/2024"},
      {"61 commas", wide, "Successfull imported 2 MOX3 records.", "SELECT ScoresString AS v FROM tblMoxRawScores WHERE CaseID = ?",
       "06/03/2024"},
  };
  int caseId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.clear();
    ASSERT_TRUE(ImportDat(c.file));
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_TRUE(prompter.texts()[0].startsWith(QLatin1String(c.message))) << prompter.texts()[0].toStdString();
    EXPECT_EQ(read(c.scores, caseId), BuildScoresString(QStringList(53)));
    EXPECT_EQ(read("SELECT TestDate AS v FROM tblMoxRawScores WHERE CaseID = ?", caseId), QLatin1String(c.testDate));
    EXPECT_EQ(read("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?", caseId), gDateMask[0]);
    caseId += 2;
  }
}

TEST_F(ScoreImportTest, AnEmptyFileImportsNothing) {
  std::ofstream(path("empty.txt").toStdString()) << "";
  ASSERT_TRUE(ImportDat(path("empty.txt")));
  EXPECT_EQ(prompter.texts(), QStringList{"Successfull imported 0 ZANT3 records."});
}

TEST_F(ScoreImportTest, ALineThatFailsKeepsTheDatabaseAsItWasAndIsNamed) {
  const QString good = [&] {
    QFile in(exportedFile("zant.txt", false));
    in.open(QIODevice::ReadOnly);
    return QString::fromLatin1(in.readAll().split('\n').front());
  }();
  QString bad = good;
  bad.replace(QStringLiteral(",18,"), QStringLiteral(",1x,"));  // picture completion's raw score
  struct Case {
    const char* cause;
    QStringList lines;
    int line;
    const char* reason;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"more commas", {good, good, good + ","}, 3, "it has 61 commas, the first line 60", {}},
      {"fewer commas", {good, good.left(good.size() - 1)}, 2, "it has 59 commas, the first line 60", {}},
      {"a score that is not a number", {good, bad}, 2, "field 19, a raw score, is not a whole number: \"1x\"", {}},
      {"an empty line before it", {good, "", good}, 3, "it follows an empty line", {}},
      {"no case id left", {good, good}, 2, "the next case id would reach 32000",
       [&] { db().execute("INSERT INTO tblReferral (CaseID) VALUES (31998)"); }},
      {"a failing write", {good, good}, 1, "the client could not be stored",
       [&] {
         db().execute("CREATE TRIGGER refuse BEFORE INSERT ON tblMoxRawScores BEGIN SELECT RAISE(ABORT, 'refused'); END");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    if (c.before) c.before();
    const QStringList before = caseTables();
    std::ofstream(path("lines.txt").toStdString(), std::ios::binary) << c.lines.join("\n").toStdString() << "\n";
    prompter.clear();
    EXPECT_FALSE(ImportDat(path("lines.txt")));
    EXPECT_EQ(caseTables(), before);
    ASSERT_FALSE(prompter.texts().isEmpty());
    EXPECT_TRUE(prompter.texts().back().startsWith("Unable to successfully open: " + path("lines.txt")));
    EXPECT_TRUE(prompter.texts().back().contains(QStringLiteral("Line %1 cannot be imported: %2").arg(c.line).arg(c.reason)))
        << prompter.texts().back().toStdString();
  }
}

class ImportRoundTripTest : public ScoreImportTest {
 protected:
  void SetUp() override {
    ScoreImportTest::SetUp();
    RegisterScreens(makeScreens());
    area->show();
    InitializeNewCase();
    prompter.clear();
  }
};

TEST_F(ImportRoundTripTest, AnImportedZantCaseOpenedAgainGivesTheSameLine) {
  const QString exported = exportedFile("zant.txt", false);
  ASSERT_TRUE(ImportDat(exported));
  QFile original(exported);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = original.readAll().split('\n');

  for (int caseId : {1, 2}) {
    ASSERT_TRUE(OpenCase(static_cast<std::int16_t>(caseId)));
    ASSERT_NE(Screens().load(1), nullptr);  // the raw scores reach the library with their screen
    const QString again = path("again.txt");
    ASSERT_EQ(K32(ExportZantData)(again.toLatin1().constData(), "w"), 0);
    QFile line(again);
    ASSERT_TRUE(line.open(QIODevice::ReadOnly));
    EXPECT_EQ(line.readAll(), lines[caseId - 1] + '\n');
  }
  EXPECT_EQ(prompter.texts().size(), 1);  // the import's own message
}

}  // namespace
