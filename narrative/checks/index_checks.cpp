#include "index_checks.h"

#include <cmath>
#include <exception>

#include "composite_classification.h"
#include "editor_paragraph_sink.h"
#include "fsiq_interpretability.h"
#include "prompter.h"
#include "score_source.h"
#include "subtest_significance.h"
#include "zant_members.h"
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
    .routine = "VCIStrongWeak",
    .composite = zant::VCI,
    .alsoCompared = zant::Comprehension};
constexpr IndexChecks::IndexMembers kPerceptualOrganizationChecks{
    .routine = "POIStrongWeak",
    .composite = zant::POI,
    .alsoCompared = zant::PictureArrangement};
constexpr IndexChecks::IndexMembers kWorkingMemoryChecks{
    .routine = "WMIStrongWeak",
    .composite = zant::WMI,
    .alsoCompared = -1};
constexpr IndexChecks::IndexMembers kProcessingSpeedChecks{
    .routine = "PSIStrongWeak",
    .composite = zant::PSI,
    .alsoCompared = -1};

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

bool IndexChecks::checkThreeSubtests(int index, bool& allSignificant) const {
  allSignificant = false;
  if (compositeText(index).isEmpty()) return false;
  const std::span<const int> members = CompositeMembers(index);
  const int a = scaled(members[0]);
  const int b = scaled(members[1]);
  const int c = scaled(members[2]);
  const float mean = float(a + b + c) / 3.0f;
  const bool allApart = SubtestDiffSignificance(members[0], std::fabs(float(a) - mean)) == kSignificant &&
                        SubtestDiffSignificance(members[1], std::fabs(float(b) - mean)) == kSignificant &&
                        SubtestDiffSignificance(members[2], std::fabs(float(c) - mean)) == kSignificant;
  const bool missing = a < 1 || b < 1 || c < 1;
  allSignificant = allApart && !missing;
  return !(allApart || missing);
}

bool IndexChecks::CheckVCISubtests(bool& allSignificant) const {
  return checkThreeSubtests(zant::VCI, allSignificant);
}

bool IndexChecks::CheckPOISubtests(bool& allSignificant) const {
  return checkThreeSubtests(zant::POI, allSignificant);
}

int IndexChecks::CheckWMISubtests(bool& allSignificant) const {
  allSignificant = false;
  const int a = scaled(zant::Arithmetic);
  const int b = scaled(zant::DigitSpan);
  const int c = scaled(zant::LetterNumberSequencing);
  int code = 2;
  if (a != 0 && b != 0 && c != 0) {
    const float mean = float(a + b + c) / 3.0f;
    const QString marks[] = {SubtestDiffSignificance(zant::Arithmetic, std::fabs(float(a) - mean)),
                             SubtestDiffSignificance(zant::DigitSpan, std::fabs(float(b) - mean)),
                             SubtestDiffSignificance(zant::LetterNumberSequencing, std::fabs(float(c) - mean))};
    const auto all = [&](const QString& mark) { return marks[0] == mark && marks[1] == mark && marks[2] == mark; };
    if (all(QStringLiteral("NS"))) {
      code = 1;
    } else if (all(kSignificant)) {
      allSignificant = true;
      code = 0;
    }
  }
  // Without Arithmetic and Digit Span the index cannot be read, whatever
  // Letter-Number Sequencing is.
  if (a == 0 && b == 0) code = 0;
  return code;
}

int IndexChecks::CheckPSISubtests(bool& allSignificant) const {
  allSignificant = false;
  const int a = scaled(zant::DigitSymbolCoding);
  const int b = scaled(zant::SymbolSearch);
  int code = 2;
  if (a != 0 && b != 0) {
    const float mean = float(a + b) / 2.0f;
    const QString first = SubtestDiffSignificance(zant::DigitSymbolCoding, std::fabs(float(a) - mean));
    const QString second = SubtestDiffSignificance(zant::SymbolSearch, std::fabs(float(b) - mean));
    if (first == QLatin1String("NS") && second == QLatin1String("NS")) {
      code = 1;
    } else if (first == kSignificant && second == kSignificant) {
      allSignificant = true;
      code = 0;
    }
  }
  if (a == 0 && b == 0 && scores_.text("GetZantScaledScore", {zant::ObjectAssembly}).isEmpty()) code = 0;
  return code;
}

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
  if (evidence.fsiq <= 1) return 0;
  evidence.viqPiqRare = VIQPIQDiffRare();
  evidence.viqUsable = CheckVIQComponents();
  evidence.piqUsable = CheckPIQComponents();
  evidence.vciUsable = CheckVCISubtests(allSignificant);
  evidence.poiUsable = CheckPOISubtests(allSignificant);
  return FsiqInterpretability(evidence);
}

QString IndexChecks::diffRare(int a, int b) const {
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
  QString mark = kRare;
  if (failed) *failed = false;
  try {
    if (compositeText(index.composite).isEmpty()) return mark;
    bool compared = slot == index.alsoCompared;
    const std::span<const int> members = CompositeMembers(index.composite);
    int sum = 0;
    for (int member : members) {
      sum += scaled(member);
      compared = compared || slot == member;
    }
    // A subtest that was not given has no mark (a missing score would
    // otherwise read as 0, far below the mean, and count as a weakness).
    if (!compared || scores_.text("GetZantScaledScore", {slot}).isEmpty()) return mark;
    const float mean = float(sum) / float(members.size());
    const float x = float(scaled(slot));
    if (SubtestDiffSignificance(slot, std::fabs(x - mean)) == kSignificant) {
      mark = x > mean ? QStringLiteral("S") : QStringLiteral("W");
    }
  } catch (const std::exception& error) {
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
  if (text.isEmpty()) return QLatin1String(placeholder);
  return CompositeClassification(WholeScore(text));
}

QString IndexChecks::GetFSIQRangeText() const { return rangeText(zant::FSIQ, "NO_FSIQ_RANGE"); }
QString IndexChecks::GetVIQRangeText() const { return rangeText(zant::VIQ, "NO_VIQ_RANGE"); }
QString IndexChecks::GetPIQRangeText() const { return rangeText(zant::PIQ, "NO_PIQ_RANGE"); }
