#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <set>
#include <utility>

#include "paragraph_table.h"

// The paragraphs a report asked for that its paragraph database does not
// hold. A damaged database can lack dozens of them; they are told in one
// message after the build instead of one box each, and the build goes on.
class MissingParagraphs {
 public:
  // A key asked for again, in any letter case, is counted once.
  void add(ParagraphTable table, const QString& key);
  bool empty() const { return keys_.isEmpty(); }
  int count() const { return int(keys_.size()); }
  // The keys in the order they were first asked for.
  const QStringList& keys() const { return keys_; }

  // The message: how many, the first few keys, and that the report is
  // incomplete.
  QString message(const std::filesystem::path& database) const;

 private:
  QStringList keys_;
  std::set<std::pair<ParagraphTable, QString>> seen_;
};
