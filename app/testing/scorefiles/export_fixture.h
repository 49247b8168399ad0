/*
 * Lays stored cases into the case database as rows of the case, examiner, ZANT-III, MOX-III and
 * options tables, and pushes the same inputs straight into the scoring library, so an export test
 * can compare both. SetUp loads both norm sets and the current user's stored options, which become
 * userDefaults. Each case's options are those defaults with only the date format and ability
 * changed. The store method and pushIntoLibrary both draw on optionsOf and the same StoredCase, so
 * the database and the library see the same options.
 */
#pragma once

#include <QDate>
#include <QStringList>

#include <optional>

#include "case_date_text.h"
#include "date_formats.h"
#include "library/scoring_library.h"
#include "options/option_set.h"
#include "options/options_store.h"
#include "options/scoring_option_push.h"
#include "program/file_dialogs.h"
#include "scorefiles/export_query.h"
#include "scores/scores_string.h"
#include "scripted_file_chooser.h"
#include "testing/program_fixture.h"

// A stored case as the export tests lay it into the case database.
struct StoredCase {
  int caseId;
  QString first;
  QString middle;
  QString last;
  QString id;
  QString sex;
  std::optional<QString> examiner;  // none: no examiner row
  // Date format index used for every date written for the case and for its options row.
  int dateFormat = 0;
  int ability = 2;  // MOX-III option 4
  QDate birth;
  // False leaves out the ZANT-III raw-score row altogether, and moxRow and optionRow do the same
  // for theirs.
  bool zantRow = true;
  std::optional<QDate> zantTest;  // none: the empty date mask
  QStringList zantScores;         // 21 slots; empty: every slot "-1"
  bool moxRow = true;
  std::optional<QDate> moxTest;
  QStringList moxScores;  // 53 slots
  bool optionRow = true;
};

// Raw scores of every slot.
inline QStringList FullZantScores() {
  // 21 values, one per ZANT-III slot including slot 20.
  return QString("18,45,77,10,5,90,22,40,15,17,9,7,20,12,21,30,11,30,6,5,16").split(',');
}
// 53 values, one per MOX-III detail score.
inline QStringList FullMoxScores() {
  return QString(
             "12,14,4,15,5,16,5,36,4,5,6,7,40,6,8,9,10,5,8,11,9,8,25,10,8,13,4,14,5,22,35,6,20,38,8,20,40,6,"
             "7,7,12,20,20,6,6,10,18,18,10,10,18,34,30")
      .split(',');
}

// A case database with stored cases, the scoring library with both norm sets, a scripted
// prompter and file chooser.
class ExportFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Static, so the norms load once per process and later tests reuse both the result and the
    // loaded norms.
    static const bool normsLoaded = K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/") == K32_NORMS_LOADED &&
                                    K32(LoadMoxDataFiles)(TORVA_BIN_DIR "/moxdata/") == K32_NORMS_LOADED;
    ASSERT_TRUE(normsLoaded);
    // File dialogs go to the scripted chooser until TearDown takes it out again.
    InstallFileDialogs(&chooser);
    // Reads the options stored for the current user under the new-case id; every stored case's
    // options start from these.
    OptionsContext user{db(), kNewCaseId, gUserName, false, prompter};
    ASSERT_TRUE(DBLoadOptions(user, userDefaults));
    gOptions = userDefaults;
  }
  void TearDown() override {
    InstallFileDialogs(nullptr);
    ProgramFixture::TearDown();
  }

  // An empty date is written as the empty mask of the same format.
  static QString DateText(const std::optional<QDate>& date, int format) {
    return date ? CaseDateText(*date, format) : DateMask(format);
  }

  OptionSet optionsOf(const StoredCase& c) const {
    OptionSet options = userDefaults;
    options.dateFormat = static_cast<std::int16_t>(c.dateFormat);
    options.zantAbilityIndex = static_cast<std::int16_t>(c.ability);
    return options;
  }

  void store(const StoredCase& c) {
    auto text = [](const QString& t) { return FieldValue(t.toStdString()); };
    db().execute("INSERT INTO tblCaseData (CaseID, FirstName, MI, LastName, id, sex, BirthDate) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {c.caseId, text(c.first), text(c.middle), text(c.last), text(c.id), text(c.sex),
                  text(DateText(c.birth, c.dateFormat))});
    if (c.examiner) {
      db().execute("INSERT INTO tblExaminer (CaseID, name) VALUES (?, ?)", {c.caseId, text(*c.examiner)});
    }
    if (c.zantRow) {
      db().execute("INSERT INTO tblZantRawScores (CaseID, TestDate, ScoresString) VALUES (?, ?, ?)",
                   {c.caseId, text(DateText(c.zantTest, c.dateFormat)),
                    text(BuildScoresString(c.zantScores.isEmpty() ? QStringList(21) : c.zantScores))});
    }
    if (c.moxRow) {
      db().execute("INSERT INTO tblMoxRawScores (CaseID, TestDate, ScoresString) VALUES (?, ?, ?)",
                   {c.caseId, text(DateText(c.moxTest, c.dateFormat)),
                    text(BuildScoresString(c.moxScores.isEmpty() ? QStringList(53) : c.moxScores))});
    }
    if (c.optionRow) {
      // The case id is narrowed to 16 bits here, so only ids up to 32767 keep their value.
      OptionsContext context{db(), static_cast<std::int16_t>(c.caseId), gUserName, false, prompter};
      // ASSERT_TRUE in a void method returns from store on failure, after the earlier rows have
      // already been inserted.
      ASSERT_TRUE(DBSaveOptions(context, optionsOf(c)));
    }
  }

  // Feeds the library the case's inputs directly, as the export should.
  void pushIntoLibrary(const StoredCase& c, ExportBattery battery) const {
    // All three resets run first, so nothing from an earlier push or test lingers in the library.
    K32(ResetDemografData)();
    K32(ResetZantData)();
    K32(ResetMoxData)();
    // The case's options go in before any value is set.
    SetDefaultsInDllStruct(optionsOf(c));
    K32(SetCaseFirstName)(ScoringTextArg(c.first).constData());
    K32(SetCaseMiddleInitial)(ScoringTextArg(c.middle).constData());
    K32(SetCaseLastName)(ScoringTextArg(c.last).constData());
    K32(SetCaseID)(ScoringTextArg(c.id).constData());
    // 'F' gives 0; any other sex, empty included, gives 1.
    K32(SetCaseSexValue)(c.sex.startsWith('F') ? 0 : 1);
    // The birth date is always pushed, but test dates only when the case has them.
    setDate(c.birth, K32(SetCaseDateOfBirthYear), K32(SetCaseDateOfBirthMonth), K32(SetCaseDateOfBirthDay));
    if (c.zantTest) {
      setDate(*c.zantTest, K32(SetZantDateOfTestYear), K32(SetZantDateOfTestMonth), K32(SetZantDateOfTestDay));
    }
    // Only slots 0 to 19 are pushed, and fewer if the list is shorter; slot 20 is left to the
    // library.
    for (int slot = 0; slot < 20 && slot < c.zantScores.size(); ++slot) {
      // Each setter must accept its score by returning 1; the first refusal returns from
      // pushIntoLibrary with later slots unset.
      ASSERT_EQ(K32(SetZantRawScore)(slot, ScoringTextArg(c.zantScores[slot]).constData()), 1) << slot;
    }
    // MOX-III data goes in only for a MOX-III export, while ZANT-III data always does.
    if (battery == ExportBattery::Mox) {
      if (c.moxTest) {
        setDate(*c.moxTest, K32(SetMoxDateOfTestYear), K32(SetMoxDateOfTestMonth), K32(SetMoxDateOfTestDay));
      }
      for (int slot = 0; slot < c.moxScores.size(); ++slot) {
        ASSERT_EQ(K32(SetMoxDetailScore)(slot, ScoringTextArg(c.moxScores[slot]).constData()), 1) << slot;
      }
    }
  }

  // Writes plain decimal text in year, month, day order, with no zero padding: 2024-06-03 gives
  // "2024", "6", "3".
  static void setDate(const QDate& date, void (*year)(const char*), void (*month)(const char*),
                      void (*day)(const char*)) {
    year(QByteArray::number(date.year()).constData());
    month(QByteArray::number(date.month()).constData());
    day(QByteArray::number(date.day()).constData());
  }

  // Filled in SetUp from the database.
  OptionSet userDefaults;
  ScriptedFileChooser chooser;
};
