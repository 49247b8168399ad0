#include "fixture_paragraphs.h"

#include <QFile>

#include <algorithm>

#include "database.h"
#include "mox_base_rate_layout.h"
#include "mox_report.h"
#include "paragraph_database_writer.h"

std::filesystem::path ParagraphSchemaFile() { return PARAGRAPH_SCHEMA; }

std::filesystem::path BuildFixtureParagraphDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path target = folder / "ReptData.mdb";
  std::vector<ParagraphEntry> entries = ReadParagraphFolder(NARRATIVE_FIXTURE_DIR);
  QString moxKeys;
  for (const QString& key : MoxReachableKeys()) {
    const bool written = std::any_of(entries.begin(), entries.end(), [&](const ParagraphEntry& entry) {
      return entry.table == ParagraphTable::Mox && entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (!written) moxKeys += QStringLiteral("[%1]\n# a key of the MOX-III part\n‹%1›\n").arg(key);
  }
  for (ParagraphEntry& entry : ParseParagraphFile(ParagraphTable::Mox, QStringLiteral("generated"), moxKeys)) {
    entries.push_back(std::move(entry));
  }
  WriteParagraphDatabase(entries, ParagraphSchemaFile(), target);
  return target;
}

std::filesystem::path BuildFixtureBaseRates(const std::filesystem::path& folder, int leftOut) {
  const std::filesystem::path file = folder / kBaseRateDatabaseName;
  Database db = Database::open(file, OpenMode::Create);
  db.runScriptFile(BASE_RATE_SCHEMA);
  int tableNumber = 1;
  for (const BaseRateTable& table : kBaseRateTables) {
    TableRecordset rows = db.openTable(table.name);
    for (int difference = 0; difference <= kLargestBaseRateDifference; ++difference) {
      if (difference == leftOut) continue;
      rows.addNew();
      rows.setValue(kBaseRateKeyField, BaseRateKey(difference));
      int place = 0;
      for (const BaseRatePair& pair : kBaseRatePairs) {
        rows.setValue(BaseRateColumn(pair, table), 1000 * place++ + 100 * tableNumber + difference);
      }
      rows.update();
    }
    ++tableNumber;
  }
  return file;
}

std::filesystem::path BuildParagraphDatabaseFromText(const std::filesystem::path& folder,
                                                     const std::map<ParagraphTable, QString>& files) {
  const std::filesystem::path sources = folder / "paragraphs";
  for (const auto& [table, text] : files) {
    const std::filesystem::path tableFolder = sources / TableName(table).toStdString();
    std::filesystem::create_directories(tableFolder);
    QFile file(QString::fromStdString((tableFolder / "paragraphs.txt").string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
      throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
  }
  std::filesystem::create_directories(sources);
  const std::filesystem::path target = folder / "ReptData.mdb";
  BuildParagraphDatabase(sources, ParagraphSchemaFile(), target);
  return target;
}
