#pragma once

#include <QString>

class Prompter;
class ScoreSource;

// Why a scale IQ cannot be read as one score: the first of its checks that
// fails, in this order. Its first index's subtests (VCI, POI) are not close
// enough together; its second index's subtests (WMI, PSI) all lie apart from
// their mean, or are not there to be checked; the difference between the two
// indexes is rare. None when every check passes.
enum class ScaleIqFailure { None, IndexSubtests, SubtestsApart, SubtestsMissing, RareDifference };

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
  // 1 no subtest apart, 0 all apart (allSignificant) or the index's core
  // subtests missing, 2 mixed or incomplete. The index score is not read.
  int CheckWMISubtests(bool& allSignificant) const;
  // 1 neither apart, 0 both apart (allSignificant) or both missing without an
  // Object Assembly score, 2 mixed or incomplete.
  int CheckPSISubtests(bool& allSignificant) const;

  // The Verbal IQ: the VCI, the Working Memory subtests, the VCI-WMI
  // difference. The Performance IQ: the POI, the Processing Speed subtests,
  // the POI-PSI difference.
  ScaleIqFailure VIQFailure() const;
  ScaleIqFailure PIQFailure() const;
  bool CheckVIQComponents() const { return VIQFailure() == ScaleIqFailure::None; }
  bool CheckPIQComponents() const { return PIQFailure() == ScaleIqFailure::None; }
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
  ScaleIqFailure scaleFailure(bool (IndexChecks::*first)(bool&) const, int (IndexChecks::*second)(bool&) const,
                              QString (IndexChecks::*rare)() const) const;
  bool checkThreeSubtests(int index, bool& allSignificant) const;
  // Of the index's subtests, all scored: 1 none apart from their mean, 0 all
  // apart (allSignificant), 2 mixed; 2 when one has no score.
  int subtestsApart(int index, bool& allSignificant) const;
  QString strongWeak(const IndexMembers& index, int slot, Prompter& prompter, bool* failed) const;
  QString rangeText(int composite, const char* placeholder) const;

  const ScoreSource& scores_;
  bool atFifteen_;
};
