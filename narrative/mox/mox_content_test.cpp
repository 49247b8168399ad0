// The tblMOX paragraphs against the MOX-III interpretation: one entry for each
// key it can append and no other, each commented with its rule's trace label.

#include <gtest/gtest.h>

#include <map>

#include "mox_ability_memory.h"
#include "mox_report.h"
#include "mox_rule_sections.h"
#include "mox_values.h"
#include "paragraph_source.h"
#include "recording_paragraph_sink.h"

namespace {

std::vector<ParagraphEntry> MoxEntries() {
  std::vector<ParagraphEntry> entries;
  for (ParagraphEntry& entry : ReadParagraphFolder(TORVA_SOURCE_DIR "/data/paragraphs")) {
    if (entry.table == ParagraphTable::Mox) entries.push_back(std::move(entry));
  }
  return entries;
}

// Each rule's key with the trace labels shown last before it.
std::map<QString, QStringList> LabelsOfKeys() {
  std::map<QString, QStringList> labels;
  const auto note = [&](const QString& key, const QString& label) {
    if (!labels[key].contains(label)) labels[key] << label;
  };
  for (const auto* section : {&WorkingMemoryRules(), &ImmediateAndGeneralMemoryRules(), &LearningRules(),
                              &ModalitySpecificMemoryRules(), &RetentionRules(), &RetrievalRules()}) {
    QString label;
    for (const MoxStep& step : *section) {
      if (step.kind == MoxStep::Kind::Label) label = step.text;
      if (step.kind == MoxStep::Kind::Rule || step.kind == MoxStep::Kind::Opening) note(step.text, label);
    }
  }
  // The ability against memory: each pair of states, and each state with the other index not computed.
  std::vector<MoxNarrativeState> states;
  for (int immediate = 1; immediate <= 3; ++immediate) {
    for (int general = 1; general <= 3; ++general) {
      MoxNarrativeState state;
      state.missing.reset();
      state.AbilityScore = 100;
      state.IQvsIMMState = static_cast<AbilityMemoryState>(immediate);
      state.IQvsGMState = static_cast<AbilityMemoryState>(general);
      states.push_back(state);
      for (MoxValue notComputed : {MoxValue::IMM, MoxValue::GM}) {
        states.push_back(state);
        SetMoxValue(states.back(), notComputed, 0, false);
      }
    }
  }
  for (const MoxNarrativeState& state : states) {
    RecordingParagraphSink sink(true);
    WriteAbilityMemoryRules(state, sink);
    QString label;
    for (const auto& step : sink.recorded()) {
      if (step.kind == RecordingParagraphSink::Kind::Label) label = step.text;
      if (step.kind == RecordingParagraphSink::Kind::Paragraph) note(step.text, label);
    }
  }
  return labels;
}

TEST(MoxContent, TblMoxHoldsEveryKeyTheInterpretationCanAppendAndNoOther) {
  QStringList written;
  for (const ParagraphEntry& entry : MoxEntries()) written << entry.key;
  QStringList reachable = MoxReachableKeys();
  written.sort();
  reachable.sort();
  EXPECT_EQ(written, reachable);
  EXPECT_EQ(reachable.size(), 221);
}

TEST(MoxContent, EachRulesParagraphNamesItsTraceLabelsInItsComments) {
  const std::map<QString, QStringList> labels = LabelsOfKeys();
  for (const ParagraphEntry& entry : MoxEntries()) {
    const auto found = labels.find(entry.key);
    if (found == labels.end()) continue;  // mox05 and the cautionary part have no labels
    for (const QString& label : found->second) {
      EXPECT_TRUE(entry.comments.contains(label))
          << entry.key.toStdString() << " lacks the comment \"" << label.toStdString() << "\"";
    }
  }
  EXPECT_EQ(labels.at("MOX5111").size(), 12);
}

}  // namespace
