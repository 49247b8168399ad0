#include "mox_base_rates.h"

#include <cmath>
#include <exception>

#include "database.h"
#include "db_error.h"
#include "editor_paragraph_sink.h"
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

int GetMoxBaseRate(TableRecordset& table, int difference, const std::string& column, Prompter& prompter) {
  try {
    const std::string key = BaseRateKey(difference);
    if (!table.seek(FieldValue(key))) throw DbError("The table " + table.tableName() + " has no row " + key + ".");
    const std::optional<std::int64_t> value = table.value(column).integer();
    if (!value) throw DbError("The row " + key + " of " + table.tableName() + " has no value in " + column + ".");
    return static_cast<int>(*value);
  } catch (const std::exception& error) {
    prompter.tell(QStringLiteral("Error: %1 (MOX base rate)").arg(QString::fromStdString(error.what())),
                  MessageIcon::Critical, QLatin1String(kReportErrorTitle));
    return -1;
  }
}

void ReadMoxBaseRates(const std::filesystem::path& database, MoxNarrativeState& state, Prompter& prompter) {
  Database db = Database::open(database, OpenMode::ReadOnly);
  CheckLayout(db);
  TableRecordset higher = db.openTable(kFirstIndexHigher.name);
  TableRecordset lower = db.openTable(kFirstIndexLower.name);
  higher.setIndex(kBaseRateKeyIndex);
  lower.setIndex(kBaseRateKeyIndex);
  for (const BaseRateRead& read : kReads) {
    TableRecordset& table = &read.table == &kFirstIndexHigher ? higher : lower;
    const int difference = static_cast<int>(std::lround(state.*read.first - state.*read.second));
    state.*read.target = GetMoxBaseRate(table, difference, BaseRateColumn(read.pair, read.table), prompter);
  }
}
