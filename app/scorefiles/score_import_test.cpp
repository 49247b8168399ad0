/*
 * Tests ImportDat end to end: it imports files the scoring library itself exports for two pushed
 * clients, then reads the stored rows back with SQL. The tests check dates, ages, names cut to
 * their columns, options from the user's defaults for new clients, and ids that follow on from one
 * import to the next. A long table of bad inputs checks that any refusal stores nothing, resets
 * gImportCount and gives one message with the line and the reason. Further tests cover unreadable
 * files, a database on a full disk, rows of commas, UTF-8 and Latin-1 names, the library holding
 * the case in hand afterwards, and a round trip: the reopened case must export the same line
 * again.
 */
#include "scorefiles/score_import.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <functional>
#include <random>

#include "cases/case_lifecycle.h"
#include "cases/case_record.h"
#include "full_folder.h"
#include "scorefiles/export_fixture.h"
#include "scorefiles/import_line.h"
#include "scorefiles/library_snapshot.h"
#include "screens/registered_screens.h"

namespace {

// An eight-digit YYYYMMDD field becomes a date in the given format, with format 7 read as 0. A
// seven-digit field is an age of three year digits, two month digits and two day digits: "0450302"
// gives "45 years, 3 months, 2 days", and a count of 1 takes the singular. Any other length, a
// non-digit or a minus sign gives the empty text.
TEST(ImportDateToText, DatesInTheDateFormatAndAgesInWords) {
  struct Case {
    const char* field;
    int format;
    const char* text;
  };
  const Case cases[] = {
      {"19850704", 0, "07/04/1985"}, {"19850704", 1, "1985/07/04"}, {"19850704", 2, "04/07/1985"},
      {"19850704", 7, "07/04/1985"},  // a damaged option counts as mm/dd/yyyy
      {"0450302", 0, "45 years, 3 months, 2 days"},  {"0010000", 2, "1 year, 0 months, 0 days"},
      {"0200101", 0, "20 years, 1 month, 1 day"},     {"198507041", 0, ""}, {"850704", 0, ""}, {"", 0, ""},
      {"1985070x", 0, ""}, {"-999011", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ImportDateToText(c.field, c.format), QLatin1String(c.text)) << c.field;
}

// Shares the export fixture's folder, database, prompter and user defaults; each test starts with
// no imported case.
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
    // Only these ZANT-III slots are set. The rest stay empty, which is why the stored ZANT-III row
    // in the first test has slots 3, 4, 5, 10, 11, 18, 19 and 20 blank.
    for (int slot : {0, 1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17}) {
      K32(SetZantRawScore)(slot, zant[slot].toLatin1().constData());
    }
    const QStringList mox = FullMoxScores();
    for (int slot = 0; slot < 53; ++slot) K32(SetMoxDetailScore)(slot, mox[slot].toLatin1().constData());
  }

  // The library's export lines of two clients; `adjust` changes what the library holds before each line.
  QString exportedFile(const char* name, bool mox, const std::function<void()>& adjust = {}) {
    const QString file = path(name);
    for (const char* client : {"Ada", "Bo"}) {
      pushClient(client, client[0] == 'A' ? "F" : "M");
      if (adjust) adjust();
      const char* mode = client[0] == 'A' ? "w" : "a";
      EXPECT_EQ(mox ? K32(ExportMoxData)(file.toLatin1().constData(), mode)
                    : K32(ExportZantData)(file.toLatin1().constData(), mode),
                0);
    }
    return file;
  }

  // The lines of a file the library exported.
  static QStringList linesOf(const QString& file) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromLatin1(in.readAll()).split('\n');
    lines.removeAll(QString());
    return lines;
  }

  // The line with one field (numbered from 1) replaced.
  static QString withField(const QString& line, int field, const QString& value) {
    QStringList fields = line.split(',');
    fields[field - 1] = value;
    return fields.join(',');
  }

  void write(const char* name, const QString& text) { writeBytes(name, text.toLatin1()); }
  // Writes in binary, so the bytes reach the file with no translation of line ends.
  void writeBytes(const char* name, const QByteArray& bytes) {
    std::ofstream(path(name).toStdString(), std::ios::binary) << bytes.toStdString();
  }

  // The clients stored after case id `after`: "id:first|last".
  QStringList clientsAfter(int after) {
    QStringList clients;
    Recordset rows = db().query("SELECT CaseID, coalesce(FirstName, '') || '|' || coalesce(LastName, '') AS v "
                                "FROM tblCaseData WHERE CaseID > ? ORDER BY CaseID", {after});
    for (; !rows.eof(); rows.moveNext()) {
      clients << QStringLiteral("%1:%2").arg(rows.value("CaseID").integer().value_or(0))
                     .arg(QString::fromStdString(rows.value("v").text().value_or("")));
    }
    return clients;
  }

  // Three markers keep a missing row, an SQL NULL and a stored empty text apart in the
  // expectations.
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

// The user's defaults for new clients are saved under kNewCaseId with date format 0, then 2. The
// second round's cases are 3 and 4 because the first round's 1 and 2 stay. Dates are stored in the
// defaults' format: 1961-02-28 gives "02/28/1961" or "28/02/1961". The age from that birth to the
// test on 2024-06-03 is 63 years (to 2024-02-28), 3 months (to 2024-05-28) and 6 days.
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
    // The examiner's id text "4711" is also stored as a number, which reads back as "4711.0".
    EXPECT_EQ(read("SELECT name || '|' || id AS v FROM tblExaminer WHERE CaseID = ?", first), "Dr. Ann Brook|4711.0");
    EXPECT_EQ(read("SELECT DateFormat AS v FROM tblOptions WHERE CaseID = ?", first), QString::number(format));
    EXPECT_EQ(read("SELECT TestDate || '|' || ZantAge || '|' || ExaminerID AS v FROM tblZantRawScores WHERE CaseID = ?", first),
              format == 0 ? "06/03/2024|63 years, 3 months, 6 days|4711.0" : "03/06/2024|63 years, 3 months, 6 days|4711.0");
    QStringList slotValues = FullZantScores();
    for (int slot : {3, 4, 5, 10, 11, 18, 19, 20}) slotValues[slot] = QString();
    EXPECT_EQ(read("SELECT ScoresString AS v FROM tblZantRawScores WHERE CaseID = ?", first), BuildScoresString(slotValues));
    // A ZANT-III line gives no MOX-III scores, so the MOX-III row holds the format's date mask, 53
    // empty scores and no age.
    EXPECT_EQ(read("SELECT TestDate || '|' || ScoresString AS v FROM tblMoxRawScores WHERE CaseID = ?", first),
              DateMask(format) + "|" + BuildScoresString(QStringList(53)));
    EXPECT_EQ(read("SELECT MoxAge AS v FROM tblMoxRawScores WHERE CaseID = ?", first), "<null>");
  }
}

// Three files are imported one after another, so each case takes the next two ids: 1 and 2, then 3
// and 4, then 5 and 6.
TEST_F(ScoreImportTest, EveryFileOfTheLibrarysLinesImportsEachLineAsOneCase) {
  const QStringList zant = linesOf(exportedFile("zant.txt", false));
  // Logical Memory I story B, second recall below the first: a negative learning slope.
  const QString mox = exportedFile("mox.txt", true, [] { ASSERT_EQ(K32(SetMoxDetailScore)(5, "2"), 1); });
  ASSERT_TRUE(linesOf(mox)[0].contains(",-13,")) << linesOf(mox)[0].toStdString();
  // The same two lines, each ended by CR alone.
  write("cr.txt", zant.join('\r') + '\r');
  // A 400-digit id is stored as its first 15 digits, with the examiner's id number left NULL. A
  // 15-digit id is kept whole and its number stored as "123456789012345.0".
  write("id.txt", withField(zant[0], 4, QString(400, '7')) + "\n" + withField(zant[1], 4, "123456789012345") + "\n");
  struct Case {
    const char* name;
    QString file;
    const char* message;
    const char* table;
    const char* testDate;
    const char* ids;  // the stored id and its number, of both cases
  };
  const Case cases[] = {
      {"MOX-III", mox, "Successfull imported 2 MOX3 records.\n\nAll MOX-III raw scores were left empty",
       "tblMoxRawScores", "06/04/2024", "4711|4711.0 4711|4711.0"},
      {"lines ended by CR alone", path("cr.txt"), "Successfull imported 2 ZANT3 records.", "tblZantRawScores",
       "06/03/2024", "4711|4711.0 4711|4711.0"},
      {"a 400-digit id and one of 15", path("id.txt"), "Successfull imported 2 ZANT3 records.", "tblZantRawScores",
       "06/03/2024", "777777777777777|<null> 123456789012345|123456789012345.0"},
  };
  int caseId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.clear();
    ASSERT_TRUE(ImportDat(c.file));
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_TRUE(prompter.texts()[0].startsWith(QLatin1String(c.message))) << prompter.texts()[0].toStdString();
    QStringList ids;
    for (int id : {caseId, caseId + 1}) {
      ids << read("SELECT c.id || '|' || coalesce(e.id, '<null>') AS v FROM tblCaseData c JOIN tblExaminer e "
                  "USING (CaseID) WHERE CaseID = ?", id);
    }
    EXPECT_EQ(ids.join(' '), QLatin1String(c.ids));
    // Bo is the second line, so he must have the second of the two ids.
    EXPECT_EQ(read("SELECT FirstName AS v FROM tblCaseData WHERE CaseID = ?", caseId + 1), "Bo");
    // Exactly two cases from this file: the first test's cases and earlier files have lower ids.
    EXPECT_EQ(read("SELECT count(*) AS v FROM tblCaseData WHERE CaseID >= ?", caseId), "2");
    const bool isMox = QLatin1String(c.table) == QLatin1String("tblMoxRawScores");
    EXPECT_EQ(read(isMox ? SqlText("SELECT TestDate AS v FROM tblMoxRawScores WHERE CaseID = ?")
                         : SqlText("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?"), caseId),
              QLatin1String(c.testDate));
    caseId += 2;
  }
}

// Names are cut to their column widths: the first name to 25 characters ("Maximiliana-Konstantina
// A"), the middle initial to 1, the last name to 25 ("Papadopoulou-Vasilakopoul") and the examiner
// to 30 ("Dr. Philippa Wintringham-Feath").
TEST_F(ScoreImportTest, NamesLongerThanTheirColumnsAreStoredCutToThem) {
  QString line = linesOf(exportedFile("zant.txt", false))[0];
  line = withField(line, 1, "Maximiliana-Konstantina Aurelia");
  line = withField(line, 2, "QR");
  line = withField(line, 3, "Papadopoulou-Vasilakopoulou Ioannidou");
  line = withField(line, 9, "Dr. Philippa Wintringham-Featherstonehaugh");
  write("long.txt", line + "\n");
  ASSERT_TRUE(ImportDat(path("long.txt")));
  EXPECT_EQ(read("SELECT FirstName || '|' || MI || '|' || LastName AS v FROM tblCaseData WHERE CaseID = ?", 1),
            "Maximiliana-Konstantina A|Q|Papadopoulou-Vasilakopoul");
  EXPECT_EQ(read("SELECT name AS v FROM tblExaminer WHERE CaseID = ?", 1), "Dr. Philippa Wintringham-Feath");
}

// Every imported case's options row equals the user's defaults for new clients, date format 1 and
// ability index 0 included, whatever the options in force at the time.
TEST_F(ScoreImportTest, EveryCaseGetsTheUsersOptionsForNewClients) {
  userDefaults.dateFormat = 1;
  userDefaults.zantAbilityIndex = 0;
  ASSERT_TRUE(DBSaveOptions(OptionsContext{db(), kNewCaseId, gUserName, true, prompter}, userDefaults));
  ASSERT_TRUE(ImportDat(exportedFile("zant.txt", false)));
  for (int caseId : {1, 2}) {
    OptionSet stored;
    ASSERT_TRUE(DBLoadOptions(OptionsContext{db(), static_cast<std::int16_t>(caseId), gUserName, false, prompter}, stored));
    EXPECT_TRUE(stored == userDefaults) << caseId;
  }
}

// The import's checks push each line into the library. After a good file, and after one refused
// for a ZANT-III score of 999, the library must hold the client pushed before, with its own birth
// date and raw score, exactly as it was.
TEST_F(ScoreImportTest, TheLibraryHoldsTheCaseInHandAgainAfterAnImport) {
  const QString good = exportedFile("zant.txt", false);
  write("bad.txt", withField(linesOf(good)[0], 19, "999") + "\n");
  pushClient("Cy", "F");
  // Other values than the file's, which the import's checks push.
  setDate({1970, 1, 2}, K32(SetCaseDateOfBirthYear), K32(SetCaseDateOfBirthMonth), K32(SetCaseDateOfBirthDay));
  ASSERT_EQ(K32(SetZantRawScore)(0, "3"), 1);
  const LibrarySnapshot before = TakeLibrarySnapshot();
  for (const char* file : {"zant.txt", "bad.txt"}) {
    SCOPED_TRACE(file);
    ImportDat(path(file));
    EXPECT_TRUE(TakeLibrarySnapshot() == before);
  }
}

TEST_F(ScoreImportTest, AFileThatCannotBeImportedStoresNothingAndSaysWhyInOneMessage) {
  const QString good = linesOf(exportedFile("zant.txt", false))[0];
  const QString mox = linesOf(exportedFile("mox.txt", true))[0];
  // Sixty commas are as many as a ZANT-III line holds, yet the row has no fields and counts as no
  // client.
  const QString commas(60, ',');
  const auto lines = [](const QStringList& list, const char* end = "\n") { return list.join(end) + end; };
  // The scoring library's shared-object file serves as a binary input that is no text at all.
  QFile library(TORVA_BIN_DIR "/libKestrin32.so");
  ASSERT_TRUE(library.open(QIODevice::ReadOnly));
  // A fixed seed, so the "random" bytes are the same on every run.
  std::mt19937 random(7);
  QByteArray noise(4096, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  const QString notScore = "This is not a score file: its first line has ";
  const QString noScoreLine =
      "This is not a score file: it holds no score line, only blank lines or rows of nothing but commas.";
  const QString wide = "This is not a score file: it is written in %1, and a score file is Latin-1 or UTF-8 text.";
  struct Case {
    const char* cause;
    QString text;      // written as Latin-1, unless there are bytes
    QByteArray bytes;
    int line;          // 0: the reason is of the whole file or the case database
    QString reason;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"the scoring library's .so file", {}, library.readAll(), 0, notScore, {}},
      {"random bytes", {}, noise, 0, notScore, {}},
      {"a licence text", "Permission is hereby granted, free of charge, to any person obtaining a copy\n"
                         "of this software, to deal in it without restriction.\n\n"
                         "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND.\n", {}, 0,
       notScore + "2 commas, neither the 60 of a ZANT-III line nor the 173 of a MOX-III line.", {}},
      {"a letter", "Dear colleague, please find the scores attached\n", {}, 0,
       notScore + "1 comma, neither the 60 of a ZANT-III line nor the 173 of a MOX-III line.", {}},
      {"a ZANT-III line with one comma too many", lines({good + ",", good + ","}), {}, 0,
       notScore + "61 commas, neither the 60 of a ZANT-III line nor the 173 of a MOX-III line.", {}},
      {"two lines joined", good + good + "\n", {}, 0,
       notScore + "120 commas, neither the 60 of a ZANT-III line nor the 173 of a MOX-III line.", {}},
      {"more commas", lines({good, good, good + ","}), {}, 3, "it has 61 commas, the first line 60", {}},
      {"fewer commas", lines({good, good.left(good.size() - 1)}), {}, 2, "it has 59 commas, the first line 60", {}},
      {"a ZANT-III line in a MOX-III file", lines({mox, good}), {}, 2, "it has 60 commas, the first line 173", {}},
      {"a score that is not a number", lines({good, withField(good, 19, "1x")}), {}, 2,
       "field 19, a raw score, is not a whole number: \"1x\"", {}},
      {"a score above the subtest's largest", lines({good, withField(good, 19, "999")}), {}, 2,
       "field 19, a raw score, is out of range: \"999\"", {}},
      {"a row of commas before it, counted as a line", lines({good, commas, withField(good, 19, "999")}), {}, 3,
       "field 19, a raw score, is out of range: \"999\"", {}},
      {"a 20-digit score", lines({withField(good, 22, "12345678901234567890")}), {}, 1,
       "field 22, a raw score, is out of range: \"12345678901234567890\"", {}},
      {"a negative score", lines({withField(good, 58, "-3")}), {}, 1, "field 58, a raw score, is out of range: \"-3\"",
       {}},
      {"February 30", lines({good, withField(good, 5, "19610230")}), {}, 2,
       "field 5, the birth date, is not a valid date: \"19610230\"", {}},
      {"a birth before 1800", lines({withField(good, 5, "17500101")}), {}, 1,
       "field 5, the birth date, is not a valid date: \"17500101\"", {}},
      {"a date that is not YYYYMMDD", lines({withField(good, 5, "1961-2-8")}), {}, 1,
       "field 5, the birth date, is not a valid date: \"1961-2-8\"", {}},
      {"a thirteenth month", lines({good, withField(good, 6, "20241301")}), {}, 2,
       "field 6, the date of test, is not a valid date: \"20241301\"", {}},
      {"a MOX-III test date of April 31", lines({mox, withField(mox, 6, "20240431")}), {}, 2,
       "field 6, the date of test, is not a valid date: \"20240431\"", {}},
      {"a NUL byte", lines({good, withField(good, 9, QStringLiteral("Dr. Ann") + QChar(0) + "Brook")}), {}, 2,
       "field 9 holds a NUL character", {}},
      {"a UTF-8 name the library cannot hold", {}, lines({good, withField(good, 1, "Łucja")}).toUtf8(), 2,
       "field 1, the first name, holds Ł (U+0141), which cannot be stored: only Western European (Latin-1) "
       "characters can.", {}},
      {"a UTF-8 examiner the library cannot hold", {}, lines({withField(good, 9, "Dr. Łoś")}).toUtf8(), 1,
       "field 9, the examiner, holds Ł (U+0141) and ś (U+015B), which cannot be stored", {}},
      // No score line at all.
      {"an empty file", {}, {}, 0, "This is not a score file: it is empty.", {}},
      {"only a byte-order mark", {}, "\xEF\xBB\xBF", 0, "This is not a score file: it is empty.", {}},
      {"only line ends", "\n\r\n\r\n", {}, 0, noScoreLine, {}},
      {"only blanks", "   \t \n  \n", {}, 0, noScoreLine, {}},
      {"a row of 60 commas", commas + "\r\n", {}, 0, noScoreLine, {}},
      // Wide encodings, with their byte-order mark or without.
      {"UTF-16 with its mark", {}, QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(lines({good})), 0,
       wide.arg("UTF-16 (little-endian)"), {}},
      {"UTF-16 without a mark", {}, QStringEncoder(QStringConverter::Utf16BE)(lines({good})), 0,
       wide.arg("UTF-16 (big-endian)"), {}},
      {"UTF-32 with its mark", {}, QStringEncoder(QStringConverter::Utf32LE, QStringConverter::Flag::WriteBom)(lines({good})), 0,
       wide.arg("UTF-32 (little-endian)"), {}},
      {"UTF-32 without a mark", {}, QStringEncoder(QStringConverter::Utf32BE)(lines({good})), 0,
       wide.arg("UTF-32 (big-endian)"), {}},
      // UTF-8 and Latin-1 in one file: either reading would change a name.
      {"a UTF-8 name, then a Latin-1 one", {},
       withField(good, 1, "Zoë").toUtf8() + "\n" + withField(good, 3, "Brontë").toLatin1() + "\n", 2,
       "it is not in UTF-8, as line 1 is; a score file is read in one encoding, UTF-8 or Latin-1, throughout", {}},
      {"a Latin-1 name, then a UTF-8 one", {},
       withField(good, 1, "Zoë").toLatin1() + "\n" + withField(good, 3, "Brontë").toUtf8() + "\n", 1,
       "it is not in UTF-8, as line 2 is; a score file is read in one encoding, UTF-8 or Latin-1, throughout", {}},
      {"both in one line", {},
       withField(withField(good, 1, "Zoë"), 3, "LAST").toUtf8().replace("LAST", QString("Brontë").toLatin1()), 1, "it holds letters in UTF-8 and letters in another encoding; a score file is read in one encoding", {}},
      // The mark promises UTF-8; the Latin-1 ë is no UTF-8 and is not made into something else.
      {"a byte-order mark before Latin-1", {}, "\xEF\xBB\xBF" + lines({withField(good, 1, "Zoë")}).toLatin1(), 1,
       "it is not in UTF-8, although the file begins with the mark of UTF-8 text", {}},
      {"lines ended by CR alone", lines({good, good, withField(good, 19, "999")}, "\r"), {}, 3,
       "field 19, a raw score, is out of range: \"999\"", {}},
      {"a line longer than 10,000 characters", lines({withField(good, 1, QString(10001, 'A'))}), {}, 1,
       "it is longer than 10,000 characters", {}},
      {"an empty line before it", lines({good, "", good}), {}, 3, "it follows an empty line", {}},
      {"a failing write", lines({good}), {}, 0,
       "The import stopped because the case database could not be written:\nThe statement failed: refused.",
       [&] {
         // Refuses every insert into the MOX-III raw-score table. Even a ZANT-III line then fails
         // at its write, after the earlier rows of the same case. The trigger stays for the cases
         // after this one, which is why the id check must come before any write.
         db().execute("CREATE TRIGGER refuse BEFORE INSERT ON tblMoxRawScores BEGIN SELECT RAISE(ABORT, 'refused'); END");
       }},
      // Refused before any write: the trigger above would otherwise fail line 1.
      {"more lines than case ids left", lines({good, commas, good}), {}, 3, "the next case id would reach 32000",
       [&] { db().execute("INSERT INTO tblReferral (CaseID) VALUES (31998)"); }},
  };
  // The cases run in order and each `before` action stays in force, so the trigger and the
  // referral row of the last two cases both apply to the last case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    if (c.before) c.before();
    const QStringList before = caseTables();
    // Writes the raw bytes when a case gives them, otherwise the text as Latin-1.
    writeBytes("lines.txt", c.bytes.isEmpty() ? c.text.toLatin1() : c.bytes);
    // Confirms that the file on disk has exactly the intended length, the empty file included,
    // before the import reads it.
    ASSERT_EQ(QFileInfo(path("lines.txt")).size(), c.bytes.isEmpty() ? c.text.size() : c.bytes.size());
    prompter.clear();
    EXPECT_FALSE(ImportDat(path("lines.txt")));
    // A failed import leaves the count at 0, even when some lines had been written before the
    // failure.
    EXPECT_EQ(gImportCount, 0);
    // No case table has gained or lost a row: the transaction took back every write.
    EXPECT_EQ(caseTables(), before);
    ASSERT_EQ(prompter.texts().size(), 1) << prompter.texts().join("\n---\n").toStdString();
    const QString told = prompter.texts()[0];
    // A reason tied to a line is prefixed with "Line N cannot be imported: ", and a reason for the
    // whole file stands alone.
    const QString why = c.line > 0 ? QStringLiteral("Line %1 cannot be imported: %2").arg(c.line).arg(c.reason) : c.reason;
    EXPECT_TRUE(told.startsWith(path("lines.txt") + "\n\n" + why)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(".\n\nNothing of the file was imported.")) << told.toStdString();
    // The "verify the path" advice belongs only to files that cannot be read, never to files that
    // were read but refused.
    EXPECT_FALSE(told.contains("verify the path")) << told.toStdString();
  }
}

// A file that cannot be read is told with the system's reason.
TEST_F(ScoreImportTest, AFileThatCannotBeReadIsToldWithTheSystemsReason) {
  // Removing every permission makes the file unreadable to its owner.
  write("locked.DAT", "Ada,,Ivers,\n");
  ASSERT_TRUE(QFile::setPermissions(path("locked.DAT"), QFileDevice::Permissions()));
  ASSERT_TRUE(QDir().mkdir(path("folder.DAT")));
  // A socket is a name on disk that no account can open as a file, root included.
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(path("socket.DAT"));
  // The socket path must fit, with room for its terminating zero, in the fixed-size address field,
  // or binding it would fail or cut the path.
  ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    const char* file;
    const char* reason;
    bool notForRoot;  // root reads a file whatever its permissions
  };
  const Case cases[] = {
      {"missing.DAT", "It cannot be read: No such file or directory.", false},
      {"folder.DAT", "It is a folder, not a file.", false},
      {"socket.DAT", "It cannot be read: No such device or address.", false},
      {"locked.DAT", "It cannot be read: Permission denied.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Root can read a file with no permissions, so the locked-file case would import instead of
    // failing; it is skipped there with a note.
    if (c.notForRoot && ::geteuid() == 0) {
      std::cout << "not tried here (root reads a file whatever its permissions): " << c.file << '\n';
      continue;
    }
    prompter.clear();
    EXPECT_FALSE(ImportDat(path(c.file)));
    EXPECT_EQ(prompter.texts(), QStringList(QStringLiteral("Unable to successfully open: ") + path(c.file) + "\n\n" +
                                            c.reason + "\n\nPlease verify the path and file name and try again."));
  }
  ::close(listening);
}

// The database file is copied into a folder whose disk can be made full and opened there
// exclusively. Importing while the disk is full must fail, store nothing, reset the count and say
// why in one message.
TEST_F(ScoreImportTest, ACaseDatabaseThatCannotBeWrittenStopsTheImportWithOneMessage) {
  const QString file = exportedFile("zant.txt", false);
  // The case database moves to a folder whose disk is full.
  gDB.reset();
  FullFolder full;
  QFile installed(QString::fromStdString(databaseFile().string()));
  ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
  full.put("TORVA.MDB", installed.readAll());
  gDB.emplace(Database::open(full.filePath("TORVA.MDB").toStdString(), OpenMode::Exclusive));
  const QStringList before = caseTables();
  bool imported = true;
  full.whileFull([&] { imported = ImportDat(file); });
  EXPECT_FALSE(imported);
  EXPECT_EQ(gImportCount, 0);
  EXPECT_EQ(caseTables(), before);
  ASSERT_EQ(prompter.texts().size(), 1) << prompter.texts().join("\n---\n").toStdString();
  const QString told = prompter.texts()[0];
  // Plain words for a full disk, or for a write past the file-size limit.
  const QString database = QRegularExpression::escape(full.filePath("TORVA.MDB"));
  EXPECT_TRUE(told.contains(QRegularExpression(
      "^" + QRegularExpression::escape(file) +
      "\n\nThe import stopped because the case database could not be written:\n"
      "The disk that holds the database " + database + " (is full|could not be read or written: " +
      QRegularExpression::escape(full.reason()) + ")\\.\n\nNothing of the file was imported\\.$")))
      << told.toStdString();
  gDB.reset();
}

// Rows of commas are skipped without becoming clients. Accented names come through as typed
// whether the file is UTF-8, with or without a byte-order mark, or Latin-1.
TEST_F(ScoreImportTest, RowsOfCommasAreNoClientsAndUtf8NamesAreStoredAsTyped) {
  const QStringList exported = linesOf(exportedFile("zant.txt", false));
  const QString ada = exported[0];
  const QString bo = exported[1];
  const QString commas(60, ',');
  const QStringList accented = {withField(ada, 1, "Zoë"), withField(bo, 3, "Brontë")};
  const QString crlf = "\r\n";
  struct Case {
    const char* file;
    QByteArray bytes;
    QStringList stored;  // "id:first|last", case ids counted from the last one before
    const char* told;
  };
  const Case cases[] = {
      {"a spreadsheet's blank rows after the client", (ada + crlf + commas + crlf + commas + crlf).toLatin1(),
       {"1:Ada|Ivers"}, "Successfull imported 1 ZANT3 records.\n\n"},
      {"a blank row between clients", (ada + crlf + commas + crlf + bo + crlf + crlf).toLatin1(),
       {"1:Ada|Ivers", "2:Bo|Ivers"}, "Successfull imported 2 ZANT3 records.\n\n"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + accented.join(crlf).toUtf8() + crlf.toLatin1(),
       {"1:Zoë|Ivers", "2:Bo|Brontë"}, "Successfull imported 2 ZANT3 records.\n\n"},
      {"UTF-8 without a byte-order mark", accented.join("\n").toUtf8(), {"1:Zoë|Ivers", "2:Bo|Brontë"},
       "Successfull imported 2 ZANT3 records.\n\n"},
      {"Latin-1", accented.join("\n").toLatin1(), {"1:Zoë|Ivers", "2:Bo|Brontë"},
       "Successfull imported 2 ZANT3 records.\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Earlier cases of the loop stay, so the new ids are expected to follow on from the number of
    // clients already stored. For example, after two earlier clients, "1:Ada|Ivers" becomes
    // "3:Ada|Ivers".
    const int last = static_cast<int>(clientsAfter(0).size());
    writeBytes("file.txt", c.bytes);
    prompter.clear();
    ASSERT_TRUE(ImportDat(path("file.txt")));
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_TRUE(prompter.texts()[0].startsWith(QLatin1String(c.told))) << prompter.texts()[0].toStdString();
    QStringList expected;
    for (const QString& client : c.stored) {
      const qsizetype colon = client.indexOf(':');
      expected << QStringLiteral("%1:%2").arg(last + client.left(colon).toInt()).arg(client.mid(colon + 1));
    }
    EXPECT_EQ(clientsAfter(last), expected);
    // Rows of commas are not counted, so the count equals the number of clients listed.
    EXPECT_EQ(gImportCount, c.stored.size());
  }
}

// The round trip needs the real screens: they are registered, the main area is shown and a new
// case is started before each test.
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

// Each imported case, opened again, must make the library export exactly the line it was imported
// from, byte for byte.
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
  // Opening and exporting the cases asks nothing, so the only prompt is the import's own.
  EXPECT_EQ(prompter.texts().size(), 1);  // the import's own message
}

}  // namespace
