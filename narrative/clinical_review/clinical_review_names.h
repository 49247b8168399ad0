#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

#include "narrative_sources.h"

// What the Clinical Review's notes name where the rule that chose them knows
// the answer: the subtests that set the rule off, the concerns that were
// ticked, the degree that was entered. Lists read as a sentence lists them
// ("Vocabulary, Similarities and Information").

// The ZANT-III subtests (the library's subtestSlots) that a note looks at;
// those of a composite are CompositeMembers().
namespace clinical {
inline constexpr int kVerbalMarked[] = {1, 6, 8, 20, 12, 14, 16};       // verbal subtests against their mean
inline constexpr int kPerformanceMarked[] = {0, 2, 7, 9, 13, 15, 17};   // performance subtests against their mean
inline constexpr int kTimedHandling[] = {7, 17, 13};  // materials handled under time limits: Block Design, Object Assembly, Picture Arrangement
inline constexpr int kLittleHandling[] = {9, 0};      // little handling: Matrix Reasoning, Picture Completion
inline constexpr int kVisualDetail[] = {0, 7, 9};     // visual detail: Picture Completion, Block Design, Matrix Reasoning
inline constexpr int kSpokenAnswers[] = {1, 6, 14};   // scored on spoken answers: Vocabulary, Similarities, Comprehension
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
// examples for a note on vision: those of "Picture Completion, Block Design
// and Matrix Reasoning" that were given, and "the visual memory tasks, Faces
// and Family Pictures".
QString VisualTasks(const ReportSelection& selection, const ScoreSource& scores);
