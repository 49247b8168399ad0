#pragma once

#include <functional>
#include <string>
#include <vector>

#include "field_value.h"
#include "history/history_row.h"

// Answers that count only while a controlling answer allows them: the work
// performance only for someone employed, a referral reason's problems only
// while the reason is ticked, the years in a degree programme only beside
// that degree.
//
// While a screen is open, a dependent answer that its controller does not
// allow is greyed and keeps what was given, so undoing the choice brings it
// back. What is stored, and what the reports read, holds it cleared (see
// ClearedValue): a choice that leaves it greyed when the screen is left drops it.
struct DependentAnswers {
  std::string controller;  // a field of the table
  std::function<bool(const HistoryRow&)> allows;
  std::vector<std::string> dependents;  // fields of the table
  // The tab that holds the dependents, greyed as a whole instead of each of
  // them: the tab widget's object name and the tab's index. nullptr: none.
  const char* tabs = nullptr;
  int tab = 0;
};

// The dependent answers of a table's fields.
const std::vector<DependentAnswers>& DependentAnswersOf(HistoryTableId table);

// What a dependent answer holds while it is not allowed: a list or button
// row its last item ("unknown"), a check list nothing ticked, a text "", a
// number Null, the medication boxes none.
FieldValue ClearedValue(const HistoryField& field);

// The fields of the row whose controllers do not allow them.
std::vector<const HistoryField*> DisallowedAnswers(const HistoryRow& row);

// The row with each answer its controller does not allow cleared.
HistoryRow WithDisallowedCleared(HistoryRow row);
