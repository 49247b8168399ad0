/*
 * Tests ExportScoreFile by storing fixed cases through the fixture, writing both battery files
 * with a fixed date and comparing the bytes. The expected files are golden files whose "{Getter
 * args}" tokens are filled in by asking the scoring library about each line's case. Other tests
 * check the header date in each date format, and files that cannot be written (a path through a
 * plain file, a full disk, a read-only file), where the earlier file must stay. They also check
 * that cases are left out or scored with defaults and named in one message, and that the library,
 * gCaseID and gOptions are unchanged after an export succeeds or fails.
 */
#include "scorefiles/score_export.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "full_folder.h"
#include "library/library_score_source.h"
#include "scorefiles/export_fixture.h"
#include "scorefiles/library_snapshot.h"

namespace {

// A fixed day so that the header line is the same on every run, for example "01/15/2025" under
// date format 0 and "15/01/2025" under format 2.
const QDate kToday(2025, 1, 15);

// Two clients in both files, one in the MOX-III file only, and two in neither.
const StoredCase kRay{.caseId = 4, .first = "Ray", .middle = "T", .last = "O\"Neil, Jr", .id = "B 22", .sex = "Male",
                      .examiner = "Kim, Lee", .dateFormat = 2, .ability = 2, .birth = {1958, 11, 21},
                      .zantTest = QDate(2024, 2, 2), .zantScores = FullZantScores(), .moxTest = QDate(2024, 2, 3)};
// Ida has no ZANT-III test date, so she belongs to the MOX-III file only. Ray, above, has a quote
// and a comma in his last name and a comma in his examiner's name, so the golden files show how
// such text is written.
const StoredCase kIda{.caseId = 6, .first = "Ida", .middle = "", .last = "Kern", .id = "C-3", .sex = "Female",
                      .examiner = "Dr. Ann Brook", .dateFormat = 1, .ability = 3, .birth = {1990, 7, 1},
                      .zantTest = std::nullopt, .moxTest = QDate(2024, 1, 10), .moxScores = FullMoxScores()};
// Zoë Müller carries letters outside ASCII and has both batteries. Her name must come out
// unchanged in the export's messages, as the test of left-out cases checks.
const StoredCase kZoe{.caseId = 9, .first = QString::fromUtf8("Zoë"), .middle = "", .last = QString::fromUtf8("Müller"),
                      .id = "A-17", .sex = "Female", .examiner = "Dr. Ann Brook", .dateFormat = 0, .ability = 2,
                      .birth = {1980, 5, 14}, .zantTest = QDate(2024, 3, 4), .zantScores = FullZantScores(),
                      .moxTest = QDate(2024, 3, 5), .moxScores = FullMoxScores()};
// No examiner row.
const StoredCase kOtto{.caseId = 2, .first = "Otto", .middle = "", .last = "Lind", .id = "D", .sex = "Male",
                       .examiner = std::nullopt, .birth = {1970, 1, 1}, .zantTest = QDate(2024, 1, 1),
                       .zantScores = FullZantScores(), .moxTest = QDate(2024, 1, 2), .moxScores = FullMoxScores()};
// A MOX-III row without a ZANT-III row.
const StoredCase kUna{.caseId = 7, .first = "Una", .middle = "", .last = "Berg", .id = "E", .sex = "Female",
                      .examiner = "Kim, Lee", .birth = {1975, 6, 6}, .zantRow = false,
                      .moxTest = QDate(2024, 1, 2), .moxScores = FullMoxScores()};

// A file that cannot be opened gives the marker "<no file>" rather than empty bytes, so an
// expected empty or missing file can never compare equal by accident.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Uses the fixture's folder, stored cases, prompter, database and library helpers; every file a
// test writes goes into that folder.
class ScoreExportTest : public ExportFixture {
 protected:
  // Turns a bare file name into its full path inside the test folder.
  QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }

  // Stores the cases in the id order 9, 7, 6, 4, 2, not ascending, so the golden comparison shows
  // that the export sorts by case id rather than keeping the order in which rows were stored.
  void storeGoldenCases() {
    for (const StoredCase* c : {&kZoe, &kUna, &kIda, &kRay, &kOtto}) store(*c);
  }

  // The golden file with every "{Getter args}" replaced by what the library
  // answers when fed the line's case.
  QByteArray expected(const char* golden, const std::vector<const StoredCase*>& lineCases, ExportBattery battery) {
    // The golden files live in the test data folder. The first line, the header, is kept as
    // written, because only the case lines are filled below.
    const QByteArray text = ReadBytes(QStringLiteral(SCOREFILES_TESTDATA "/") + QLatin1String(golden));
    QList<QByteArray> lines = text.split('\n');
    // A token is a getter name followed by zero or more space-separated, possibly negative, whole
    // numbers. For example "{GetZantCompositeIQIndex 2}" gives the name in capture 1 and the
    // argument list [2].
    const QRegularExpression token(QStringLiteral("\\{(\\w+)((?: -?\\d+)*)\\}"));
    LibraryScoreSource library;
    for (size_t i = 0; i < lineCases.size(); ++i) {
      QByteArray& line = lines[static_cast<int>(i) + 1];
      // The library must hold this line's case while its tokens are answered, since each getter
      // speaks for whatever was pushed last.
      pushIntoLibrary(*lineCases[i], battery);
      QString filled = QString::fromLatin1(line);
      QRegularExpressionMatch match;
      // After each replacement the search starts again from the beginning, so offsets shifted by a
      // longer or shorter answer never matter. The loop ends when no token is left.
      while ((match = token.match(filled)).hasMatch()) {
        std::vector<int> args;
        for (const QString& arg : match.captured(2).split(' ', Qt::SkipEmptyParts)) args.push_back(arg.toInt());
        filled.replace(match.capturedStart(), match.capturedLength(),
                       library.text(match.captured(1).toStdString(), args));
      }
      // Goes back to bytes the same way the line was read, as Latin-1, so the comparison is byte
      // for byte.
      line = filled.toLatin1();
    }
    // The split was on '\n' alone, so each line's '\r' stayed at its end and the join restores the
    // CR LF endings exactly.
    return lines.join('\n');
  }
};

// Ray (4) and Zoë (9) make the ZANT-III file, and Ray, Ida (6) and Zoë make the MOX-III file.
// Otto, without an examiner row, and Una appear in neither.
TEST_F(ScoreExportTest, WritesTheGoldenFilesInCaseIdOrder) {
  storeGoldenCases();
  ASSERT_TRUE(ExportScoreFile(ExportBattery::Zant, path("ZANT3.DAT"), kToday));
  ASSERT_TRUE(ExportScoreFile(ExportBattery::Mox, path("MOX3.DAT"), kToday));
  // A clean export tells the user nothing at all.
  EXPECT_EQ(prompter.texts(), QStringList());
  // The clients are scored: the golden files' getters answer more than empty texts.
  pushIntoLibrary(kZoe, ExportBattery::Mox);
  // Guards against a vacuous pass: if the library answered only empty texts, both the export and
  // the filled golden files would hold empty fields and would still match.
  ASSERT_NE(K32_TEXT(GetZantCompositeIQIndex, 2), QString());
  ASSERT_NE(K32_TEXT(GetMoxPrimaryIndexPredMemSigLevel, 0), QString());
  EXPECT_EQ(ReadBytes(path("ZANT3.DAT")),
            expected("zant_two_cases_in_case_id_order.golden", {&kRay, &kZoe}, ExportBattery::Zant));
  EXPECT_EQ(ReadBytes(path("MOX3.DAT")),
            expected("mox_three_cases_in_case_id_order.golden", {&kRay, &kIda, &kZoe}, ExportBattery::Mox));
}

// With no stored case, each file is the header, CR LF, and the one empty line's CR LF.
TEST_F(ScoreExportTest, TheHeaderDatesTodayInTheFormatInForceAndAnEmptyDatabaseGivesAnEmptyLine) {
  // A format outside the three (a damaged option) dates the file as mm/dd/yyyy.
  const std::pair<int, const char*> formats[] = {
      {0, "01/15/2025"}, {1, "2025/01/15"}, {2, "15/01/2025"}, {7, "01/15/2025"}};
  // A format of 7 falls back to month/day/year, as format 0 does.
  for (const auto& [format, date] : formats) {
    gOptions.dateFormat = static_cast<std::int16_t>(format);
    ASSERT_TRUE(ExportScoreFile(ExportBattery::Zant, path("ZANT3.DAT"), kToday));
    ASSERT_TRUE(ExportScoreFile(ExportBattery::Mox, path("MOX3.DAT"), kToday));
    EXPECT_EQ(ReadBytes(path("ZANT3.DAT")), QByteArray("ZANT-III DATA  ") + date + "\r\n\r\n");
    EXPECT_EQ(ReadBytes(path("MOX3.DAT")), QByteArray("MOX-III DATA  ") + date + "\r\n\r\n");
  }
}

TEST_F(ScoreExportTest, AFileThatCannotBeWrittenIsToldWithItsFileAndReasonAndTheEarlierFileStays) {
  storeGoldenCases();
  // A folder whose disk the test can make full while a call runs, and whose entries and reason for
  // a failed write it can report.
  FullFolder full;
  const QByteArray earlier = "an earlier export\r\n";
  full.put("MOX3.DAT", earlier);
  // A plain file named "blocker": a path that treats it as a folder fails with "Not a directory".
  std::ofstream(path("blocker").toStdString()) << "a file, not a folder";
  std::ofstream(path("ZANT3.DAT").toStdString()) << "write-protected";
  // Leaves the owner only the right to read, so opening the file for writing fails with
  // "Permission denied".
  std::filesystem::permissions(path("ZANT3.DAT").toStdString(), std::filesystem::perms::owner_read);

  struct Case {
    ExportBattery battery;
    QString target;
    bool fullDisk;
    QString reason;
    const char* message;
  };
  const Case cases[] = {
      {ExportBattery::Zant, path("blocker") + "/ZANT3.DAT", false, "Not a directory",
       "Unable to create ZANT-III Export file.\n"},
      {ExportBattery::Mox, full.filePath("MOX3.DAT"), true, full.reason(), "Unable to create MOX-III Export file.\n"},
      {ExportBattery::Zant, path("ZANT3.DAT"), false, "Permission denied", "Unable to create ZANT-III Export file.\n"},
  };
  for (const Case& c : cases) {
    prompter.clear();
    bool written = true;
    const auto exportFile = [&] { written = ExportScoreFile(c.battery, c.target, kToday); };
    // Only the full-disk case runs while the folder's disk is full; the others run directly.
    c.fullDisk ? full.whileFull(exportFile) : exportFile();
    EXPECT_FALSE(written);
    // The message is the battery's line, then the path, a colon and the system's reason, in
    // exactly one prompt.
    EXPECT_EQ(prompter.texts(), QStringList(c.message + c.target + ": " + c.reason));
  }
  // The earlier MOX3.DAT keeps its bytes, and no other entry is left behind in the full folder.
  EXPECT_EQ(full.read("MOX3.DAT"), earlier);
  EXPECT_EQ(full.entries(), QStringList("MOX3.DAT"));
  EXPECT_EQ(ReadBytes(path("ZANT3.DAT")), "write-protected");
}

// Case 3 is refused by the library and case 5 cannot be read, so both are left out. Case 9 has no
// option row and is scored with the user's defaults. All three are named in one message per
// export.
TEST_F(ScoreExportTest, ACaseThatCannotBePushedIsLeftOutAndACaseWithoutOptionsUsesTheDefaults) {
  StoredCase refused = kRay;
  refused.caseId = 3;
  refused.zantScores[0] = "99";  // above the largest raw score of slot 0
  StoredCase unreadable = kIda;   // in the MOX-III file only
  unreadable.caseId = 5;
  unreadable.moxScores[7] = "x1";  // not a number
  StoredCase withoutOptions = kZoe;
  // Without an option row, the stored date format and ability are set to the user's defaults. This
  // makes the file written here equal the one written later, once the defaults are saved as case
  // 9's own options.
  withoutOptions.optionRow = false;
  withoutOptions.dateFormat = userDefaults.dateFormat;
  withoutOptions.ability = userDefaults.zantAbilityIndex;
  for (const StoredCase& c : {kRay, refused, unreadable, withoutOptions}) store(c);

  std::map<ExportBattery, QByteArray> written;
  for (ExportBattery battery : {ExportBattery::Zant, ExportBattery::Mox}) {
    prompter.clear();
    // Both batteries write to the same path in turn, and each file is read back right after its
    // export, before the next overwrites it.
    ASSERT_TRUE(ExportScoreFile(battery, path("with.DAT"), kToday));
    written[battery] = ReadBytes(path("with.DAT"));
    // However many cases are named, the export asks exactly one message.
    ASSERT_EQ(prompter.asked().size(), 1u);
    const QString told = prompter.texts()[0];
    EXPECT_TRUE(told.contains("Case id 3 (Ray O\"Neil, Jr): left out: ")) << told.toStdString();
    EXPECT_TRUE(told.contains("refuses the stored raw score 99 of slot 0")) << told.toStdString();
    // Ida's copy has no ZANT-III test date, so the ZANT-III export never reads her MOX-III score,
    // and she is named only in the MOX-III message.
    EXPECT_EQ(told.contains("Case id 5 (Ida Kern): left out: the stored raw score \"x1\" of slot 7 is not a whole number"),
              battery == ExportBattery::Mox)
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("Case id 9 (Zoë Müller): no options are stored"))) << told.toStdString();
  }

  // The same files as when the refused case is not there and the other has the defaults stored.
  db().execute("DELETE FROM tblCaseData WHERE CaseID IN (3, 5)");
  // Saves the user's defaults as case 9's options. The new files must then equal the earlier ones,
  // which shows that left-out cases leave no trace and that the defaults were really used.
  OptionsContext context{db(), 9, gUserName, false, prompter};
  ASSERT_TRUE(DBSaveOptions(context, userDefaults));
  for (ExportBattery battery : {ExportBattery::Zant, ExportBattery::Mox}) {
    prompter.clear();
    ASSERT_TRUE(ExportScoreFile(battery, path("without.DAT"), kToday));
    EXPECT_EQ(prompter.texts(), QStringList());
    EXPECT_EQ(written[battery], ReadBytes(path("without.DAT")));
    // Four line ends: the header, Ray, Zoë's copy with id 9, and the final empty line.
    EXPECT_EQ(written[battery].count('\n'), 4);  // the header, two cases, the empty line
  }
}

// What the program has pushed into the library for the case in hand, and what the library makes of it.
struct OpenCasePicture {
  // The values pushed into the library, the texts its getters give, and the program's gOptions.
  // All three must match before and after an export.
  LibrarySnapshot inputs;
  QStringList scores;
  OptionSet options;
  bool operator==(const OpenCasePicture&) const = default;
};

// Reads the full name, both ages, the birth date, the seven ZANT-III composite indices and the
// eight MOX-III primary-index levels, so scores the library derives are compared as well as the
// raw inputs.
OpenCasePicture Picture() {
  QStringList scores;
  for (auto* getter : {K32(GetCaseFullName), K32(GetZantAge), K32(GetMoxAge), K32(GetCaseDateOfBirth)}) {
    scores << TakeScoringText(getter());
  }
  for (int composite = 0; composite < 7; ++composite) scores << K32_TEXT(GetZantCompositeIQIndex, composite);
  for (int index = 0; index < 8; ++index) scores << K32_TEXT(GetMoxPrimaryIndexPredMemSigLevel, index);
  return {TakeLibrarySnapshot(), scores, gOptions};
}

// Covers a stored case (9) and a new case (kNewCaseId). Each has options that differ from the
// defaults and library values that are not stored: an examiner title, an ethnicity, a ZANT-III raw
// score of 3 and an emptied MOX-III detail score. Reloading the case from the database would
// therefore show up in the picture.
TEST_F(ScoreExportTest, TheCaseInHandIsTheSameAfterTheExport) {
  storeGoldenCases();
  struct Case {
    const char* name;
    std::int16_t caseId;
    int dateFormat;
  };
  const Case cases[] = {{"a stored case with an unsaved raw score", 9, 0}, {"a new case", kNewCaseId, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gCaseID = c.caseId;
    gOptions = userDefaults;
    gOptions.dateFormat = static_cast<std::int16_t>(c.dateFormat);
    gOptions.zantConfInterval = 1;
    gOptions.moxMemAbility = 1;
    pushIntoLibrary(kZoe, ExportBattery::Mox);
    SetDefaultsInDllStruct(gOptions);
    K32(SetCaseExaminerTitle)("PhD");
    K32(SetCaseEthnicity)("n/a");
    K32(SetZantRawScore)(0, "3");  // not stored
    K32(SetMoxDetailScore)(52, "");
    const OpenCasePicture before = Picture();

    ASSERT_TRUE(ExportScoreFile(ExportBattery::Zant, path("ZANT3.DAT"), kToday));
    ASSERT_TRUE(ExportScoreFile(ExportBattery::Mox, path("MOX3.DAT"), kToday));
    // The export must also leave gCaseID as it found it.
    EXPECT_EQ(gCaseID, c.caseId);
    // Every input, every derived score and gOptions are as they were before the two exports.
    EXPECT_EQ(Picture(), before);
  }
}

// Dropping the options table makes the MOX-III export fail. The library must still hold Ida's
// pushed values, and no MOX3.DAT may appear.
TEST_F(ScoreExportTest, TheCaseInHandIsPutBackWhenTheExportFails) {
  storeGoldenCases();
  gCaseID = 6;
  pushIntoLibrary(kIda, ExportBattery::Mox);
  const OpenCasePicture before = Picture();
  db().execute("DROP TABLE tblOptions");
  // The export reports its failure by returning false.
  EXPECT_FALSE(ExportScoreFile(ExportBattery::Mox, path("MOX3.DAT"), kToday));
  EXPECT_EQ(Picture(), before);
  EXPECT_FALSE(QFile::exists(path("MOX3.DAT")));
}

}  // namespace
