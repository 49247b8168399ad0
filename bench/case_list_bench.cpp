// The open-client list with 31,999 stored clients (the most the case ids
// allow): the dialog read, shown and drawn, and one press of a column button,
// beside its bare query (the list's query as it stands, unsorted), the sort
// of its rows in memory and, for comparison, the same rows sorted by SQLite.
// Goal: the dialog opened and drawn in at most 1.5 times the bare query;
// `x_bare_query` says how many times it took.
// `rss_kept_MiB` is what the process holds more after the dialogs closed than
// before the first one opened (after the queries ran).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "case_database_builder.h"
#include "cases/case_list_sort.h"
#include "cases/open_case_dialog.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scripted_prompter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClients = 31999;

const char* const kLastNames[] = {"Okafor", "Lopez", "Nguyen", "Schmidt", "Brook", "Diaz", "Kowalski", "Haddad",
                                  "Moreau", "Ivanova", "O'Neil", "Tanaka", "Silva", "Kaya", "Lindqvist", "Mbeki"};
const char* const kFirstNames[] = {"Maria", "Ann", "Eli", "Tomas", "Aiko", "Ruth", "Samir", "Lena", "Jon"};
const char* const kExaminers[] = {"R. Diaz", "Dr. Ann Brook", "K. Mensah", "P. Laine", ""};

// The date of testing of client `id`, or the empty date mask for some.
std::string TestDate(int id, int offset) {
  if ((id + offset) % 11 == 0) return "__/__/____";
  return QStringLiteral("%1/%2/%3")
      .arg((id + offset) % 12 + 1, 2, 10, QLatin1Char('0'))
      .arg((id * 7 + offset) % 28 + 1, 2, 10, QLatin1Char('0'))
      .arg(2015 + id % 10)
      .toStdString();
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Setup {
  Setup() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    InstallMessages(&prompter);
    folder = fs::temp_directory_path() / "torva-case-list-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "TORVA.MDB";
    CreateCaseDatabaseIfMissing(file, TORVA_SOURCE_DIR "/data/db/schema.sql",
                                TORVA_SOURCE_DIR "/data/db/installed_rows.sql");
    {
      Database db = Database::open(file, OpenMode::Exclusive);
      Transaction transaction(db);
      for (int id = 1; id <= kClients; ++id) {
        const std::string last = std::string(kLastNames[id % 16]) + std::to_string(id % 997);
        db.execute("INSERT INTO tblCaseData (CaseID, FirstName, MI, LastName) VALUES (?, ?, ?, ?)",
                   {id, kFirstNames[id % 9], id % 3 == 0 ? "" : "Q", last});
        db.execute("INSERT INTO tblExaminer (CaseID, name) VALUES (?, ?)", {id, kExaminers[id % 5]});
        db.execute("INSERT INTO tblZantRawScores (CaseID, TestDate) VALUES (?, ?)", {id, TestDate(id, 0)});
        db.execute("INSERT INTO tblMoxRawScores (CaseID, TestDate) VALUES (?, ?)", {id, TestDate(id, 1)});
      }
      transaction.commit();
    }
    gDB.emplace(Database::open(file, OpenMode::Exclusive));
  }
  ~Setup() {
    gDB.reset();
    fs::remove_all(folder);
  }

  std::unique_ptr<QApplication> app;
  ScriptedPrompter prompter;
  fs::path folder;
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

Recordset BareQuery() { return ReadCaseList(CaseDatabase()); }

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareQuery(benchmark::State& state) {
  TheSetup();
  for (auto _ : state) {
    Recordset rows = BareQuery();
    if (rows.recordCount() != kClients) state.SkipWithError("the fixture has another number of clients");
    benchmark::DoNotOptimize(rows);
  }
}

// The rows sorted by name in memory, as the dialog opens them.
void BM_SortInMemory(benchmark::State& state) {
  TheSetup();
  const Recordset rows = BareQuery();
  for (auto _ : state) benchmark::DoNotOptimize(SortedCaseRows(rows, 0, Qt::AscendingOrder));
}

// The same order asked of SQLite: its sorter costs about as much as the query.
void BM_SqliteSortedQuery(benchmark::State& state) {
  TheSetup();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CaseDatabase().query(
        "SELECT ClientName, ZantDate, MoxDate, Examiner, CaseID FROM qryselAll "
        "ORDER BY ClientName, ZantDate, MoxDate, Examiner, CAST(CaseID AS TEXT)"));
  }
}

// Read, shown, its visible rows drawn, closed and gone. Each opening is
// timed beside a bare query run just before it, so that both meet the same
// load of the machine; the ratio takes the fastest of each, the runs least
// disturbed by other work.
void BM_OpenList(benchmark::State& state) {
  TheSetup();
  benchmark::DoNotOptimize(BareQuery());  // the heap grown for one result before memory is measured
  const double rssBefore = ResidentMiB();
  double fastestQuery = 1e9;
  double fastestOpening = 1e9;
  for (auto _ : state) {
    state.PauseTiming();
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(BareQuery());
    fastestQuery = std::min(fastestQuery, Seconds(start));
    state.ResumeTiming();
    start = std::chrono::steady_clock::now();
    {
      OpenCaseDialog dialog;
      dialog.show();
      benchmark::DoNotOptimize(dialog.grab());
      if (dialog.flex->model()->rowCount() != kClients) state.SkipWithError("not every client is listed");
      dialog.reject();
    }
    fastestOpening = std::min(fastestOpening, Seconds(start));
  }
  state.counters["x_bare_query"] = fastestOpening / fastestQuery;
  state.counters["rss_kept_MiB"] = ResidentMiB() - rssBefore;
}

// One column button on an open list: its rows in the new order, drawn.
void BM_SortPress(benchmark::State& state) {
  TheSetup();
  OpenCaseDialog dialog;
  dialog.show();
  int column = 0;
  for (auto _ : state) {
    dialog.pressSortButton(column);
    benchmark::DoNotOptimize(dialog.grab());
    column = (column + 1) % 4;
  }
}

BENCHMARK(BM_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSortedQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPress)->Unit(benchmark::kMillisecond);

}  // namespace
