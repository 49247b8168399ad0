#pragma once

#include <QString>

class Prompter;
class ScoreSource;

// Whether a ZANT-III composite can be read as one score: its subtests lie
// close enough together, and the difference between its halves is not rare.
// Read live from the scoring library's texts; nothing is kept. A score text
// counts as its leading number rounded half to even (empty: 0, missing).
//
//   IndexChecks checks(sources.scores, sources.options.zantCompositeDiff);
//   checks.CheckFSIQ()                       // 1 yes, 2 maybe, 0 no
//   checks.VCIStrongWeak(zant::Vocabulary, prompter)   // "S", "W" or "R"
class IndexChecks {
 public:
  // compositeDiff is the significance option of composite differences:
  // nonzero .15, 0 .05; it chooses the column of the subtests' critical values.
  IndexChecks(const ScoreSource& scores, int compositeDiff) : scores_(scores), atFifteen_(compositeDiff != 0) {}

  // "S" when the subtest's absolute difference from its index mean reaches its
  // critical value, "NS" otherwise or for a slot without one.
  QString SubtestDiffSignificance(int slot, float difference) const;

  // True unless all three subtests lie apart from their mean or one is
  // missing; false without the index. allSignificant: all three present and apart.
  bool CheckVCISubtests(bool& allSignificant) const;
  bool CheckPOISubtests(bool& allSignificant) const;
  // 1 no subtest apart, 0 all apart (allSignificant) or the index's first two
  // subtests missing, 2 mixed or incomplete. The index score is not read.
  int CheckWMISubtests(bool& allSignificant) const;
  // 1 neither apart, 0 both apart (allSignificant) or both missing without an
  // Object Assembly score, 2 mixed or incomplete.
  int CheckPSISubtests(bool& allSignificant) const;

  bool CheckVIQComponents() const;
  bool CheckPIQComponents() const;
  // 1 YES, 2 MAYBE, 0 NO.
  int CheckFSIQ() const;

  // "R" when the difference of the two composites is found in fewer than 15 %
  // of the norm sample, "NE R" otherwise or when a score or the frequency is missing.
  QString VIQPIQDiffRare() const;
  QString VCIWMIDiffRare() const;
  QString POIPSIDiffRare() const;

  // The subtest's mark within its index: "S" (strength) or "W" (weakness)
  // when it lies significantly apart from the index's subtest mean, "R"
  // otherwise, without the index, or when the subtest has no score. A failure
  // is shown as "Error: <what> (VCIStrongWeak)" and gives the mark found so
  // far; `failed`, when given, tells the caller that it happened.
  QString VCIStrongWeak(int slot, Prompter& prompter, bool* failed = nullptr) const;
  QString POIStrongWeak(int slot, Prompter& prompter, bool* failed = nullptr) const;
  QString WMIStrongWeak(int slot, Prompter& prompter, bool* failed = nullptr) const;
  QString PSIStrongWeak(int slot, Prompter& prompter, bool* failed = nullptr) const;

  // The class of the composite's score, or "NO_FSIQ_RANGE" ("NO_VIQ_RANGE",
  // "NO_PIQ_RANGE") when it is missing.
  QString GetFSIQRangeText() const;
  QString GetVIQRangeText() const;
  QString GetPIQRangeText() const;

  struct IndexMembers;

 private:
  QString compositeText(int composite) const;
  int scaled(int slot) const;
  QString diffRare(int a, int b) const;
  bool checkThreeSubtests(int index, bool& allSignificant) const;
  QString strongWeak(const IndexMembers& index, int slot, Prompter& prompter, bool* failed) const;
  QString rangeText(int composite, const char* placeholder) const;

  const ScoreSource& scores_;
  bool atFifteen_;
};
