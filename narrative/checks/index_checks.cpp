/*
 * Checks on the ZANT-III library scores that decide what a report may read: whether an index's
 * subtests sit too far apart or are missing, whether a composite difference is rare, which
 * subtests are strengths or weaknesses, and the class text of the scale IQs. Each check reads
 * scores_ afresh by getter name and slot. VIQFailure and PIQFailure chain one index's
 * three-subtest check, the paired index's code and the pair's rare test; CheckFSIQ feeds scale-IQ
 * and index results to FsiqInterpretability.
 */
#include "index_checks.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include <QStringList>

#include "composite_classification.h"
#include "editor_paragraph_sink.h"
#include "fsiq_interpretability.h"
#include "prompter.h"
#include "score_source.h"
#include "subtest_significance.h"
#include "zant_battery.h"
#include "zant_numbers.h"

// An index for the strength and weakness marks: the one subtest outside it
// that is also compared with the mean of its subtests.
struct IndexChecks::IndexMembers {
  const char* routine;  // named in the error box
  int composite;
  int alsoCompared;  // -1: none
};

namespace {

constexpr IndexChecks::IndexMembers kVerbalComprehensionChecks{
    .routine = "VCIStrongWeak", .composite = zant::VCI, .alsoCompared = zant::AlsoCompared(zant::VCI)};
constexpr IndexChecks::IndexMembers kPerceptualOrganizationChecks{
    .routine = "POIStrongWeak", .composite = zant::POI, .alsoCompared = zant::AlsoCompared(zant::POI)};
constexpr IndexChecks::IndexMembers kWorkingMemoryChecks{
    .routine = "WMIStrongWeak", .composite = zant::WMI, .alsoCompared = zant::AlsoCompared(zant::WMI)};
constexpr IndexChecks::IndexMembers kProcessingSpeedChecks{
    .routine = "PSIStrongWeak", .composite = zant::PSI, .alsoCompared = zant::AlsoCompared(zant::PSI)};

const QString kSignificant = QStringLiteral("S");
const QString kRare = QStringLiteral("R");
const QString kNotRare = QStringLiteral("NE R");

}  // namespace

QString IndexChecks::compositeText(int composite) const {
  return scores_.text("GetZantCompositeIQIndex", {composite});
}

int IndexChecks::scaled(int slot) const { return WholeScore(scores_.text("GetZantScaledScore", {slot})); }

QString IndexChecks::SubtestDiffSignificance(int slot, float difference) const {
  return ::SubtestDiffSignificance(slot, difference, atFifteen_);
}

// True means the index can be read: its composite exists, all three scaled scores are at least 1,
// and not every one deviates significantly from their mean. Only the first three members are used.
bool IndexChecks::checkThreeSubtests(int index, bool& allSignificant) const {
  allSignificant = false;
  if (compositeText(index).isEmpty()) return false;
  const std::span<const int> members = zant::CompositeMembers(index);
  const int a = scaled(members[0]);
  const int b = scaled(members[1]);
  const int c = scaled(members[2]);
  const float mean = float(a + b + c) / 3.0f;
  const bool allApart = SubtestDiffSignificance(members[0], std::fabs(float(a) - mean)) == kSignificant &&
                        SubtestDiffSignificance(members[1], std::fabs(float(b) - mean)) == kSignificant &&
                        SubtestDiffSignificance(members[2], std::fabs(float(c) - mean)) == kSignificant;
  const bool missing = a < 1 || b < 1 || c < 1;
  // allSignificant is set only when all three are apart and none missing, letting a caller tell
  // too far apart from missing on a false result.
  allSignificant = allApart && !missing;
  return !(allApart || missing);
}

bool IndexChecks::CheckVCISubtests(bool& allSignificant) const {
  return checkThreeSubtests(zant::VCI, allSignificant);
}

bool IndexChecks::CheckPOISubtests(bool& allSignificant) const {
  return checkThreeSubtests(zant::POI, allSignificant);
}

// Codes: 2 when a member scored 0 or the marks are mixed, 1 when every deviation from the mean is
// "NS", 0 when every one is "S", which also sets allSignificant. Unlike checkThreeSubtests it uses
// every member.
int IndexChecks::subtestsApart(int index, bool& allSignificant) const {
  allSignificant = false;
  const std::span<const int> members = zant::CompositeMembers(index);
  std::vector<int> scores;
  int sum = 0;
  for (int slot : members) {
    scores.push_back(scaled(slot));
    sum += scores.back();
  }
  if (std::find(scores.begin(), scores.end(), 0) != scores.end()) return 2;
  const float mean = float(sum) / float(members.size());
  QStringList marks;
  for (std::size_t i = 0; i < members.size(); ++i) {
    marks << SubtestDiffSignificance(members[i], std::fabs(float(scores[i]) - mean));
  }
  if (marks.count(QStringLiteral("NS")) == marks.size()) return 1;
  if (marks.count(kSignificant) == marks.size()) {
    allSignificant = true;
    return 0;
  }
  return 2;
}

int IndexChecks::CheckWMISubtests(bool& allSignificant) const {
  int code = subtestsApart(zant::WMI, allSignificant);
  // Without its core subtests the index cannot be read, whatever the
  // supplementary one is.
  const std::span<const int> members = zant::CompositeMembers(zant::WMI);
  const bool coreMissing = std::all_of(members.begin(), members.end(), [this](int slot) {
    return zant::SubtestOfSlot(slot)->supplementary || scaled(slot) == 0;
  });
  // When a core score is 0, subtestsApart already returned 2 with allSignificant false, so the
  // forced 0 reads as missing subtests in scaleFailure.
  if (coreMissing) code = 0;
  return code;
}

int IndexChecks::CheckPSISubtests(bool& allSignificant) const {
  int code = subtestsApart(zant::PSI, allSignificant);
  const std::span<const int> members = zant::CompositeMembers(zant::PSI);
  const bool allMissing =
      std::all_of(members.begin(), members.end(), [this](int slot) { return scaled(slot) == 0; });
  // If every member scored 0, subtestsApart already gave 2; the code becomes 0 only when the
  // Object Assembly score text is empty too.
  if (allMissing && scores_.text("GetZantScaledScore", {zant::ObjectAssembly}).isEmpty()) code = 0;
  return code;
}

// The first failure in order wins: the first index's check, the second index's code, then the rare
// text. Both checks start by clearing allSignificant, so after a second code of 0 it speaks for
// that index alone. Codes 1 and 2 pass on.
ScaleIqFailure IndexChecks::scaleFailure(bool (IndexChecks::*first)(bool&) const,
                                         int (IndexChecks::*second)(bool&) const,
                                         QString (IndexChecks::*rare)() const) const {
  bool allSignificant = false;
  if (!(this->*first)(allSignificant)) return ScaleIqFailure::IndexSubtests;
  if ((this->*second)(allSignificant) == 0) {
    return allSignificant ? ScaleIqFailure::SubtestsApart : ScaleIqFailure::SubtestsMissing;
  }
  return SameTrimmed((this->*rare)(), kNotRare) ? ScaleIqFailure::None : ScaleIqFailure::RareDifference;
}

// VIQ pairs VCI's three-subtest check with WMI's code and the VCI-WMI rare test; PIQ below pairs
// POI with PSI.
ScaleIqFailure IndexChecks::VIQFailure() const {
  return scaleFailure(&IndexChecks::CheckVCISubtests, &IndexChecks::CheckWMISubtests, &IndexChecks::VCIWMIDiffRare);
}

ScaleIqFailure IndexChecks::PIQFailure() const {
  return scaleFailure(&IndexChecks::CheckPOISubtests, &IndexChecks::CheckPSISubtests, &IndexChecks::POIPSIDiffRare);
}

int IndexChecks::CheckFSIQ() const {
  bool allSignificant = false;
  FsiqEvidence evidence;
  evidence.fsiq = WholeScore(compositeText(zant::FSIQ));
  // A score of 1 or less returns 0 before any other check runs; allSignificant is only a required
  // argument here and its value is unused.
  if (evidence.fsiq <= 1) return 0;
  evidence.viqPiqRare = VIQPIQDiffRare();
  evidence.viqUsable = CheckVIQComponents();
  evidence.piqUsable = CheckPIQComponents();
  evidence.vciUsable = CheckVCISubtests(allSignificant);
  evidence.poiUsable = CheckPOISubtests(allSignificant);
  return FsiqInterpretability(evidence);
}

QString IndexChecks::diffRare(int a, int b) const {
  // A missing composite or frequency text counts as not rare.
  if (compositeText(a).isEmpty() || compositeText(b).isEmpty()) return kNotRare;
  const QString frequency = scores_.text("GetZantCompositeDiffFrequency", {a, b});
  if (frequency.isEmpty()) return kNotRare;
  // The text ends in "%": read what stands before it, unrounded.
  return LeadingDecimal(frequency.chopped(1)) < 15 ? kRare : kNotRare;
}

QString IndexChecks::VIQPIQDiffRare() const { return diffRare(zant::VIQ, zant::PIQ); }
QString IndexChecks::VCIWMIDiffRare() const { return diffRare(zant::VCI, zant::WMI); }
QString IndexChecks::POIPSIDiffRare() const { return diffRare(zant::POI, zant::PSI); }

QString IndexChecks::strongWeak(const IndexMembers& index, int slot, Prompter& prompter, bool* failed) const {
  // The starting "R" is returned whenever no "S" or "W" is set: a missing composite, a slot
  // outside the index and not its also-compared subtest, an empty score text, no significant
  // deviation, or an exception.
  QString mark = kRare;
  if (failed) *failed = false;
  try {
    if (compositeText(index.composite).isEmpty()) return mark;
    bool compared = slot == index.alsoCompared;
    const std::span<const int> members = zant::CompositeMembers(index.composite);
    int sum = 0;
    for (int member : members) {
      sum += scaled(member);
      compared = compared || slot == member;
    }
    // A subtest that was not given has no mark (a missing score would
    // otherwise read as 0, far below the mean, and count as a weakness).
    if (!compared || scores_.text("GetZantScaledScore", {slot}).isEmpty()) return mark;
    // The mean is over the index's members only, even for the also-compared subtest outside it.
    const float mean = float(sum) / float(members.size());
    const float x = float(scaled(slot));
    if (SubtestDiffSignificance(slot, std::fabs(x - mean)) == kSignificant) {
      mark = x > mean ? QStringLiteral("S") : QStringLiteral("W");
    }
  } catch (const std::exception& error) {
    // An exception thrown in the try shows one critical message naming the routine and sets
    // *failed when a flag was passed.
    prompter.tell(QStringLiteral("Error: %1 (%2)").arg(QString::fromStdString(error.what()), index.routine),
                  MessageIcon::Critical, QLatin1String(kReportErrorTitle));
    if (failed) *failed = true;
  }
  return mark;
}

QString IndexChecks::VCIStrongWeak(int slot, Prompter& prompter, bool* failed) const {
  return strongWeak(kVerbalComprehensionChecks, slot, prompter, failed);
}
QString IndexChecks::POIStrongWeak(int slot, Prompter& prompter, bool* failed) const {
  return strongWeak(kPerceptualOrganizationChecks, slot, prompter, failed);
}
QString IndexChecks::WMIStrongWeak(int slot, Prompter& prompter, bool* failed) const {
  return strongWeak(kWorkingMemoryChecks, slot, prompter, failed);
}
QString IndexChecks::PSIStrongWeak(int slot, Prompter& prompter, bool* failed) const {
  return strongWeak(kProcessingSpeedChecks, slot, prompter, failed);
}

QString IndexChecks::rangeText(int composite, const char* placeholder) const {
  const QString text = compositeText(composite);
  // A missing composite returns the placeholder token as given; otherwise the whole score is
  // classed, so 112 gives "High Average".
  if (text.isEmpty()) return QLatin1String(placeholder);
  return CompositeClassification(WholeScore(text));
}

QString IndexChecks::GetFSIQRangeText() const { return rangeText(zant::FSIQ, "NO_FSIQ_RANGE"); }
QString IndexChecks::GetVIQRangeText() const { return rangeText(zant::VIQ, "NO_VIQ_RANGE"); }
QString IndexChecks::GetPIQRangeText() const { return rangeText(zant::PIQ, "NO_PIQ_RANGE"); }
