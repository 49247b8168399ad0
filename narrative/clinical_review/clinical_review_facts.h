#pragma once

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>
#include <string_view>

#include "index_checks.h"
#include "index_ranking.h"
#include "mox_numbers.h"
#include "narrative_sources.h"

// The MOX-III critical values the Clinical Review compares with, read once
// before its rules. None where the library gives no value (-999) or the read
// failed: a rule that needs the value then does not apply.
struct ClinicalCriticalValues {
  std::optional<double> aiVi;       // Auditory Immediate - Visual Immediate
  std::optional<double> adVd;       // Auditory Delayed - Visual Delayed
  std::optional<double> lm1Vpa1;    // subtest pairs, read only with the MOX-III in the report
  std::optional<double> faces1FamPic1;
  std::optional<double> lm2Vpa2;
  std::optional<double> faces2FamPic2;
};

// What the Clinical Review's rules read: the batteries in the report, the
// index ranking and the critical values taken at the start, and the history
// answers and scores, read live as each rule asks for them. A score counts by
// its leading number, a missing one as 0; it is present when above 0.
struct ClinicalReviewFacts {
  using Getters = std::vector<std::string_view>;
  using Answers = std::vector<const char*>;

  const NarrativeSources& sources;
  bool zant = false;
  bool mox = false;
  IndexRanking ranking = {};
  bool highestApart = false;  // IndexStandsApart mode 1
  bool lowestApart = false;   // IndexStandsApart mode 2
  ClinicalCriticalValues critical = {};

  // History answers.
  QString phrase(std::string_view getter) const { return sources.phrases.text(getter); }
  bool set(std::string_view getter) const { return sources.phrases.isSet(getter); }
  bool anySet(const Getters& getters) const;
  // The getter's answer is one of the texts.
  bool is(std::string_view getter, const Answers& answers) const;
  // The getter's rating is one of the values.
  template <class Value>
  bool rated(std::string_view getter, std::initializer_list<Value> values) const {
    const std::optional<Value> rating = sources.phrases.rating<Value>(getter);
    return rating && std::find(values.begin(), values.end(), *rating) != values.end();
  }
  // Any of the getters is rated one of the values.
  template <class Value>
  bool anyRated(const Getters& getters, std::initializer_list<Value> values) const {
    return std::any_of(getters.begin(), getters.end(), [&](std::string_view getter) { return rated(getter, values); });
  }
  // Every getter is rated the value.
  template <class Value>
  bool allRated(const Getters& getters, Value value) const {
    return std::all_of(getters.begin(), getters.end(), [&](std::string_view getter) { return rated(getter, {value}); });
  }
  int age() const { return sources.phrases.clientAge(); }
  // The part's screen was stored for the case: its absence of an answer is an answer.
  bool taken(HistoryPart part) const { return sources.phrases.historyTaken(part); }

  // ZANT-III scores.
  int composite(int composite) const;
  bool compositeMissing(int composite) const;
  bool scaledMissing(int slot) const;
  int scaled(int slot) const;
  // The difference reaches the level chosen in the options (a ".05" reaches a
  // chosen .15 although the library marks only the chosen level).
  bool compositeDiffSignificant(int a, int b) const;
  bool subtestDiffSignificant(int slot) const;
  IndexChecks checks() const { return IndexChecks(sources.scores, sources.options.zantCompositeDiff); }

  // MOX-III scores; the subtests read 0 without the MOX-III in the report.
  int moxIndex(int index) const;
  int moxScaled(int subtest) const;
};

// Both scores present and a - b above the critical value (with
// eitherDirection, |a - b|); false without a critical value.
bool DiffersBeyond(int a, int b, std::optional<double> critical, bool eitherDirection);
