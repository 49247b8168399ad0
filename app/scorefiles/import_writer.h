#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "field_value.h"
#include "options/option_set.h"
#include "table_inserter.h"

class Database;
struct ImportBattery;

// Stores the lines of a score import file as new cases: each case's client,
// examiner and option rows (the user's defaults for new clients) and both
// raw-score rows. Each table is written through one statement prepared once,
// so that a file of many thousand lines is stored in a few seconds; the
// caller holds the transaction.
class ImportWriter {
 public:
  ImportWriter(Database& db, const ImportBattery& battery, const OptionSet& defaults);

  // Adds the case of one line's checked fields (ReadImportLine). A row that
  // cannot be stored throws DbError, telling nothing: the import tells it.
  void write(std::int16_t caseId, const QStringList& fields);

 private:
  QString dateText(const QString& field) const;
  void writeOptions(std::int16_t caseId);

  Database& db_;
  const ImportBattery& battery_;
  const OptionSet& defaults_;
  int dateFormat_ = 0;
  QString emptyDate_;
  std::string otherScores_;
  TableInserter caseData_;
  TableInserter examiner_;
  TableInserter scores_;
  TableInserter otherScoreRows_;
  // The option row of the first case, stored by the options store, is copied for every later case.
  std::optional<TableInserter> options_;
  std::vector<FieldValue> optionValues_;
  size_t optionCaseColumn_ = 0;
};
