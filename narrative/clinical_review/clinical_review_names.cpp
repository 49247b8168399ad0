/*
 * Builds the phrases that Clinical Review tokens read: subtest names picked by whether their
 * scaled score is present or stands apart from the mean, labels of ticked referral items, and the
 * tasks with visual material. Each list is joined into one phrase by JoinedList.
 */
#include "clinical_review_names.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "index_checks.h"
#include "joined_list.h"
#include "zant_battery.h"
#include "zant_tables.h"

namespace {

// A slot with no subtest gives an empty name, which still takes its place in a list.
QString SubtestName(int slot) {
  const std::optional<ZantSubtest> subtest = SubtestOfSlot(slot);
  return subtest ? QLatin1String(SubtestText(*subtest).name) : QString();
}

// A check-list item of the referral screen, by its getter, and its label there.
struct TickedItem {
  const char* getter;
  const char* label;
};

// Labels are listed in this order when several are ticked.
constexpr TickedItem kNeurologicalConcerns[] = {
    {"GetNeuroItemDementia", "suspected dementia"},
    {"GetNeuroItemMemory", "memory problems"},
    {"GetNeuroItemAttention", "attentional problems"},
};

// The client's highest education is one choice, so at most one of these is set.
constexpr TickedItem kDegrees[] = {
    {"GetClientEducCollege4Yr", "a degree from a four-year college program"},
    {"GetClientEducUniversity4Yr", "a degree from a four-year university program"},
    {"GetClientEducMasters", "a master's degree"},
    {"GetClientEducDoctoral", "a doctoral degree"},
};

// Keeps the table's order; a getter that is not set adds nothing.
QStringList LabelsOfTicked(const PhraseSource& phrases, std::span<const TickedItem> items) {
  QStringList labels;
  for (const TickedItem& item : items) {
    if (phrases.isSet(item.getter)) labels << QLatin1String(item.label);
  }
  return labels;
}

}  // namespace

namespace {

QStringList SubtestsByScore(const ScoreSource& scores, std::span<const int> subtestSlots, bool scored) {
  QStringList names;
  for (int slot : subtestSlots) {
    // Keeps a slot when its presence matches the flag: with scored true, non-empty text passes,
    // because isEmpty() is false and so differs from true.
    if (scores.text("GetZantScaledScore", {slot}).isEmpty() != scored) names << SubtestName(slot);
  }
  return names;
}

}  // namespace

QStringList UnscoredSubtests(const ScoreSource& scores, std::span<const int> subtestSlots) {
  return SubtestsByScore(scores, subtestSlots, false);
}

QStringList ScoredSubtests(const ScoreSource& scores, std::span<const int> subtestSlots) {
  return SubtestsByScore(scores, subtestSlots, true);
}

QString SubtestsApartFromMean(const ScoreSource& scores, std::span<const int> subtestSlots) {
  QStringList named;
  for (int slot : subtestSlots) {
    // Only slots whose significance text holds an asterisk are named; the sign of the difference
    // from the mean then picks above, and a difference of 0 reads as below.
    if (!scores.text("GetZantSigDiffLevel", {slot}).contains(u'*')) continue;
    const bool above = LeadingDecimal(scores.text("GetZantDiffMean", {slot})) > 0;
    named << SubtestName(slot) + (above ? QStringLiteral(" (above)") : QStringLiteral(" (below)"));
  }
  return JoinedList(named);
}

QString IndexSubtestsApartFromMean(const ScoreSource& scores, int compositeDiff, int composite) {
  const IndexChecks checks(scores, compositeDiff);
  const std::span<const int> members = zant::CompositeMembers(composite);
  std::vector<int> scaled;
  for (int slot : members) scaled.push_back(scores.leadingNumber("GetZantScaledScore", {slot}));
  // A score below 1, as a missing one reads, leaves no mean to test against, so the phrase is
  // empty.
  if (std::any_of(scaled.begin(), scaled.end(), [](int score) { return score < 1; })) return {};
  float sum = 0;
  for (int score : scaled) sum += float(score);
  // Example: scaled scores 7, 10 and 13 give a mean of 10 and differences of -3, 0 and 3.
  const float mean = sum / float(scaled.size());
  QStringList named;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float difference = float(scaled[i]) - mean;
    // The unsigned difference goes to the index checks, and only a result of exactly "S" names the
    // subtest; the sign then chooses above or below.
    if (checks.SubtestDiffSignificance(members[i], std::fabs(difference)) != QLatin1String("S")) continue;
    named << SubtestName(members[i]) + (difference > 0 ? QStringLiteral(" (above)") : QStringLiteral(" (below)"));
  }
  return JoinedList(named);
}

QString NeurologicalConcernsTicked(const PhraseSource& phrases) {
  return JoinedList(LabelsOfTicked(phrases, kNeurologicalConcerns));
}

QString ClientDegree(const PhraseSource& phrases) { return JoinedList(LabelsOfTicked(phrases, kDegrees)); }

// Same getters in the same order as kDegrees.
std::vector<std::string_view> DegreeGetters() {
  std::vector<std::string_view> getters;
  for (const TickedItem& degree : kDegrees) getters.emplace_back(degree.getter);
  return getters;
}

QString VisualTasks(const ReportSelection& selection, const ScoreSource& scores) {
  QStringList tasks;
  // Scored visual-detail subtests come first, then the MOX-III phrase; with neither, a general
  // phrase stands in.
  if (selection.zant) tasks = ScoredSubtests(scores, clinical::kVisualDetail);
  if (selection.mox) tasks << QStringLiteral("the visual memory tasks, Faces and Family Pictures");
  if (tasks.isEmpty()) return QStringLiteral("tasks with pictures, designs or printed symbols");
  return JoinedList(tasks);
}
