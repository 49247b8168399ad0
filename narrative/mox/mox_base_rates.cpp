#include "mox_base_rates.h"

#include <QStringList>

#include <cmath>
#include <exception>

#include "database.h"
#include "db_error.h"
#include "mox_base_rate_layout.h"

namespace {

using S = MoxNarrativeState;

// One base rate of the state: where it goes, which table, and the pair whose
// difference (first minus second) picks the row.
struct BaseRateRead {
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

// Both tables with their key index and columns, or DbError naming the file.
void CheckLayout(const Database& db) {
  for (const BaseRateTable& table : kBaseRateTables) {
    bool sound = db.hasTable(table.name);
    if (sound) {
      const TableSchema& schema = db.schema(table.name);
      sound = schema.findIndex(kBaseRateKeyIndex) != nullptr && schema.fieldIndex(kBaseRateKeyField) >= 0;
      for (const BaseRatePair& pair : kBaseRatePairs)
        sound = sound && schema.fieldIndex(BaseRateColumn(pair, table)) >= 0;
    }
    if (!sound) {
      throw DbError("The base-rate database " + db.file().string() + " is damaged: its table " + table.name +
                    " is missing or incomplete.");
    }
  }
}

}  // namespace

int GetMoxBaseRate(TableRecordset& table, int difference, const std::string& column, QString* fault) {
  const QString key = QString::fromStdString(BaseRateKey(difference));
  const QString name = QString::fromStdString(table.tableName());
  try {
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
    return static_cast<int>(*value.integer());
  } catch (const std::exception& error) {
    *fault = QString::fromStdString(error.what());
    return -1;
  }
}

QString ReadMoxBaseRates(const std::filesystem::path& database, MoxNarrativeState& state) {
  Database db = Database::open(database, OpenMode::ReadOnly);
  CheckLayout(db);
  TableRecordset higher = db.openTable(kFirstIndexHigher.name);
  TableRecordset lower = db.openTable(kFirstIndexLower.name);
  higher.setIndex(kBaseRateKeyIndex);
  lower.setIndex(kBaseRateKeyIndex);
  int unread = 0;
  QStringList faults;  // each once: two base rates may miss the same row
  for (const BaseRateRead& read : kReads) {
    TableRecordset& table = &read.table == &kFirstIndexHigher ? higher : lower;
    const int difference = static_cast<int>(std::lround(state.*read.first - state.*read.second));
    QString fault;
    state.*read.target = GetMoxBaseRate(table, difference, BaseRateColumn(read.pair, read.table), &fault);
    if (fault.isEmpty()) continue;
    ++unread;
    if (!faults.contains(fault)) faults << fault;
  }
  if (unread == 0) return {};
  const QString file = QString::fromStdString(database.string());
  if (unread == 1) {
    return QStringLiteral("Error: 1 base rate could not be read from the base-rate database %1: %2. "
                          "Where the report would give it, it says that it is not available.")
        .arg(file, faults.join(QStringLiteral("; ")));
  }
  return QStringLiteral("Error: %1 base rates could not be read from the base-rate database %2: %3. "
                        "Where the report would give them, it says that they are not available.")
      .arg(QString::number(unread), file, faults.join(QStringLiteral("; ")));
}
