#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "history/history_row.h"

// An item text that a getter compares an answer with. It must be an item of
// that field's list, or the rule it belongs to could never hold.
struct ComparedItem {
  HistoryTableId table;
  std::string field;
  QString text;
};

// One history phrase getter: its name, how it answers from the history
// answers, and the item texts it compares them with.
struct PhraseGetter {
  std::string name;
  std::function<QString(const HistoryAnswers&)> answer;
  std::vector<ComparedItem> compares = {};
};

// One of the caution tests, which answer a truth value.
struct TruthGetter {
  std::string name;
  std::function<bool(const HistoryAnswers&)> answer;
  std::vector<ComparedItem> compares = {};
};
