/*
 * Fills a new base-rate database inside ReplaceDatabaseFile. The schema script creates the tables.
 * Then every table gets one row per whole difference, from 0 to kLargestBaseRateDifference, and
 * each row holds a DirectionalPercent value for each index pair, taken from that pair's difference
 * SD.
 */
#include "base_rate_database_writer.h"

#include "base_rate_model.h"
#include "database.h"
#include "database_file_builder.h"
#include "mox_base_rate_layout.h"

void WriteBaseRateDatabase(const std::filesystem::path& schemaScript, const std::filesystem::path& target) {
  ReplaceDatabaseFile(target, [&](Database& db) {
    db.runScriptFile(schemaScript);
    for (const BaseRateTable& table : kBaseRateTables) {
      TableRecordset rows = db.openTable(table.name);
      for (int difference = 0; difference <= kLargestBaseRateDifference; ++difference) {
        rows.addNew();
        rows.setValue(kBaseRateKeyField, BaseRateKey(difference));
        for (const BaseRatePair& pair : kBaseRatePairs) {
          const double sd = base_rates::DifferenceSd(pair.first, pair.second);
          // The value does not depend on `table`, so both direction tables get the same numbers;
          // only the column name changes.
          rows.setValue(BaseRateColumn(pair, table), base_rates::DirectionalPercent(difference, sd));
        }
        rows.update();
      }
    }
  });
}
