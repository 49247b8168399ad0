#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "database.h"
#include "paragraph_table.h"

// A paragraph as stored: its key and its RTF.
struct StoredParagraph {
  QString key;
  QByteArray rtf;
};

// The paragraph database, opened read only (other readers may have it open
// too). Keys are found without regard to letter case.
class ParagraphStore {
 public:
  // Opens the file and checks that it holds every paragraph table; a missing
  // or damaged file throws DbError whose text names the file.
  static ParagraphStore open(const std::filesystem::path& file);

  ParagraphStore(ParagraphStore&&) noexcept;
  ParagraphStore& operator=(ParagraphStore&&) noexcept;
  ~ParagraphStore();

  const std::filesystem::path& file() const { return db_->file(); }

  // The paragraph of the key in the table; none when the table has no such key.
  std::optional<QByteArray> find(ParagraphTable table, const QString& key);
  // Every paragraph of the table in key order, as dump mode lists them.
  std::vector<StoredParagraph> all(ParagraphTable table);

 private:
  explicit ParagraphStore(Database db);
  TableRecordset& table(ParagraphTable table);

  // Held apart, so that the recordsets' reference to it survives a move of the store.
  std::unique_ptr<Database> db_;
  std::array<std::optional<TableRecordset>, 7> tables_;
};
