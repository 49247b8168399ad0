#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "index_checks.h"
#include "narrative_context.h"
#include "zant_cautions.h"
#include "zant_mark_rules.h"
#include "zant_tables.h"

// The ZANT-III rule base: tests the filled state and appends the keys of
// tblZANT. Every rule has a step number for the error box; a rule whose test
// fails shows the box and counts as not holding, so its paragraphs are left
// out and the rules after it go on.
//
//   ZantRuleBase rules(context);
//   rules.run();   // what WriteZANTReport does after filling the state
class ZantRuleBase {
 public:
  explicit ZantRuleBase(NarrativeContext& context);

  // ZANTInterpretation: every part in its order.
  void run();

  // The parts, in the order run() calls them.
  void readClientAge();
  void fsiqParagraphs();
  void cautionBlockAWhenDue();
  void scaleSections();
  void workingMemorySection();
  void processingSpeedSection();
  void indexProfile();

  // The caution blocks (A after the FSIQ, B with the scale comparison, C when
  // the FSIQ is not interpreted), and the kinds of paragraph a block holds.
  using CautionBlock = ::CautionBlock;
  using CautionKind = ::CautionKind;
  void cautionBlock(CautionBlock block,
                    std::initializer_list<CautionKind> kinds = {CautionKind::VisionMotor, CautionKind::English,
                                                                CautionKind::Hearing, CautionKind::Speech,
                                                                CautionKind::Affect});

  // The verbal and the performance side of the scale sequences.
  enum class Side { Verbal, Performance };
  void scaleSequence(Side side);
  // The scale's strength and weakness marks with their bands: within the
  // scale sequence, and on their own where the index speaks for the scale or
  // no scale IQ was computed, so that every subtest the library marks is described.
  void scaleMarks(Side side);
  void bandSequence(Side side);
  void indexSequence(Side side);
  void markSequence(Side side, bool shortForm);
  // Each mark paragraph whose marks (within the composite's index) and extra test hold.
  void runMarkRules(int composite, std::span<const MarkRule> rules);
  // The notes on how the side's IQ was computed (prorated, or a subtest in
  // place of another), once, where the IQ or the FSIQ that includes it is
  // first given.
  void scoreNotes(Side side);
  // Records that the paragraph just written named the subtest a relative weakness.
  void namedWeakness(ZantSubtest subtest);

  int clientAgeYears() const { return clientAgeYears_; }

  // Whether the test of the step holds; a failure shows the error box and counts as false.
  bool holds(int step, const std::function<bool()>& test);
  void append(const char* key);
  void append(const QString& key);
  void blankLines();

  const ZantNarrativeState& state() const { return state_; }
  NarrativeContext& context() { return context_; }
  // The mark of a subtest within an index ("S", "W" or "R"), read when
  // asked; none when it could not be read.
  std::optional<QString> indexMark(int composite, int slot);

 private:
  void sectionOneOrTwo(int section);
  void sectionThreeOrFour(int section);
  void comparisonOfScales(int section);
  // The significance and base rate of the compared pair's difference; true when significant.
  bool differenceSignificance();
  // The caution on language and schooling, when the history gives a reason for it.
  void languageBackground();
  void sectionFourCautions();
  // The bands (high, average, low average, borderline, extremely low) that
  // hold at least `atLeast` of the four cells, each tested or the first only.
  void countBands(int atLeast, bool firstThatHolds, const std::vector<int>& cells);

  NarrativeContext& context_;
  const ZantNarrativeState& state_;
  IndexChecks checks_;
  int clientAgeYears_ = 0;
  bool notesWritten_[2] = {false, false};
};
