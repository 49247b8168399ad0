#include "fixture_paragraphs.h"

#include <QFile>

#include "paragraph_database_writer.h"

std::filesystem::path ParagraphSchemaFile() { return PARAGRAPH_SCHEMA; }

std::filesystem::path BuildFixtureParagraphDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path target = folder / "ReptData.mdb";
  BuildParagraphDatabase(NARRATIVE_FIXTURE_DIR, ParagraphSchemaFile(), target);
  return target;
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
