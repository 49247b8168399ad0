#pragma once

#include <functional>
#include <string>
#include <vector>

#include "field_value.h"
#include "history/history_row.h"

// Answers that count only while a controlling answer allows them: the work
// performance only for someone employed, a referral reason's problems only
// while the reason is ticked, the years in a degree programme only beside
// that degree, the diagnoses only while "no major medical problems" is not ticked.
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
  // The controller is this one item of a check list, and the list's other
  // items depend on it: the list is among the dependents, is greyed as a whole
  // (with what stands on its lines) and clears to that item alone. -1: none.
  int controllerItem = -1;
};

// The dependent answers of a table's fields.
const std::vector<DependentAnswers>& DependentAnswersOf(HistoryTableId table);

// What a dependent answer holds while it is not allowed: a list or button
// row its last item ("unknown"), a check list nothing ticked, a text "", a
// number Null, the medication boxes none.
FieldValue ClearedValue(const HistoryField& field);

// A dependent answer that its controller does not allow, and what it holds cleared.
struct DisallowedAnswer {
  const HistoryField* field;
  FieldValue cleared;
};

// The fields of the row whose controllers do not allow them.
std::vector<DisallowedAnswer> DisallowedAnswers(const HistoryRow& row);

// The row with each answer its controller does not allow cleared.
HistoryRow WithDisallowedCleared(HistoryRow row);
