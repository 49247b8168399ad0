// Both score export files (ZANT3.DAT and MOX3.DAT) from a case database of
// 1,000, 5,000 and 10,000 complete synthetic cases, through the program's
// export: each case read with its options, pushed into the scoring library
// and scored, and the open case put back. Baseline in the same run: the same
// cases pushed and written by the library's own one-line exports.
// Goal: both files for 10,000 cases in 5 s or less, growing linearly.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <filesystem>
#include <map>
#include <memory>

#include "case_database_builder.h"
#include "library/scoring_library.h"
#include "options/option_set.h"
#include "options/options_store.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scorefiles/score_export.h"
#include "scores/scores_string.h"
#include "scripted_prompter.h"

namespace {

namespace fs = std::filesystem;

// Each string ends in a comma, so splitting on commas leaves an empty last field; the baseline
// reads only the leading fields it needs.
const char* const kZantScores = "18,45,77,10,5,90,22,40,15,17,9,7,20,12,21,30,11,30,6,5,16,";
const char* const kMoxScores =
    "12,14,4,15,5,16,5,36,4,5,6,7,40,6,8,9,10,5,8,11,9,8,25,10,8,13,4,14,5,22,35,6,20,38,8,20,40,6,"
    "7,7,12,20,20,6,6,10,18,18,10,10,18,34,30,";

// One shared Setup, reached through TheSetup, opens the scoring library and loads both norm
// folders once; any failure aborts the process, since no benchmark could run without them.
struct Setup {
  ScriptedPrompter prompter;
  fs::path folder;
  // An empty path means that case count has not been built yet; each database is built once and
  // reopened on later calls.
  std::map<int, fs::path> databases;  // by case count

  Setup() {
    QString error;
    if (!ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), &error)) std::abort();
    if (K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/") != 0) std::abort();
    if (K32(LoadMoxDataFiles)(TORVA_BIN_DIR "/moxdata/") != 0) std::abort();
    InstallMessages(&prompter);
    gUserName = QStringLiteral("admin");
    folder = fs::temp_directory_path() / "torva-score-export-bench";
    // Removing leftovers first makes CreateCaseDatabaseIfMissing build every database fresh from
    // the schema.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Setup() {
    // The global database is closed before its folder is deleted.
    gDB.reset();
    fs::remove_all(folder);
  }

  // A case database of `count` complete cases, open as the program's.
  void open(int count) {
    // The open database is closed before another is built or opened, as both are opened Exclusive.
    gDB.reset();
    // operator[] inserts an empty path for a new count, which the check below treats as not built.
    fs::path& file = databases[count];
    if (file.empty()) {
      file = folder / ("cases" + std::to_string(count) + ".db");
      CreateCaseDatabaseIfMissing(file, TORVA_SOURCE_DIR "/data/db/schema.sql",
                                  TORVA_SOURCE_DIR "/data/db/installed_rows.sql");
      Database db = Database::open(file, OpenMode::Exclusive);
      Transaction transaction(db);
      // A temporary copy of the admin's option row is stamped with each CaseID and copied into
      // tblOptions, so every case gets the same options.
      db.execute("CREATE TEMP TABLE defaults AS SELECT * FROM tblOptionsUser WHERE UserName = 'admin'");
      for (int id = 1; id <= count; ++id) {
        // Birth dates step by 7 days from 1940-01-01 and wrap at 20000 days: id 1 gives
        // 01/08/1940, and id 2858 gives 6 days past the start.
        const std::string birth = QDate(1940, 1, 1).addDays(id * 7 % 20000).toString("MM/dd/yyyy").toStdString();
        db.execute("INSERT INTO tblCaseData (CaseID, FirstName, MI, LastName, id, sex, BirthDate) "
                   "VALUES (?, 'Client', 'Q', 'Number', ?, ?, ?)",
                   {id, std::to_string(id), id % 2 ? "Female" : "Male", birth});
        db.execute("INSERT INTO tblExaminer (CaseID, name) VALUES (?, 'Dr. Ann Brook')", {id});
        db.execute("UPDATE defaults SET CaseID = ?", {id});
        db.execute("INSERT INTO tblOptions SELECT * FROM defaults");
        db.execute("INSERT INTO tblZantRawScores (CaseID, TestDate, ScoresString) VALUES (?, '03/04/2024', ?)",
                   {id, kZantScores});
        db.execute("INSERT INTO tblMoxRawScores (CaseID, TestDate, ScoresString) VALUES (?, '03/05/2024', ?)",
                   {id, kMoxScores});
      }
      // All inserts share one transaction and are committed together.
      transaction.commit();
    }
    // The built file is reopened as the program's global database, with the options reset to a
    // default OptionSet.
    gDB.emplace(Database::open(file, OpenMode::Exclusive));
    gOptions = OptionSet{};
  }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

void BM_ExportBothFiles(benchmark::State& state) {
  Setup& setup = TheSetup();
  const int count = static_cast<int>(state.range(0));
  setup.open(count);
  const QString zant = QString::fromStdString((setup.folder / "ZANT3.DAT").string());
  const QString mox = QString::fromStdString((setup.folder / "MOX3.DAT").string());
  for (auto _ : state) {
    // If the ZANT export fails, the MOX export is not attempted and the loop ends.
    if (!ExportScoreFile(ExportBattery::Zant, zant) || !ExportScoreFile(ExportBattery::Mox, mox)) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  // Items are cases per iteration, so the rate is cases exported per second.
  state.SetItemsProcessed(state.iterations() * count);
  // Sizes are taken from the files left by the last iteration, in MiB.
  state.counters["file_MiB"] = static_cast<double>(fs::file_size(setup.folder / "MOX3.DAT") +
                                                   fs::file_size(setup.folder / "ZANT3.DAT")) /
                               (1 << 20);
}

// The library's own export of the same cases: each case pushed from fixed
// texts (no database, no options), one line appended per case and file.
void BM_LibraryLineExportBaseline(benchmark::State& state) {
  Setup& setup = TheSetup();
  const int count = static_cast<int>(state.range(0));
  const std::string zant = (setup.folder / "zant_lines.txt").string();
  const std::string mox = (setup.folder / "mox_lines.txt").string();
  const QStringList zantScores = QString(kZantScores).split(',');
  const QStringList moxScores = QString(kMoxScores).split(',');
  for (auto _ : state) {
    // Both files are deleted each iteration because the exports below append with mode "a".
    fs::remove(zant);
    fs::remove(mox);
    for (int id = 1; id <= count; ++id) {
      // The library's state is reset for each case so that no value carries over from the previous
      // one.
      K32(ResetDemografData)();
      K32(ResetZantData)();
      K32(ResetMoxData)();
      K32(SetCaseFirstName)("Client");
      K32(SetCaseID)(std::to_string(id).c_str());
      const QDate birth = QDate(1940, 1, 1).addDays(id * 7 % 20000);
      K32(SetCaseDateOfBirthYear)(QByteArray::number(birth.year()).constData());
      K32(SetCaseDateOfBirthMonth)(QByteArray::number(birth.month()).constData());
      K32(SetCaseDateOfBirthDay)(QByteArray::number(birth.day()).constData());
      K32(SetZantDateOfTestYear)("2024");
      K32(SetZantDateOfTestMonth)("3");
      K32(SetZantDateOfTestDay)("4");
      K32(SetMoxDateOfTestYear)("2024");
      K32(SetMoxDateOfTestMonth)("3");
      K32(SetMoxDateOfTestDay)("5");
      // Only the first 20 ZANT fields and 53 MOX fields are pushed.
      for (int slot = 0; slot < 20; ++slot) K32(SetZantRawScore)(slot, zantScores[slot].toLatin1().constData());
      for (int slot = 0; slot < 53; ++slot) K32(SetMoxDetailScore)(slot, moxScores[slot].toLatin1().constData());
      K32(ExportZantData)(zant.c_str(), "a");
      K32(ExportMoxData)(mox.c_str(), "a");
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// Iterations(1) runs each case count once; setup.open builds the database before the timed loop.
BENCHMARK(BM_ExportBothFiles)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LibraryLineExportBaseline)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
