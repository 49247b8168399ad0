/*
 * Reads the eight directional base rates of the MOX-III index differences into the narrative state
 * from the SQLite base-rate database, and returns an error message for the report when any rate
 * could not be read. ReadMoxBaseRates first sets every target to -1. It then checks the file,
 * opens it read-only and checks the layout; if any of these steps fails, all eight rates are
 * reported as unread. Otherwise each entry of kReads picks its table, derives a row from the
 * rounded difference of its two indexes and reads its column through GetMoxBaseRate. A rate that
 * fails stays -1 and adds its fault once to a single message, while full success returns an empty
 * string.
 */
#include "mox_base_rates.h"

#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>
#include <vector>

#include "database.h"
#include "db_error.h"
#include "mox_base_rate_layout.h"
#include "replacement_file.h"

namespace {

using S = MoxNarrativeState;

// One base rate of the state: where it goes, which table, and the pair whose
// difference (first minus second) picks the row.
struct BaseRateRead {
  // `target` receives the rate, or -1. `first` and `second` are the index scores whose difference
  // picks the row.
  int S::*target;
  const BaseRateTable& table;
  const BaseRatePair& pair;
  double S::*first;
  double S::*second;
};

constexpr const BaseRatePair& kAIVI = kBaseRatePairs[0];
constexpr const BaseRatePair& kADVD = kBaseRatePairs[1];
constexpr const BaseRatePair& kARDVD = kBaseRatePairs[2];
constexpr const BaseRatePair& kADARD = kBaseRatePairs[3];

// Each pair is read twice with the same first-minus-second difference: once from the table where
// the first index is higher and once from the table where it is lower. With AI at 110 and VI at
// 98, the difference 12 selects row R12. That row is read from column AI_GT_VI for BaseRateAIgtVI
// and from AI_LT_VI for BaseRateVIgtAI.
const BaseRateRead kReads[] = {
    {&S::BaseRateAIgtVI, kFirstIndexHigher, kAIVI, &S::AI, &S::VI},
    {&S::BaseRateVIgtAI, kFirstIndexLower, kAIVI, &S::AI, &S::VI},
    {&S::BaseRateADgtVD, kFirstIndexHigher, kADVD, &S::AD, &S::VD},
    {&S::BaseRateVDgtAD, kFirstIndexLower, kADVD, &S::AD, &S::VD},
    {&S::BaseRateARDgtVD, kFirstIndexHigher, kARDVD, &S::ARD, &S::VD},
    {&S::BaseRateVDgtARD, kFirstIndexLower, kARDVD, &S::ARD, &S::VD},
    {&S::BaseRateADgtARD, kFirstIndexHigher, kADARD, &S::AD, &S::ARD},
    {&S::BaseRateARDgtAD, kFirstIndexLower, kADARD, &S::AD, &S::ARD},
};

// What is missing of the tables, their key index and columns, one fault each;
// empty when the layout is whole.
QStringList LayoutFaults(const Database& db) {
  QStringList faults;
  for (const BaseRateTable& table : kBaseRateTables) {
    const QString name = QLatin1String(table.name);
    // A missing table gives one fault and its columns go unchecked. A present table is checked for
    // the key field, the four pair columns and the key index, so one table can give up to six
    // faults.
    if (!db.hasTable(table.name)) {
      faults << QStringLiteral("it has no table %1").arg(name);
      continue;
    }
    const TableSchema& schema = db.schema(table.name);
    std::vector<std::string> columns = {kBaseRateKeyField};
    for (const BaseRatePair& pair : kBaseRatePairs) columns.push_back(BaseRateColumn(pair, table));
    for (const std::string& column : columns) {
      if (schema.fieldIndex(column) < 0) {
        faults << QStringLiteral("the table %1 has no column %2").arg(name, QString::fromStdString(column));
      }
    }
    if (schema.findIndex(kBaseRateKeyIndex) == nullptr) {
      faults << QStringLiteral("the table %1 has no key index %2").arg(name, QLatin1String(kBaseRateKeyIndex));
    }
  }
  return faults;
}

// Why the file cannot be a base-rate database at all, before SQLite is asked:
// it is missing, a folder, empty, or this account cannot read it.
QString FileFault(const std::filesystem::path& file) {
  // The error_code overloads keep status and size from throwing. A status that cannot be read
  // counts as a file that does not exist, and a file is called empty only when its size was
  // actually read.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return QStringLiteral("the file does not exist");
  if (std::filesystem::is_directory(status)) return QStringLiteral("it is a folder, not a file");
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, error) == 0 && !error) {
    return QStringLiteral("the file is empty");
  }
  // Opening the file read-only shows whether this account can read it before SQLite is involved.
  // O_NONBLOCK keeps the open from waiting on a special file, and the descriptor is closed at
  // once.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return QStringLiteral("the file cannot be read: ") + SystemReason(errno);
  ::close(fd);
  return {};
}

QString UnreadMessage(const std::filesystem::path& database, int unread, const QStringList& faults) {
  const QString file = QString::fromStdString(database.string());
  // One unread rate takes the singular wording. In both forms the faults are joined with
  // semicolons.
  if (unread == 1) {
    return QStringLiteral("Error: 1 base rate could not be read from the base-rate database %1: %2. "
                          "Where the report would give it, it says that it is not available.")
        .arg(file, faults.join(QStringLiteral("; ")));
  }
  return QStringLiteral("Error: %1 base rates could not be read from the base-rate database %2: %3. "
                        "Where the report would give them, it says that they are not available.")
      .arg(QString::number(unread), file, faults.join(QStringLiteral("; ")));
}

}  // namespace

// The fault pointer must not be null. It is written only on failure, so callers pass an empty
// string and test it afterwards. Every failure returns -1, the value the state keeps for a rate
// that is not available.
int GetMoxBaseRate(TableRecordset& table, int difference, const std::string& column, QString* fault) {
  const QString key = QString::fromStdString(BaseRateKey(difference));
  const QString name = QString::fromStdString(table.tableName());
  try {
    // The row key comes from BaseRateKey: a difference of -52 seeks R40, and 7 seeks R7.
    if (!table.seek(FieldValue(key.toStdString()))) {
      *fault = QStringLiteral("the table %1 has no row %2").arg(name, key);
      return -1;
    }
    const FieldValue value = table.value(column);
    if (value.isNull()) {
      *fault = QStringLiteral("the row %1 of %2 has no value in %3").arg(key, name, QString::fromStdString(column));
      return -1;
    }
    if (!value.isInteger()) {
      *fault = QStringLiteral("the row %1 of %2 holds \"%3\" in %4, not a whole number")
                   .arg(key, name, QString::fromStdString(value.text().value_or("")), QString::fromStdString(column));
      return -1;
    }
    const std::int64_t rate = *value.integer();
    // Only whole numbers from 0 to 100 pass. The first arg() fills %1 to %4 and the second fills
    // %5 with the limit.
    if (rate < 0 || rate > kLargestBaseRate) {
      *fault = QStringLiteral("the row %1 of %2 holds %3 in %4, not a percentage from 0 to %5")
                   .arg(key, name, QString::number(rate), QString::fromStdString(column))
                   .arg(kLargestBaseRate);
      return -1;
    }
    return static_cast<int>(rate);
  } catch (const std::exception& error) {
    *fault = QString::fromStdString(error.what());
    return -1;
  }
}

QString ReadMoxBaseRates(const std::filesystem::path& database, MoxNarrativeState& state) {
  // Resetting first means every early return below leaves all eight rates at -1.
  for (const BaseRateRead& read : kReads) state.*read.target = -1;
  constexpr int kAll = static_cast<int>(std::size(kReads));
  if (const QString fault = FileFault(database); !fault.isEmpty()) return UnreadMessage(database, kAll, {fault});
  // The optional holds a database only once Database::open has succeeded. A DbError from the open
  // means the file is not a usable SQLite database.
  std::optional<Database> db;
  try {
    db.emplace(Database::open(database, OpenMode::ReadOnly));
  } catch (const DbError&) {
    return UnreadMessage(database, kAll, {QStringLiteral("the file is damaged or is not an SQLite database")});
  }
  // Layout faults fail every rate, since any read could hit the missing part.
  if (const QStringList faults = LayoutFaults(*db); !faults.isEmpty()) return UnreadMessage(database, kAll, faults);
  int unread = 0;
  QStringList faults;  // each once: two base rates may miss the same row
  try {
    // Both tables are opened and set to the key index before any seek. An exception from these
    // steps lands in the catch below.
    TableRecordset higher = db->openTable(kFirstIndexHigher.name);
    TableRecordset lower = db->openTable(kFirstIndexLower.name);
    higher.setIndex(kBaseRateKeyIndex);
    lower.setIndex(kBaseRateKeyIndex);
    for (const BaseRateRead& read : kReads) {
      // The table is chosen by address, so only a read that refers to kFirstIndexHigher itself
      // uses the higher table; every other read uses the lower one.
      TableRecordset& table = &read.table == &kFirstIndexHigher ? higher : lower;
      // std::lround rounds halves away from zero. AI at 100.5 against VI at 88 gives 12.5, which
      // rounds to row R13; a difference of -12.5 gives -13, also R13.
      const int difference = static_cast<int>(std::lround(state.*read.first - state.*read.second));
      QString fault;
      state.*read.target = GetMoxBaseRate(table, difference, BaseRateColumn(read.pair, read.table), &fault);
      if (fault.isEmpty()) continue;
      ++unread;
      if (!faults.contains(fault)) faults << fault;
    }
  } catch (const std::exception& error) {
    // An exception after some rates were read resets all eight, so the state never mixes read
    // rates with a failed pass, and the message counts all eight as unread.
    for (const BaseRateRead& read : kReads) state.*read.target = -1;
    return UnreadMessage(database, kAll, {QString::fromStdString(error.what())});
  }
  // The message counts only the rates that failed, each with its distinct faults.
  return unread == 0 ? QString() : UnreadMessage(database, unread, faults);
}
