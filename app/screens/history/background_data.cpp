/*
 * Moves the gCaseID row of a named history table between the case database and a form's controls
 * through HistoryRowStore. KnownHistoryTable turns an unknown name into a DbError. Reading catches
 * every std::exception, shows it through StdError and returns false; saving catches nothing, so
 * its caller handles failures.
 */
#include "screens/history/background_data.h"

#include <QWidget>

#include <exception>
#include <optional>

#include "db_error.h"
#include "history/history_row_store.h"
#include "program/globals.h"
#include "program/std_error.h"
#include "screens/history/history_controls.h"

namespace {

const QString kBackgroundModule = QStringLiteral("modBackgroundData.BAS");

// The error box of one step: the failure's own text, a blank line, what could not be done.
void TellFailure(const QString& procedure, const QString& module, const std::exception& error,
                 const QString& consequence) {
  // Only a DbError supplies a code; any other exception is reported with code 0.
  const auto* dbError = dynamic_cast<const DbError*>(&error);
  StdError(procedure, module, QString::fromStdString(error.what()) + QStringLiteral("\n\n") + consequence,
           dbError != nullptr ? dbError->code() : 0);
}

QString LoadFailure(const QString& table) { return QStringLiteral("Unable to load %1 data.").arg(table); }

const HistoryTable& KnownHistoryTable(const QString& table) {
  const HistoryTable* found = HistoryTableNamed(table);
  if (found == nullptr) throw DbError("There is no history table named " + table.toStdString() + ".");
  return *found;
}

}  // namespace

bool ReadBackgroundData(QWidget& form, const QString& table) {
  std::optional<HistoryRowStore> store;
  try {
    store.emplace(CaseDatabase(), KnownHistoryTable(table), gCaseID);
    // With no stored row the controls are left untouched and the read counts as a success.
    if (!store->found()) return true;
  } catch (const std::exception& error) {
    TellFailure(QStringLiteral("ReadBackgroundData"), QStringLiteral("modBackgroundData"), error, LoadFailure(table));
    return false;
  }
  const HistoryTable& history = KnownHistoryTable(table);
  try {
    ReadRowIntoControls(form, store->stored());
  } catch (const std::exception& error) {
    // Failures while filling controls name the procedure as "Read" plus the table's form, e.g.
    // "ReadHealth", and carry the ".BAS" module name; failures in the setup step above name
    // ReadBackgroundData and the plain module.
    TellFailure(QStringLiteral("Read") + QLatin1String(history.form), kBackgroundModule, error, LoadFailure(table));
    return false;
  }
  return true;
}

void SaveBackGroundData(QWidget& form, const QString& table) {
  const HistoryTable& history = KnownHistoryTable(table);
  // Nothing is caught here: a failed lookup, a failed build of the row or a failed write
  // propagates to the caller.
  HistoryRowStore(CaseDatabase(), history, gCaseID).write(RowFromControls(form, history));
}
