/*
 * Loads and stores one OptionSet as a row of tblOptions, sought by case id, or of tblOptionsUser,
 * sought by user name, as OptionsContext::usesUserRow picks. VisitOptionFields hands each member
 * and its field name to FieldReader or FieldWriter, which convert it by the member's type. Each
 * field has its own catch, so a failure is told through the prompter while the remaining fields
 * still move. A save that changes a case row's DateFormat also rewrites that case's stored dates
 * in the same transaction.
 */
#include "options_store.h"

#include <limits>
#include <optional>
#include <string>

#include "cases/stored_dates.h"
#include "database.h"
#include "db_error.h"
#include "option_list_field.h"
#include "prompter.h"

namespace {

const QString kLoadWhere = QStringLiteral(" in DBLoadOptions Function in modDBCalls");
const QString kSaveWhere = QStringLiteral(" in DBSaveOptions Function in modDBCalls");

// Opens the options table of the context and seeks its row; true when found.
bool SeekOptionsRow(const OptionsContext& context, TableRecordset& table) {
  // The seek value follows the same usesUserRow test as OpenOptionsTable, so the user's name goes
  // with tblOptionsUser and the case id goes with tblOptions.
  table.setIndex("PrimaryKey");
  if (context.usesUserRow()) return table.seek(FieldValue(context.userName.toStdString()));
  return table.seek(FieldValue(int{context.caseId}));
}

TableRecordset OpenOptionsTable(const OptionsContext& context) {
  return context.db.openTable(context.usesUserRow() ? "tblOptionsUser" : "tblOptions");
}

void Tell(Prompter& prompter, const DbError& error, const QString& where) {
  prompter.tell(QString::fromStdString(error.what()) + where, MessageIcon::Warning);
}

// Reads one stored field into its option value, from a table row or a query row.
template <class Row>
struct FieldReader {
  Row& row;

  // A Null list reaches ParseOptionList as empty text, where the scalar overloads skip Null
  // instead.
  template <std::size_t N>
  void operator()(const char* name, std::array<std::int16_t, N>& list) const {
    ParseOptionList(QString::fromStdString(row.value(name).text().value_or(std::string())), list);
  }
  void operator()(const char* name, std::int16_t& value) const {
    std::optional<std::int64_t> stored = row.value(name).integer();
    if (!stored) return;
    // The range check stops the cast from wrapping: a stored 70000 throws here, and ReadFields
    // catches it so only this field keeps its old value.
    if (*stored < std::numeric_limits<std::int16_t>::min() || *stored > std::numeric_limits<std::int16_t>::max()) {
      throw DbError(std::string("The stored value of ") + name + " is out of range.");
    }
    value = static_cast<std::int16_t>(*stored);
  }
  void operator()(const char* name, bool& value) const {
    if (std::optional<bool> stored = row.value(name).flag()) value = *stored;
  }
  void operator()(const char* name, QString& value) const {
    if (std::optional<std::string> stored = row.value(name).text()) value = QString::fromStdString(*stored);
  }
};

// Writes one option value into its field.
struct FieldWriter {
  TableRecordset& row;

  template <std::size_t N>
  void operator()(const char* name, const std::array<std::int16_t, N>& list) const {
    row.setValue(name, FieldValue(JoinOptionList(list).toStdString()));
  }
  void operator()(const char* name, std::int16_t value) const { row.setValue(name, FieldValue(int{value})); }
  void operator()(const char* name, bool value) const { row.setValue(name, FieldValue(value)); }
  void operator()(const char* name, const QString& value) const {
    row.setValue(name, FieldValue(value.toStdString()));
  }
};

// Each field has its own try, so a DbError goes to failed and the walk moves on to the next field.
template <class Row>
void ReadFields(Row& row, OptionSet& options, const std::function<void(const DbError&)>& failed) {
  FieldReader<Row> reader{row};
  VisitOptionFields(options, [&](const char* name, auto& member) {
    try {
      reader(name, member);
    } catch (const DbError& error) {
      failed(error);
    }
  });
}

}  // namespace

void ReadOptionFields(const Recordset& row, OptionSet& options, const std::function<void(const DbError&)>& failed) {
  ReadFields(row, options, failed);
}

bool DBLoadOptions(const OptionsContext& context, OptionSet& options) {
  try {
    TableRecordset table = OpenOptionsTable(context);
    if (!SeekOptionsRow(context, table)) {
      context.prompter.tell(QStringLiteral("Cannot load options for case id = ") + QString::number(context.caseId),
                            MessageIcon::Critical);
      return false;
    }
    // Field errors are told but do not fail the load; only opening or seeking the table reaches
    // the outer catch.
    ReadFields(table, options, [&](const DbError& error) { Tell(context.prompter, error, kLoadWhere); });
  } catch (const DbError& error) {
    Tell(context.prompter, error, kLoadWhere);
    return false;
  }
  // A section is either printed or not: any stored switch other than 0 is on.
  for (std::int16_t& on : options.zantTableOptions) on = on != 0 ? 1 : 0;
  for (std::int16_t& on : options.moxTableOptions) on = on != 0 ? 1 : 0;
  return true;
}

void WriteOptionFields(TableRecordset& row, const OptionSet& options,
                       const std::function<void(const DbError&)>& failed) {
  FieldWriter writer{row};
  VisitOptionFields(options, [&](const char* name, const auto& member) {
    try {
      writer(name, member);
    } catch (const DbError& error) {
      failed(error);
    }
  });
}

bool DBSaveOptions(const OptionsContext& context, const OptionSet& options) {
  // Outside new-client mode a new case has no row to write, so this counts as success.
  if (context.caseId == kNewCaseId && !context.forNewClients) return true;
  bool allWritten = true;
  auto failed = [&](const DbError& error) {
    Tell(context.prompter, error, kSaveWhere);
    allWritten = false;
  };
  std::vector<UnreadableDate> unreadable;
  int formatBefore = options.dateFormat;
  try {
    // A case's stored dates are kept in its date format, so a new format and
    // the dates moved into it are stored together or not at all.
    std::optional<Transaction> transaction;
    // Inside a caller's transaction no new one is opened, and committing is left to that caller.
    if (!context.db.inTransaction()) transaction.emplace(context.db);
    TableRecordset table = OpenOptionsTable(context);
    bool movesDates = false;
    if (SeekOptionsRow(context, table)) {
      if (!context.usesUserRow()) {
        // Seeded with the new format because FieldReader leaves it untouched on Null, which then
        // counts as no change; a stored 1 with a new 2 moves the dates from format 1 to format 2.
        std::int16_t stored = options.dateFormat;
        FieldReader{table}("DateFormat", stored);
        formatBefore = stored;
        movesDates = stored != options.dateFormat;
      }
      table.edit();
    } else {
      table.addNew();
      // A new user's defaults row also takes the case in hand as its CaseID.
      table.setValue("CaseID", FieldValue(int{context.caseId}));
    }
    try {
      // Set apart from WriteOptionFields with its own catch, so a failure here is told while the
      // option fields are still written.
      table.setValue("UserName", FieldValue(context.userName.toStdString()));
    } catch (const DbError& error) {
      failed(error);
    }
    WriteOptionFields(table, options, failed);
    // Thrown before update so that a new format is not stored when a field failed; the outer catch
    // tells the user and answers false.
    if (movesDates && !allWritten) throw DbError("The date format was not stored; the client's dates stay as they are.");
    table.update();
    // Runs after the row update, within the same transaction; dates it could not convert are told
    // only after commit.
    if (movesDates) unreadable = RewriteStoredDates(context.db, context.caseId, formatBefore, options.dateFormat);
    if (transaction) transaction->commit();
  } catch (const DbError& error) {
    failed(error);
    return false;
  }
  if (!unreadable.empty()) context.prompter.tell(UnreadableDatesMessage(unreadable, formatBefore), MessageIcon::Warning);
  // False when any single field failed, even though the rest of the row was stored.
  return allWritten;
}
