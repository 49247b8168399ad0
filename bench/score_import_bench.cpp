// The hidden score import of a file of 2,000 and 20,000 ZANT-III lines of the
// scoring library's own data export into an empty case database: every line
// checked and stored as a whole case, in one transaction, as the program runs
// it (with its progress dialog on the offscreen platform). Baseline in the same
// run: the same lines only read and checked, nothing stored.
// Goal: 20,000 lines in 2 s or less.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <memory>

#include "case_database_builder.h"
#include "library/scoring_library.h"
#include "options/options_store.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scorefiles/import_battery.h"
#include "scorefiles/import_check.h"
#include "scorefiles/import_line.h"
#include "scorefiles/import_text.h"
#include "scorefiles/score_import.h"
#include "scripted_prompter.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
  std::unique_ptr<QApplication> app;
  ScriptedPrompter prompter;
  fs::path folder;
  fs::path emptyDatabase;
  QString line;  // one client's line, as the library writes it
  bool ready = false;

  Setup() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    QString error;
    if (!ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), &error) ||
        K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/") != 0) {
      return;
    }
    InstallMessages(&prompter);
    gUserName = QStringLiteral("admin");
    folder = fs::temp_directory_path() / "torva-score-import-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    emptyDatabase = folder / "empty.db";
    CreateCaseDatabaseIfMissing(emptyDatabase, TORVA_SOURCE_DIR "/data/db/schema.sql",
                                TORVA_SOURCE_DIR "/data/db/installed_rows.sql");
    line = libraryLine();
    ready = !line.isEmpty();
  }
  ~Setup() {
    gDB.reset();
    InstallMessages(nullptr);
    fs::remove_all(folder);
  }

  QString libraryLine() const {
    K32(SetCaseFirstName)("Client");
    K32(SetCaseLastName)("Number");
    K32(SetCaseID)("4711");
    K32(SetCaseExaminer)("Dr. Ann Brook");
    K32(SetCaseDateOfBirthYear)("1961");
    K32(SetCaseDateOfBirthMonth)("2");
    K32(SetCaseDateOfBirthDay)("28");
    K32(SetZantDateOfTestYear)("2024");
    K32(SetZantDateOfTestMonth)("6");
    K32(SetZantDateOfTestDay)("3");
    const char* const scores[] = {"18", "45", "77", "", "", "", "22", "40", "15", "17",
                                  "9",  "7",  "20", "12", "21", "30", "11", "30", "6", "5"};
    for (int slot = 0; slot < 20; ++slot) K32(SetZantRawScore)(slot, scores[slot]);
    const std::string file = (folder / "line.txt").string();
    if (K32(ExportZantData)(file.c_str(), "w") != 0) return {};
    QFile in(QString::fromStdString(file));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(in.readAll()).trimmed();
  }

  // A file of `count` lines, each client with a name of its own.
  QString file(int count) const {
    const fs::path path = folder / ("lines" + std::to_string(count) + ".dat");
    if (!fs::exists(path)) {
      std::ofstream out(path, std::ios::binary);
      const QString rest = line.mid(line.indexOf(QLatin1Char(',')));
      for (int i = 1; i <= count; ++i) out << "Client" << i << rest.toLatin1().toStdString() << "\n";
    }
    return QString::fromStdString(path.string());
  }

  // An empty case database, open as the program's.
  void openEmpty() {
    gDB.reset();
    const fs::path file = folder / "cases.db";
    fs::copy_file(emptyDatabase, file, fs::copy_options::overwrite_existing);
    gDB.emplace(Database::open(file, OpenMode::Exclusive));
    gOptions = OptionSet{};
  }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

void BM_ImportZantLines(benchmark::State& state) {
  Setup& setup = TheSetup();
  if (!setup.ready) state.SkipWithError("the library cannot be loaded");
  const int count = static_cast<int>(state.range(0));
  const QString file = setup.file(count);
  for (auto _ : state) {
    state.PauseTiming();
    setup.openEmpty();
    state.ResumeTiming();
    if (!ImportDat(file) || gImportCount != count) {
      state.SkipWithError("the import failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The same lines split and checked, as the import reads them, with nothing stored.
void BM_ReadAndCheckBaseline(benchmark::State& state) {
  Setup& setup = TheSetup();
  if (!setup.ready) state.SkipWithError("the library cannot be loaded");
  const int count = static_cast<int>(state.range(0));
  QFile in(setup.file(count));
  in.open(QIODevice::ReadOnly);
  const QByteArray text = in.readAll();
  QStringList fields;
  for (auto _ : state) {
    for (const QString& line : ReadImportText(text).lines) {
      if (!ReadImportLine(line, kZantImport, 0, &fields).isEmpty()) {
        state.SkipWithError("a line was refused");
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_ImportZantLines)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAndCheckBaseline)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
