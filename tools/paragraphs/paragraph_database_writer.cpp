/*
 * Writes the paragraph database from parsed entries: the schema script runs first, then each entry
 * becomes one row of the table its folder named, holding its key and its paragraphs as RTF.
 */
#include "paragraph_database_writer.h"

#include "database.h"
#include "database_file_builder.h"
#include "db_error.h"
#include "paragraph_rtf.h"

void WriteParagraphDatabase(const std::vector<ParagraphEntry>& entries, const std::filesystem::path& schemaScript,
                            const std::filesystem::path& target) {
  ReplaceDatabaseFile(target, [&](Database& db) {
    db.runScriptFile(schemaScript);
    for (const ParagraphEntry& entry : entries) {
      TableRecordset table = db.openTable(TableName(entry.table).toStdString());
      table.addNew();
      table.setValue("Doc Nbr", entry.key.toStdString());
      table.setValue("Doc Text", EntryRtf(entry.paragraphs).toStdString());
      table.update();
    }
  });
}

void BuildParagraphDatabase(const std::filesystem::path& folder, const std::filesystem::path& schemaScript,
                            const std::filesystem::path& target) {
  // The whole folder is read before ReplaceDatabaseFile is reached, so a refused file throws while
  // the target is still untouched.
  WriteParagraphDatabase(ReadParagraphFolder(folder), schemaScript, target);
}
