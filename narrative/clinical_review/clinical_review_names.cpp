#include "clinical_review_names.h"

#include "joined_list.h"
#include "zant_tables.h"

namespace {

QString SubtestName(int slot) {
  const std::optional<ZantSubtest> subtest = SubtestOfSlot(slot);
  return subtest ? QLatin1String(SubtestText(*subtest).name) : QString();
}

// A check-list item of the referral screen, by its getter, and its label there.
struct TickedItem {
  const char* getter;
  const char* label;
};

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

QStringList LabelsOfTicked(const PhraseSource& phrases, std::span<const TickedItem> items) {
  QStringList labels;
  for (const TickedItem& item : items) {
    if (phrases.isSet(item.getter)) labels << QLatin1String(item.label);
  }
  return labels;
}

}  // namespace

QStringList UnscoredSubtests(const ScoreSource& scores, std::span<const int> subtestSlots) {
  QStringList names;
  for (int slot : subtestSlots) {
    if (scores.text("GetZantScaledScore", {slot}).isEmpty()) names << SubtestName(slot);
  }
  return names;
}

QString SubtestsApartFromMean(const ScoreSource& scores, std::span<const int> subtestSlots) {
  QStringList named;
  for (int slot : subtestSlots) {
    if (!scores.text("GetZantSigDiffLevel", {slot}).contains(u'*')) continue;
    const bool above = LeadingDecimal(scores.text("GetZantDiffMean", {slot})) > 0;
    named << SubtestName(slot) + (above ? QStringLiteral(" (above)") : QStringLiteral(" (below)"));
  }
  return JoinedList(named);
}

QString NeurologicalConcernsTicked(const PhraseSource& phrases) {
  return JoinedList(LabelsOfTicked(phrases, kNeurologicalConcerns));
}

QString ClientDegree(const PhraseSource& phrases) { return JoinedList(LabelsOfTicked(phrases, kDegrees)); }

std::vector<std::string_view> DegreeGetters() {
  std::vector<std::string_view> getters;
  for (const TickedItem& degree : kDegrees) getters.emplace_back(degree.getter);
  return getters;
}

QString VisualTasks(const ReportSelection& selection) {
  const QString zant = QStringLiteral("Picture Completion, Block Design and Matrix Reasoning");
  const QString mox = QStringLiteral("the visual memory tasks, Faces and Family Pictures");
  if (selection.zant && selection.mox) {
    return QStringLiteral("Picture Completion, Block Design, Matrix Reasoning and ") + mox;
  }
  if (selection.zant) return zant;
  if (selection.mox) return mox;
  return QStringLiteral("tasks with pictures, designs or printed symbols");
}
