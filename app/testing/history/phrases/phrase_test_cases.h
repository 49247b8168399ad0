#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "field_value.h"
#include "history/phrases/history_phrase_source.h"
#include "phrase_getter_names.h"
#include "table_score_source.h"

// Test cases of the history phrase getters over answers built field by field.

// One stored value of a test's answers; every field not given is Null.
struct Given {
  HistoryTableId table;
  const char* field;
  FieldValue value;
};

// The tables by their initials, as the cases name them.
inline constexpr HistoryTableId R = HistoryTableId::Referral;
inline constexpr HistoryTableId P = HistoryTableId::Personal;
inline constexpr HistoryTableId E = HistoryTableId::Education;
inline constexpr HistoryTableId H = HistoryTableId::Health;
inline constexpr HistoryTableId W = HistoryTableId::Work;
inline constexpr HistoryTableId B = HistoryTableId::Behavior;

inline HistoryAnswers AnswersGiven(const std::vector<Given>& given) {
  HistoryAnswers answers;
  for (const Given& each : given) answers.row(each.table).setValue(each.field, each.value);
  return answers;
}

// The history phrases of those answers, for a report on both batteries.
inline HistoryPhraseSource PhrasesOf(const std::vector<Given>& given) {
  static const TableScoreSource kNoScores;
  return HistoryPhraseSource(AnswersGiven(given), ReportSelection{.cancelled = false, .zant = true, .mox = true},
                             kNoScores);
}

// A getter's phrase over the given answers.
struct PhraseCase {
  const char* getter;
  std::vector<Given> given;
  QString phrase;
};

inline std::string Describe(const std::vector<Given>& given) {
  std::string text;
  for (const Given& each : given) {
    const FieldValue& value = each.value;
    text += std::string(each.field) + "=" +
            (value.isText() ? '"' + *value.text() + '"' : value.isNull() ? "Null" : std::to_string(*value.number()));
    text += " ";
  }
  return text;
}

inline void ExpectPhrases(std::span<const PhraseCase> cases) {
  for (const PhraseCase& each : cases) {
    EXPECT_EQ(PhrasesOf(each.given).text(each.getter), each.phrase) << each.getter << " with " << Describe(each.given);
  }
}

// A caution test's answer over the given answers.
struct TruthCase {
  const char* getter;
  std::vector<Given> given;
  bool holds;
};

inline void ExpectTruths(std::span<const TruthCase> cases) {
  for (const TruthCase& each : cases) {
    EXPECT_EQ(PhrasesOf(each.given).truth(each.getter), each.holds) << each.getter << " with " << Describe(each.given);
  }
}

// The level marks of the three highest-education rows ("GetMotherEducGED"),
// found by their names.
inline std::vector<std::string> LevelMarkNames() {
  std::vector<std::string> marks;
  for (std::string_view name : PhraseGetterNames()) {
    const bool education = name.starts_with("GetClientEduc") || name.starts_with("GetFatherEduc") ||
                           name.starts_with("GetMotherEduc");
    if (education && !name.ends_with("Known")) marks.emplace_back(name);
  }
  return marks;
}
