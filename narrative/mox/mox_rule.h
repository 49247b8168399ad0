#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "mox_narrative_state.h"
#include "paragraph_sink.h"

// What a rule's condition reads: the values of the state that the rule lists
// as its inputs, and no others.
class MoxRuleInputs {
 public:
  MoxRuleInputs(const MoxNarrativeState& state, const std::vector<MoxValue>& inputs) : state_(state), inputs_(inputs) {}
  // The value: a number, or the state of a comparison of the ability score
  // with memory. Reading one that the rule does not list is a fault of the
  // rule table: std::logic_error naming it.
  double operator()(MoxValue value) const;
  AbilityMemoryState comparison(MoxValue value) const;

 private:
  void checkListed(MoxValue value) const;

  const MoxNarrativeState& state_;
  const std::vector<MoxValue>& inputs_;
};

using MoxCondition = std::function<bool(const MoxRuleInputs&)>;
// A condition on which values the library gave.
using MoxGiven = std::function<bool(const MoxNarrativeState&)>;

// One step of the MOX-III interpretation: a blank line, a trace label, a
// section's opening, or a rule that appends its paragraph when its condition
// holds.
struct MoxStep {
  enum class Kind { Blank, Label, Opening, Rule };
  Kind kind;
  QString text = {};                  // the label, or the paragraph key
  std::vector<MoxValue> inputs = {};  // what the condition reads
  MoxCondition condition = {};        // none: the paragraph is always written
  MoxGiven given = {};                // none: every input given
};

MoxStep Blank();
MoxStep Label(QString label);
// A section's opening paragraph: written when a rule after it in its table appends a paragraph.
MoxStep Opening(QString key);
MoxStep Rule(QString key, std::vector<MoxValue> inputs, MoxCondition condition);
// A rule on what the library gave and did not give, for a score that could
// not be computed and for the scores that can only be described alone.
MoxStep WhenGiven(QString key, MoxGiven given);

// Appends the steps to a table.
void Append(std::vector<MoxStep>& table, std::vector<MoxStep> steps);

// The rules of one band each, in band order: key i holds when the value is in
// band i (bands count from 1) and the common condition, if any, holds.
using BandOf = int (*)(double value);
std::vector<MoxStep> BandRules(std::initializer_list<const char*> keys, MoxValue value, BandOf band,
                               std::vector<MoxValue> commonInputs, MoxCondition common);

// Walks the steps in order: blank lines; labels, shown in trace mode whether
// or not the rule after them holds; openings, each written when a rule after
// it holds; rules, each appending its paragraph when the library gave every
// value it reads and its condition holds. A rule that reads a missing score
// or critical value describes nothing.
void RunMoxSteps(const std::vector<MoxStep>& steps, const MoxNarrativeState& state, ParagraphSink& sink);

// The library gave every one of the values.
bool AllGiven(const MoxNarrativeState& state, const std::vector<MoxValue>& values);

// The inputs of several parts of a condition, joined.
std::vector<MoxValue> Inputs(std::initializer_list<std::initializer_list<MoxValue>> parts);

// The score bands of the rules: 1 below 70, 2 70-79, 3 80-89, 4 90-109,
// 5 110-119, 6 120-129, 7 above 129.
int ScoreBand(double score);

// The percentile bands of the learning scores: 1 below 2, 2 2-8, 3 9-24,
// 4 25-74, 5 75-90, 6 91-97, 7 98 and above.
int PercentileBand(double percentile);

// A difference d "half" its critical value c (c/2 <= d <= c - 1), or "low"
// (below c/2).
bool HalfOfCritical(double difference, double critical);
bool BelowHalfOfCritical(double difference, double critical);
