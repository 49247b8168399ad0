#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

#include "narrative_sources.h"
#include "zant_battery.h"

// What the Clinical Review's notes name where the rule that chose them knows
// the answer: the subtests that set the rule off, the concerns that were
// ticked, the degree that was entered. Lists read as a sentence lists them
// ("Vocabulary, Similarities and Information").

// The ZANT-III subtests (the library's slots) that a note looks at; those of
// a composite are zant::CompositeMembers().
namespace clinical {
// Each scale's subtests, compared with their mean.
inline constexpr std::span<const int> kVerbalMarked = zant::ScaleSlots(zant::Scale::Verbal);
inline constexpr std::span<const int> kPerformanceMarked = zant::ScaleSlots(zant::Scale::Performance);
// Visual detail: the Perceptual Organization subtests.
inline constexpr std::span<const int> kVisualDetail = zant::CompositeMembers(zant::POI);
// Materials handled under time limits.
inline constexpr int kTimedHandling[] = {zant::BlockDesign, zant::ObjectAssembly, zant::PictureArrangement};
// Little handling.
inline constexpr int kLittleHandling[] = {zant::MatrixReasoning, zant::PictureCompletion};
// Scored on spoken answers.
inline constexpr int kSpokenAnswers[] = {zant::Vocabulary, zant::Similarities, zant::Comprehension};
}  // namespace clinical

// The subtests of the subtestSlots that have no scaled score, by name.
QStringList UnscoredSubtests(const ScoreSource& scores, std::span<const int> subtestSlots);
// Those that have one, by name: a note names only subtests that were given.
QStringList ScoredSubtests(const ScoreSource& scores, std::span<const int> subtestSlots);

// The subtests of the subtestSlots whose difference from the mean they are compared
// with carries the library's mark of significance, each with the side of the
// mean it lies on: "Vocabulary (above) and Digit Span (below)"; empty when none.
QString SubtestsApartFromMean(const ScoreSource& scores, std::span<const int> subtestSlots);

// The same within an index (the library's composite number): its subtests
// that lie significantly apart from the mean of the index's subtests, at the
// option's level of composite differences (compositeDiff), each with its
// side; empty when a subtest has no score or none lies apart.
QString IndexSubtestsApartFromMean(const ScoreSource& scores, int compositeDiff, int composite);

// The concerns that age makes notable, as the referral screen names those
// ticked: "suspected dementia", "memory problems", "attentional problems".
QString NeurologicalConcernsTicked(const PhraseSource& phrases);

// The four-year or higher degree entered as the client's highest education
// ("a master's degree"); empty when none of them is.
QString ClientDegree(const PhraseSource& phrases);
// The getters of those degrees.
std::vector<std::string_view> DegreeGetters();

// The tasks of the batteries in the review that depend on visual detail, as
// examples for a note on vision: the Perceptual Organization subtests that
// were given, and "the visual memory tasks, Faces and Family Pictures".
QString VisualTasks(const ReportSelection& selection, const ScoreSource& scores);
