/*
 * Implements the step model that the section tables are built from: factory functions fill MoxStep
 * values, and RunMoxSteps walks a table in order, writing blank lines, trace labels and paragraph
 * keys to a ParagraphSink. A rule holds when its given-check passes and its condition holds; the
 * condition sees the state only through MoxRuleInputs, which throws on any value the rule did not
 * list. That check keeps each rule's inputs list complete, and the list is also what AllGiven
 * tests. The banding and half-of-critical helpers turn scores and differences into the classes
 * that conditions compare.
 */
#include "mox_rule.h"

#include <algorithm>
#include <stdexcept>

#include "mox_values.h"

// Linear search of the listed inputs. It ensures a condition never reads a value whose presence
// AllGiven was not asked to check.
void MoxRuleInputs::checkListed(MoxValue value) const {
  if (std::find(inputs_.begin(), inputs_.end(), value) == inputs_.end()) {
    throw std::logic_error("A MOX-III rule reads " + MoxValueName(value).toStdString() + ", which it does not list.");
  }
}

// MoxValueField maps the value to a pointer to a double member of the state, which is applied to
// state_.
double MoxRuleInputs::operator()(MoxValue value) const {
  checkListed(value);
  return state_.*MoxValueField(value);
}

AbilityMemoryState MoxRuleInputs::comparison(MoxValue value) const {
  checkListed(value);
  return MoxComparison(state_, value);
}

MoxStep Blank() { return {.kind = MoxStep::Kind::Blank}; }

MoxStep Label(QString label) { return {.kind = MoxStep::Kind::Label, .text = std::move(label)}; }

MoxStep Opening(QString key) { return {.kind = MoxStep::Kind::Opening, .text = std::move(key)}; }

// given is left empty, so Holds falls back to requiring every listed input.
MoxStep Rule(QString key, std::vector<MoxValue> inputs, MoxCondition condition) {
  return {.kind = MoxStep::Kind::Rule,
          .text = std::move(key),
          .inputs = std::move(inputs),
          .condition = std::move(condition)};
}

// No inputs and no condition: given alone decides whether the paragraph is written.
MoxStep WhenGiven(QString key, MoxGiven given) {
  return {.kind = MoxStep::Kind::Rule, .text = std::move(key), .given = std::move(given)};
}

void Append(std::vector<MoxStep>& table, std::vector<MoxStep> steps) {
  for (MoxStep& step : steps) table.push_back(std::move(step));
}

// value is added to the inputs when absent, so AllGiven checks it too. Each rule captures its own
// band by copy. With ScoreBand and a value of 75, only the second key holds.
std::vector<MoxStep> BandRules(std::initializer_list<const char*> keys, MoxValue value, BandOf bandOf,
                               std::vector<MoxValue> commonInputs, MoxCondition common) {
  std::vector<MoxStep> steps;
  std::vector<MoxValue> inputs = std::move(commonInputs);
  if (std::find(inputs.begin(), inputs.end(), value) == inputs.end()) inputs.push_back(value);
  int band = 1;
  for (const char* key : keys) {
    steps.push_back(
        Rule(key, inputs, [=](const MoxRuleInputs& v) { return (!common || common(v)) && bandOf(v(value)) == band; }));
    ++band;
  }
  return steps;
}

bool AllGiven(const MoxNarrativeState& state, const std::vector<MoxValue>& values) {
  return std::all_of(values.begin(), values.end(), [&](MoxValue value) { return state.has(value); });
}

namespace {

// Blank, Label and Opening steps never hold. A given function replaces the input check. The
// condition gets a view over step.inputs, which lives in the table.
bool Holds(const MoxStep& step, const MoxNarrativeState& state) {
  if (step.kind != MoxStep::Kind::Rule) return false;
  const bool given = step.given ? step.given(state) : AllGiven(state, step.inputs);
  return given && (!step.condition || step.condition(MoxRuleInputs(state, step.inputs)));
}

}  // namespace

// Steps run strictly in table order, so the table's order is the report's order.
void RunMoxSteps(const std::vector<MoxStep>& steps, const MoxNarrativeState& state, ParagraphSink& sink) {
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    switch (step->kind) {
      case MoxStep::Kind::Blank:
        sink.addBlankLines();
        break;
      case MoxStep::Kind::Label:
        sink.showTraceText(step->text);
        break;
      case MoxStep::Kind::Opening:
        // An opening with nothing after it would introduce nothing.
        if (std::any_of(step + 1, steps.end(), [&](const MoxStep& later) { return Holds(later, state); })) {
          sink.addParagraph(step->text);
        }
        break;
      case MoxStep::Kind::Rule:
        if (Holds(*step, state)) sink.addParagraph(step->text);
        break;
    }
  }
}

// Joins the parts and drops duplicates, keeping each value where it first appears.
std::vector<MoxValue> Inputs(std::initializer_list<std::initializer_list<MoxValue>> parts) {
  std::vector<MoxValue> inputs;
  for (const auto& part : parts) {
    for (MoxValue value : part) {
      if (std::find(inputs.begin(), inputs.end(), value) == inputs.end()) inputs.push_back(value);
    }
  }
  return inputs;
}

// The bounds are exclusive above: 109 gives band 4 and 110 gives band 5.
int ScoreBand(double score) {
  if (score < 70) return 1;
  if (score < 80) return 2;
  if (score < 90) return 3;
  if (score < 110) return 4;
  if (score < 120) return 5;
  if (score < 130) return 6;
  return 7;
}

int PercentileBand(double percentile) {
  // The band rises once for each start the percentile reaches. For example, 9 passes 2 and 9,
  // giving band 3; 98 passes all six, giving band 7.
  constexpr double kBandStarts[] = {2, 9, 25, 75, 91, 98};
  int band = 1;
  for (double start : kBandStarts) {
    if (percentile >= start) ++band;
  }
  return band;
}

// With c = 13 the half range is 6.5 to 12, so an integer d of 7 to 12 is half and 6 or less is
// below half; with c = 12.6 it is 6.3 to 11.6.
bool HalfOfCritical(double difference, double critical) {
  return critical / 2 <= difference && difference <= critical - 1;
}

bool BelowHalfOfCritical(double difference, double critical) { return difference < critical / 2; }
