/*
 * Builds the databases the narrative tests read, each inside a folder the caller gives, and
 * returns the file it made. The fixture paragraph database starts from the entries read from
 * NARRATIVE_FIXTURE_DIR. It adds a bare entry for each reachable key of four tables that those
 * entries lack, then writes everything with the schema at PARAGRAPH_SCHEMA. A paragraph database
 * can also be built from per-table text, which is first written out as files. Both paragraph
 * builders name their file ReptData.mdb, so two calls on one folder aim at the same file.
 */
#include "fixture_paragraphs.h"

#include <QFile>

#include <algorithm>

#include "client_report.h"
#include "database.h"
#include "introduction_writers.h"
#include "mox_base_rate_layout.h"
#include "mox_report.h"
#include "paragraph_database_writer.h"
#include "zant_rule_keys.h"

std::filesystem::path ParagraphSchemaFile() { return PARAGRAPH_SCHEMA; }

namespace {

// Adds "‹KEY›" for each key of the table that the entries do not hold.
void AddKeysAlone(std::vector<ParagraphEntry>& entries, ParagraphTable table, const QStringList& keys) {
  QString text;
  for (const QString& key : keys) {
    // Keys match without regard to case, so an entry keyed "sum100" already holds the key "SUM100"
    // and gets no bare entry.
    const bool written = std::any_of(entries.begin(), entries.end(), [&](const ParagraphEntry& entry) {
      return entry.table == table && entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    // Each missing key becomes one section of a paragraph file whose text is the key in angle
    // quotes. All the sections are parsed together once, under the file name "generated".
    if (!written) text += QStringLiteral("[%1]\n# a key a writer can append\n‹%1›\n").arg(key);
  }
  for (ParagraphEntry& entry : ParseParagraphFile(table, QStringLiteral("generated"), text)) {
    entries.push_back(std::move(entry));
  }
}

}  // namespace

std::filesystem::path BuildFixtureParagraphDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path target = folder / "ReptData.mdb";
  // The fixture entries are read first so that their written texts win; AddKeysAlone only fills in
  // the keys they lack.
  std::vector<ParagraphEntry> entries = ReadParagraphFolder(NARRATIVE_FIXTURE_DIR);
  AddKeysAlone(entries, ParagraphTable::Mox, MoxReachableKeys());
  AddKeysAlone(entries, ParagraphTable::Zant, ZantRuleKeys());
  AddKeysAlone(entries, ParagraphTable::Introduction, IntroductionReachableKeys());
  AddKeysAlone(entries, ParagraphTable::Client, ClientReachableKeys());
  WriteParagraphDatabase(entries, ParagraphSchemaFile(), target);
  return target;
}

std::filesystem::path BuildFixtureBaseRates(const std::filesystem::path& folder, int leftOut) {
  const std::filesystem::path file = folder / kBaseRateDatabaseName;
  Database db = Database::open(file, OpenMode::Create);
  db.runScriptFile(BASE_RATE_SCHEMA);
  for (const BaseRateTable& table : kBaseRateTables) {
    TableRecordset rows = db.openTable(table.name);
    for (int difference = 0; difference <= kLargestBaseRateDifference; ++difference) {
      // The default leftOut of -1 equals no difference, so every row from 0 to
      // kLargestBaseRateDifference is written. A leftOut of 15 drops the R15 row from both tables.
      if (difference == leftOut) continue;
      rows.addNew();
      rows.setValue(kBaseRateKeyField, BaseRateKey(difference));
      for (const BaseRatePair& pair : kBaseRatePairs) rows.setValue(BaseRateColumn(pair, table), 50 - difference);
      rows.update();
    }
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
    // A file that cannot be opened or written stops the build with a runtime_error that names the
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
      throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
  }
  // This runs even when no files are given, so the builder is handed a source folder that exists.
  std::filesystem::create_directories(sources);
  const std::filesystem::path target = folder / "ReptData.mdb";
  BuildParagraphDatabase(sources, ParagraphSchemaFile(), target);
  return target;
}
