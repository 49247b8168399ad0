#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "option_set.h"

class Database;
class DbError;
class Prompter;
class Recordset;
class TableRecordset;

// The case id of a new case that has no database record yet.
inline constexpr std::int16_t kNewCaseId = 32000;

// What loading and saving options need to know of the program: the case
// database, the case in hand, the logged-in user and whether the options
// dialog is editing the user's defaults for new clients.
struct OptionsContext {
  Database& db;
  std::int16_t caseId = kNewCaseId;
  QString userName;
  bool forNewClients = false;
  Prompter& prompter;

  // The user's defaults row (tblOptionsUser) rather than the case's row (tblOptions).
  bool usesUserRow() const { return forNewClients || caseId == kNewCaseId; }
};

// Loads the option row into `options`: the user's defaults in new-client mode
// or for a new case, else the case's own row. A missing row is told to the user
// and answers false with `options` unchanged. A Null field leaves its value as
// it was, except that a Null list loads as all zeros. A field that cannot be
// read is told to the user, keeps its value, and the others still load: the
// row is there, so the answer is true. A table that cannot be read answers false.
bool DBLoadOptions(const OptionsContext& context, OptionSet& options);

// Stores `options`: into the user's defaults row in new-client mode, else into
// the case's row. For a new case outside new-client mode nothing is written
// (the row comes with the case record). A missing row is added. Every failure
// is told to the user and answers false.
bool DBSaveOptions(const OptionsContext& context, const OptionSet& options);

// Reads the option fields of a query's current row (columns named as the
// option tables' fields) into `options` by the rules of DBLoadOptions. A field
// that cannot be read goes to `failed` and keeps its value.
void ReadOptionFields(const Recordset& row, OptionSet& options, const std::function<void(const DbError&)>& failed);

// Sets every option field of the row being added or edited (not CaseID or
// UserName). A field that cannot be set goes to `failed`, and the rest are
// still set. Also used when a new user's defaults row is made.
void WriteOptionFields(TableRecordset& row, const OptionSet& options,
                       const std::function<void(const DbError&)>& failed);
