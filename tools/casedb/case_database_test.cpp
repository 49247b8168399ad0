/*
 * Checks the case database that CreateCaseDatabaseIfMissing makes from the schema and
 * installed-rows scripts in the source tree. Each test builds a fresh file in its own TempDir
 * through MakeCaseDatabase, opens it exclusively and checks one thing: tables, fields and indexes,
 * values at their limits, installed rows, the client-list query, the file mode, or how the builder
 * behaves on an existing file or a broken script. kTables is the shared list of expected tables
 * that several tests walk, and its order is relied on by position.
 */
#include "case_database_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "database.h"
#include "db_error.h"
#include "temp_dir.h"

namespace {

// The scripts come from the source tree named by the compile-time macro TORVA_SOURCE_DIR, so the
// tests read the same schema.sql and installed_rows.sql the build uses.
const std::filesystem::path kDataDir = std::filesystem::path(TORVA_SOURCE_DIR) / "data" / "db";

// EXPECT rather than ASSERT: a failed creation is recorded, but the path is still returned, so the
// caller's open then fails with its own error.
std::filesystem::path MakeCaseDatabase(const TempDir& dir) {
  // A fresh TempDir never holds this file, so the builder is expected to make it and return true.
  std::filesystem::path file = dir / "TORVA.MDB";
  EXPECT_TRUE(CreateCaseDatabaseIfMissing(file, kDataDir / "schema.sql", kDataDir / "installed_rows.sql"));
  return file;
}

// Splits on any run of whitespace, so "CaseID  name title" gives three words, and an empty text
// gives an empty list.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Every table with the fields that the program reads and writes by name, and the key its "PrimaryKey" index holds.
struct TableFields {
  // The table's name as the database knows it.
  const char* table;
  // The single column the "PrimaryKey" index must hold; also the field used to seek a written row
  // again.
  const char* key;
  // Space-separated field names in declared order; they are compared in order with the schema's
  // fields.
  const char* fields;
};

// Shared by tblOptions and tblOptionsUser, which both hold CaseID and UserName followed by these
// fields.
const std::string kOptionFields =
    "ReportHeadingOptions ZantTableOptions MoxTableOptions ZantSubtestSubstitution ZantDetermineStrengthWeakness "
    "ZantConfidenceInterval ZantCompositeDifference ZantSubtestMeanOfSubtest MoxConfidenceInterval "
    "MoxIndexAndSubtestDiff MoxAbilityMemoryDiff ZantMemoryAbilityIndex MinimumSignificanceMAD GrayBars GraphBands "
    "ZoomFactor ZantExportFilename MoxExportFilename ZantAbilityEstimation MoxAbilityMemoryMethod DateFormat";

// kTables keeps c_str() pointers into this string; it works because this definition comes before
// kTables in the same file, so it is initialised first and lives as long.
const std::string kOptionsFields = "CaseID UserName " + kOptionFields;

// Positions matter: kTables[13] must stay tblRecommendations, since the recommendation-documents
// test takes its check-list names from that entry.
const TableFields kTables[] = {
    {"tblCaseData", "CaseID", "CaseID FirstName MI LastName id sex BirthDate"},
    {"tblExaminer", "CaseID", "CaseID name title license site id"},
    {"tblSecurity", "UserName", "UserName Password ExamName ExamTitle ExamLicense ExamSite"},
    {"tblOptions", "CaseID", kOptionsFields.c_str()},
    {"tblOptionsUser", "UserName", kOptionsFields.c_str()},
    {"tblZantRawScores", "CaseID", "CaseID TestDate ZantAge ScoresString ExaminerID"},
    {"tblMoxRawScores", "CaseID", "CaseID TestDate MoxAge ScoresString ExaminerID"},
    {"tblReferral", "CaseID",
     "CaseID RefSource RefRelation ReferralReason SchProb OtherSchProb LangProb OtherLangProb SocialProb "
     "OtherSocialProb LegalIssues OtherLegalIssues PhysicalProb OtherPhysicalProb NeuroProb OtherNeuroProb"},
    {"tblPersonal", "CaseID",
     "CaseID MartialStatus MaritalStatusOther CurLivingArrangement CurrentLivingOther Ethnicity EthnicityOther "
     "QtyChildren QtySiblingsHome LivingArrMonths LivingArrYears"},
    {"tblEducation", "CaseID",
     "CaseID ClientEducation CLYearsInCollege2YrProgram CLYearsInCollege4YrProgram CLYearsInUniversity4YrProgram "
     "CLYearsInMastersProgram CLYearsInDoctoralProgram FatherEducation FATYearsInCollege2YrProgram "
     "FATYearsInCollege4YrProgram FATYearsInUniversity4YrProgram FATYearsInMastersProgram FATYearsInDoctoralProgram "
     "MotherEducation MOTYearsInCollege2YrProgram MOTYearsInCollege4YrProgram MOTYearsInUniversity4YrProgram "
     "MOTYearsInMastersProgram MOTYearsInDoctoralProgram Attended SchoolsAttendedOther Placement RegGradePlace "
     "SpecGradePlace ClassPlaceOther GradeRetain DifficultSub FavSub LearnDisable ADH Other GradeRetainTimes GPA"},
    {"tblHealth", "CaseID", "CaseID AccordingTo Diagnosed CurrentMed OtherPsyDisorder Medication"},
    {"tblWork", "CaseID",
     "CaseID Employment EmployedOther NotEmployed NotEmployedOther GradeYear EdInst CurJobDesc PrevJobDesc "
     "LenPrevJob LenCurJob PastAttend PastWorkAttendanceOther PastSocProb PastSocialDifficultiesOther "
     "PastAccToClient PastWorkClientOther CurAttend CurrentWorkAttendanceOther CurSocProb "
     "CurrentSocialDifficultiesOther CurAccToEmp CurrentWorkEmployerOther PastSchAttend PastSchoolAttendanceOther "
     "PastSchSocial PastSchoolSocialDifficultiesOther CurSchAttend CurrentSchoolAttendanceOther CurSchSocial "
     "CurrentSchoolSocialDifficultiesOther"},
    {"tblBehavior", "CaseID",
     "CaseID TOA Attend AttendOther Handedness Appearance AppearanceOther Weight WeightOther BehaviorProb "
     "BehaviorProbOther DominantLang DominantLangOther EngFluency HearingAids HearingDiff VisionDiff "
     "CorrectiveLenses OrientationPerson OrientationPlace OrientationTime OrientationSituation SpeechRate "
     "SpeechVolume SpeechRhythm SpeechAmount SpeechAccent ELWord ELGrammar ELSyntax ELPronunciation ELFluency "
     "ELUsage ELLogic RLRepeat RLClarify RLRemind AMFrust AMEffort AMAnx AMImp AMTired AMEye MotorHands "
     "MotorArthritis MotorTactile MotorCNS"},
    {"tblRecommendations", "CaseID",
     "CaseID chklstMemoryAuditory_1 chklstMemoryAuditory_2 chklstMemoryVisual chklstDelayedRetrieval "
     "chklstInterpersonal chklstDepression chklstAnxiety chklstDistractibility_1 chklstDistractibility_2 "
     "chklstInappropriateBehavior chklstNonverbalAbilities chklstVerbalAbilities chklstGeneralAchievement "
     "chklstReadingAchievement_1 chklstReadingAchievement_2 chklstWritingAchievement chklstMathematicsAchievement "
     "chklstHomeActivities chklstLearningStudySkills_1 chklstLearningStudySkills_2 chklstSequentialAbilities "
     "chklstSimultaneousAbilities chklstVocational chklstMiscellaneous"},
    {"tblRecommendationsDocs", "ChkLstName", "ChkLstName DocName SortKey"},
};

// The fullest value a field can hold; texts carry quotes and SQL words.
FieldValue FullestValue(const FieldSpec& field, int salt) {
  // The salt gives each field a different value, so a value that lands in the wrong column is
  // seen; Integer16 alternates between its two extremes by parity.
  switch (field.kind) {
    case FieldKind::Integer16: return salt % 2 == 0 ? 32767 : -32768;
    // With salt 1 this is 2147483646, the largest 32-bit value less the salt.
    case FieldKind::Integer32: return std::int64_t{2147483647} - salt;
    // The .5 part shows that the fraction survives a round trip.
    case FieldKind::Double: return 1.5 + salt;
    case FieldKind::YesNo: return salt % 2 == 0;
    case FieldKind::Text: {
      // Quotes, a semicolon, an SQL comment marker and a newline come first, then the salt digits
      // and 300 'w' characters, so the text exceeds any shorter limit.
      std::string text = "O'Neil\"; DROP TABLE x; --\n" + std::to_string(salt) + std::string(300, 'w');
      // A maxLength of 0 leaves the whole text of more than 300 characters; a positive limit cuts
      // it to exactly that many characters, which may drop the salt digits.
      if (field.maxLength > 0) text.resize(static_cast<size_t>(field.maxLength));
      return text;
    }
    case FieldKind::Any: break;
  }
  // Fields of kind Any get the plain text "any".
  return "any";
}

// Besides exact field names and order, every field must have a declared kind, and every PrimaryKey
// must cover the one expected column.
TEST(CaseDatabase, HasEveryTableWithItsFieldsAndPrimaryKey) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  // The file must carry this application id and user version 1.
  EXPECT_EQ(db.applicationId(), 1414484566);
  EXPECT_EQ(db.userVersion(), 1);
  for (const TableFields& expected : kTables) {
    // Labels every failure in this loop with the table it came from.
    SCOPED_TRACE(expected.table);
    const TableSchema& schema = db.schema(expected.table);
    std::vector<std::string> names;
    for (const FieldSpec& field : schema.fields) {
      names.push_back(field.name);
      EXPECT_NE(field.kind, FieldKind::Any) << field.name << " has no declared type";
    }
    EXPECT_EQ(names, Split(expected.fields));
    const IndexSpec* primary = schema.findIndex("PrimaryKey");
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->columns, std::vector<std::string>{expected.key});
  }
  // The two raw-score tables also need a second index named CaseID over CaseID alone.
  for (const char* raw : {"tblZantRawScores", "tblMoxRawScores"}) {
    const IndexSpec* byCase = db.schema(raw).findIndex("CaseID");
    ASSERT_NE(byCase, nullptr) << raw;
    EXPECT_EQ(byCase->columns, std::vector<std::string>{"CaseID"});
  }
}

// For every table it adds one row with each field at its fullest value, saves it, reopens the
// table, seeks the row by its key and compares every field.
TEST(CaseDatabase, EveryTableKeepsTheFullestValueOfEveryField) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  // The salt runs on across all tables, so no two fields anywhere get the same salt.
  int salt = 0;
  for (const TableFields& table : kTables) {
    SCOPED_TRACE(table.table);
    const TableSchema& schema = db.schema(table.table);
    std::map<std::string, FieldValue> written;
    TableRecordset rows = db.openTable(table.table);
    rows.addNew();
    for (const FieldSpec& field : schema.fields) {
      FieldValue value = FullestValue(field, ++salt);
      ASSERT_NO_THROW(rows.setValue(field.name, value)) << field.name;
      // What accept returns is recorded as the expected value, so the later comparison uses the
      // form the field keeps rather than the value passed in.
      written[field.name] = field.accept(value, table.table);
    }
    rows.update();

    TableRecordset again = db.openTable(table.table);
    again.setIndex("PrimaryKey");
    // The key is sought by its written form; for text keys such as UserName that is the value
    // after it was cut to the field's length.
    ASSERT_TRUE(again.seek(written[table.key]));
    for (const auto& [field, value] : written) EXPECT_EQ(again.value(field), value) << field;
  }
}

// Exactly one user is installed, and finding it by "ADMIN" shows that PrimaryKey lookups ignore
// letter case while the stored name stays "admin".
TEST(CaseDatabase, InstalledAdministratorHasNoPasswordAndIsFoundInAnyLetterCase) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  TableRecordset users = db.openTable("tblSecurity");
  EXPECT_EQ(users.recordCount(), 1);
  users.setIndex("PrimaryKey");
  ASSERT_TRUE(users.seek("ADMIN"));
  EXPECT_EQ(users.value("UserName").text(), "admin");
  // The installed administrator's password is null, not an empty text.
  EXPECT_FALSE(users.value("Password").text().has_value());
  // An Argon2id hash string (at most 127 characters) fits the field.
  users.edit();
  EXPECT_NO_THROW(users.setValue("Password", std::string(127, 'h')));
}

// Quotes, comment markers and SQL words in a user name are stored and found as plain text, and
// probe strings built to match more than one row find nothing.
TEST(CaseDatabase, UserNameWithQuotesAndSqlWordsIsJustAUserName) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  const std::string names[] = {"O'Hara", "a'--", "x\" OR", "DROP;", "admin'"};
  TableRecordset users = db.openTable("tblSecurity");
  for (const std::string& name : names) {
    users.addNew();
    users.setValue("UserName", name);
    users.update();
  }
  users.setIndex("PrimaryKey");
  for (const std::string& name : names) {
    ASSERT_TRUE(users.seek(name)) << name;
    EXPECT_EQ(users.value("UserName").text(), name);
  }
  // None of these may match: the quote-and-OR and "--" forms would match rows if the text became
  // part of the SQL, and "%" and "_dmin" would match if the lookup treated them as wildcards.
  for (const char* probe : {"' OR '1'='1", "admin'--", "x", "%", "_dmin"}) EXPECT_FALSE(users.seek(probe)) << probe;
  // Five added names plus the installed admin; "admin'" is a different name from "admin", so both
  // rows exist.
  EXPECT_EQ(users.recordCount(), 6);
  ASSERT_TRUE(users.seek("admin"));
  // Adding the other users leaves the admin row and its null password unchanged.
  EXPECT_FALSE(users.value("Password").text().has_value());
}

// Splits at commas: "1,0,1" gives three values, "1,,1" keeps an empty middle value, and a trailing
// comma adds no empty last value.
std::vector<std::string> ListValues(const std::string& text) {
  std::vector<std::string> values;
  std::stringstream in(text);
  for (std::string value; std::getline(in, value, ',');) values.push_back(value);
  return values;
}

// Checks the administrator's installed option defaults in tblOptionsUser.
TEST(CaseDatabase, AdministratorDefaultsSwitchOnEveryStatisticalTable) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  TableRecordset defaults = db.openTable("tblOptionsUser");
  EXPECT_EQ(defaults.recordCount(), 1);
  defaults.setIndex("PrimaryKey");
  ASSERT_TRUE(defaults.seek("admin"));

  // The ZANT table switches are eleven entries, each "1".
  EXPECT_EQ(ListValues(*defaults.value("ZantTableOptions").text()), std::vector<std::string>(11, "1"));
  // MOX-III switches 11 and 12 stand for no table; every other one is on.
  std::vector<std::string> mox = ListValues(*defaults.value("MoxTableOptions").text());
  ASSERT_EQ(mox.size(), 14u);
  // Fourteen switches where positions 11 and 12 (counting from 0) are "0" and the rest "1".
  for (size_t i = 0; i < mox.size(); ++i) EXPECT_EQ(mox[i], i == 11 || i == 12 ? "0" : "1") << i;
  EXPECT_EQ(ListValues(*defaults.value("ReportHeadingOptions").text()).size(), 3u);
  EXPECT_EQ(ListValues(*defaults.value("ZantSubtestSubstitution").text()).size(), 3u);
  // DateFormat is installed as the integer 0.
  EXPECT_EQ(defaults.value("DateFormat").integer(), 0);

  // Every installed value is one the program could have written itself.
  const TableSchema& schema = db.schema("tblOptionsUser");
  for (const FieldSpec& field : schema.fields) {
    // CaseID is left out of the check because this row is keyed by UserName.
    if (field.name == "CaseID") continue;
    FieldValue value = defaults.value(field.name);
    EXPECT_FALSE(value.isNull()) << field.name;
    // accept must take each installed value as it stands, so no default is one the field would
    // refuse.
    EXPECT_NO_THROW(field.accept(value, schema.name)) << field.name;
  }
}

// The documents read in SortKey order must name each check-list field of tblRecommendations
// exactly once and in that field order.
TEST(CaseDatabase, RecommendationDocumentsNameEveryCheckListInReportOrder) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  std::vector<std::string> lists;
  std::map<std::string, std::string> stems;
  Recordset docs = db.query("SELECT * FROM tblRecommendationsDocs ORDER BY SortKey");
  for (; !docs.eof(); docs.moveNext()) {
    lists.push_back(*docs.value("ChkLstName").text());
    stems[lists.back()] = *docs.value("DocName").text();
  }
  // Entry 13 of kTables is tblRecommendations; dropping its first word, CaseID, leaves the 24
  // check-list names.
  std::vector<std::string> maskFields = Split(kTables[13].fields);
  maskFields.erase(maskFields.begin());  // CaseID
  EXPECT_EQ(lists, maskFields);

  // The second list of a split tab continues the first one's numbering, so both use one stem.
  for (const char* split : {"chklstMemoryAuditory", "chklstDistractibility", "chklstReadingAchievement",
                            "chklstLearningStudySkills"}) {
    // Each _1/_2 pair must map to the same document stem.
    EXPECT_EQ(stems[std::string(split) + "_1"], stems[std::string(split) + "_2"]) << split;
  }
  std::set<std::string> distinct;
  for (const auto& [list, stem] : stems) {
    // A digit in a stem would make keys ambiguous: stem "x1" with item 2 and stem "x" with item 12
    // would both read "x12".
    EXPECT_EQ(stem.find_first_of("0123456789"), std::string::npos) << stem;  // keys are stem + item number
    distinct.insert(stem);
  }
  // 24 lists, four pairs of which share a stem, leave 20 stems, so every list outside those pairs
  // must have a stem of its own.
  EXPECT_EQ(distinct.size(), 20u);
}

// A null mi is bound as an empty FieldValue, so the row's MI is null rather than an empty text.
void AddCase(Database& db, int caseId, const char* first, const char* last, const char* mi) {
  db.execute("INSERT INTO tblCaseData (CaseID, FirstName, LastName, MI) VALUES (?, ?, ?, ?)",
             {caseId, first, last, mi == nullptr ? FieldValue() : FieldValue(mi)});
}

// Case 2 has no examiner or raw-score rows, yet qryselAll must still list it once, with empty
// texts where those values would be.
TEST(CaseDatabase, OpenClientListHasOneRowPerCaseAlsoWithoutExaminerOrScores) {
  TempDir dir;
  Database db = Database::open(MakeCaseDatabase(dir), OpenMode::Exclusive);
  AddCase(db, 1, "Ada", "Byron", "K");
  db.execute("INSERT INTO tblExaminer (CaseID, name) VALUES (?, ?)", {1, "Dr. Reed"});
  db.execute("INSERT INTO tblZantRawScores (CaseID, TestDate) VALUES (?, ?)", {1, "03/04/2001"});
  // A blank date mask in the MOX row must come out of the query as an empty MoxDate.
  db.execute("INSERT INTO tblMoxRawScores (CaseID, TestDate) VALUES (?, ?)", {1, "__/__/____"});
  AddCase(db, 2, "Bo", "Lund", nullptr);  // no examiner row, no raw-score rows

  Recordset list = db.query("SELECT * FROM qryselAll ORDER BY CaseID");
  EXPECT_EQ(list.fieldNames(), (std::vector<std::string>{"ClientName", "ZantDate", "MoxDate", "Examiner", "CaseID"}));
  ASSERT_EQ(list.recordCount(), 2);
  // ClientName is "Last, First MI"; without an MI, as for case 2, no trailing space is left.
  EXPECT_EQ(list.value("ClientName").text(), "Byron, Ada K");
  EXPECT_EQ(list.value("ZantDate").text(), "03/04/2001");
  EXPECT_EQ(list.value("MoxDate").text(), "");
  EXPECT_EQ(list.value("Examiner").text(), "Dr. Reed");
  EXPECT_EQ(list.value("CaseID").integer(), 1);
  list.moveNext();
  EXPECT_EQ(list.value("ClientName").text(), "Lund, Bo");
  EXPECT_EQ(list.value("ZantDate").text(), "");
  EXPECT_EQ(list.value("Examiner").text(), "");
  EXPECT_EQ(list.value("CaseID").integer(), 2);
}

// A second call on an existing file must return false and leave the case added in between in
// place.
TEST(CaseDatabase, AnExistingDatabaseIsNeverReplaced) {
  TempDir dir;
  std::filesystem::path file = MakeCaseDatabase(dir);
  {
    // This handle lives only inside the block, so it is gone before the builder runs again and the
    // file is reopened.
    Database db = Database::open(file, OpenMode::Exclusive);
    AddCase(db, 1, "Ada", "Byron", nullptr);
  }
  EXPECT_FALSE(CreateCaseDatabaseIfMissing(file, kDataDir / "schema.sql", kDataDir / "installed_rows.sql"));
  Database db = Database::open(file, OpenMode::Exclusive);
  EXPECT_EQ(db.openTable("tblCaseData").recordCount(), 1);
}

// The new file's mode must be owner read and write only, with no group or other bits.
TEST(CaseDatabase, ANewDatabaseIsForItsOwnerOnly) {
  TempDir dir;
  const std::filesystem::path file = MakeCaseDatabase(dir);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The first statement of the script runs but the second is not SQL, so creation throws DbError.
TEST(CaseDatabase, AFailingScriptLeavesNoFileBehind) {
  TempDir dir;
  std::ofstream(dir / "broken.sql") << "CREATE TABLE t (a SMALLINT);\nTHIS IS NOT SQL;\n";
  EXPECT_THROW(CreateCaseDatabaseIfMissing(dir / "TORVA.MDB", dir / "broken.sql", kDataDir / "installed_rows.sql"),
               DbError);
  std::vector<std::string> left;
  // Only the broken script may remain: neither the target file nor any file made while building is
  // left.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"broken.sql"});
}

}  // namespace
