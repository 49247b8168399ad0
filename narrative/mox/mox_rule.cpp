#include "mox_rule.h"

#include <algorithm>
#include <stdexcept>

#include "mox_values.h"

double MoxRuleInputs::operator()(MoxValue value) const {
  if (std::find(inputs_.begin(), inputs_.end(), value) == inputs_.end()) {
    throw std::logic_error("A MOX-III rule reads " + MoxValueName(value).toStdString() + ", which it does not list.");
  }
  return state_.*MoxValueField(value);
}

MoxStep Blank() { return {.kind = MoxStep::Kind::Blank}; }

MoxStep Label(QString label) { return {.kind = MoxStep::Kind::Label, .text = std::move(label)}; }

MoxStep Always(QString key) { return {.kind = MoxStep::Kind::Rule, .text = std::move(key)}; }

MoxStep Rule(QString key, std::vector<MoxValue> inputs, MoxCondition condition) {
  return {.kind = MoxStep::Kind::Rule,
          .text = std::move(key),
          .inputs = std::move(inputs),
          .condition = std::move(condition)};
}

void Append(std::vector<MoxStep>& table, std::vector<MoxStep> steps) {
  for (MoxStep& step : steps) table.push_back(std::move(step));
}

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

void RunMoxSteps(const std::vector<MoxStep>& steps, const MoxNarrativeState& state, ParagraphSink& sink) {
  for (const MoxStep& step : steps) {
    switch (step.kind) {
      case MoxStep::Kind::Blank:
        sink.addBlankLines();
        break;
      case MoxStep::Kind::Label:
        sink.showTraceText(step.text);
        break;
      case MoxStep::Kind::Rule: {
        const bool given =
            std::all_of(step.inputs.begin(), step.inputs.end(), [&](MoxValue value) { return state.has(value); });
        if (given && (!step.condition || step.condition(MoxRuleInputs(state, step.inputs)))) {
          sink.addParagraph(step.text);
        }
        break;
      }
    }
  }
}

std::vector<MoxValue> Inputs(std::initializer_list<std::initializer_list<MoxValue>> parts) {
  std::vector<MoxValue> inputs;
  for (const auto& part : parts) {
    for (MoxValue value : part) {
      if (std::find(inputs.begin(), inputs.end(), value) == inputs.end()) inputs.push_back(value);
    }
  }
  return inputs;
}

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
  constexpr double kBandStarts[] = {2, 9, 25, 75, 91, 98};
  int band = 1;
  for (double start : kBandStarts) {
    if (percentile >= start) ++band;
  }
  return band;
}

bool HalfOfCritical(double difference, double critical) {
  return critical / 2 <= difference && difference <= critical - 1;
}

bool BelowHalfOfCritical(double difference, double critical) { return difference < critical / 2; }
