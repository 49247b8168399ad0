/*
 * Maps each primary index to the subtests that make it up, and turns that map into rule steps.
 * SubtestsOf finds an index in a table built once on first use and throws for any other value.
 * SubtestsWithoutScore walks the ordered name table, keeps the index's members that the state
 * lacks, and joins them. NotComputedRules and AloneRule build labelled WhenGiven steps. Each
 * step's predicate captures the index by value and calls these lookups again each time the rules
 * run.
 */
#include "mox_index_subtests.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

#include "joined_list.h"
#include "mox_values.h"

namespace {

using enum MoxValue;

// Pairs a subtest value with the name the narrative prints. The order of kSubtestNames, not the
// order in the index table, decides the order in which missing names appear.
struct MoxSubtestName {
  MoxValue subtest;
  const char* name;
};
// In the battery's order.
constexpr MoxSubtestName kSubtestNames[] = {
    {LM1, "Logical Memory I"},
    {Faces1, "Faces I"},
    {VPA1, "Verbal Paired Associates I"},
    {FamPic1, "Family Pictures I"},
    {LNS, "Letter-Number Sequencing"},
    {SpatialSpan, "Spatial Span"},
    {LM2, "Logical Memory II"},
    {Faces2, "Faces II"},
    {VPA2, "Verbal Paired Associates II"},
    {FamPic2, "Family Pictures II"},
    {AudRec, "Auditory Recognition Delayed"},
};

// One index and its member subtests, from one subtest (ARD) up to five (GM).
struct MoxIndexSubtests {
  MoxValue index;
  std::vector<MoxValue> subtests;
};

// A function-local static, built on the first call and kept for the program's life, so the
// references SubtestsOf returns stay valid.
const std::vector<MoxIndexSubtests>& Indexes() {
  static const std::vector<MoxIndexSubtests> indexes = {
      {AI, {LM1, VPA1}},
      {VI, {Faces1, FamPic1}},
      {IMM, {LM1, Faces1, VPA1, FamPic1}},
      {AD, {LM2, VPA2}},
      {VD, {Faces2, FamPic2}},
      {ARD, {AudRec}},
      {GM, {LM2, Faces2, VPA2, FamPic2, AudRec}},
      {WM, {LNS, SpatialSpan}},
  };
  return indexes;
}

}  // namespace

// Linear search over the eight entries. A value that is not an index in the table, such as LM1,
// throws invalid_argument naming the value instead of returning an empty list.
const std::vector<MoxValue>& SubtestsOf(MoxValue index) {
  for (const MoxIndexSubtests& entry : Indexes()) {
    if (entry.index == index) return entry.subtests;
  }
  throw std::invalid_argument(MoxValueName(index).toStdString() + " is not a MOX-III primary index.");
}

// Suppose GM lacks LM2 and AudRec: the loop meets LM2 before AudRec in battery order, so those two
// names are joined in that order. When every member has a score, names stays empty and the result
// is empty.
QString SubtestsWithoutScore(const MoxNarrativeState& state, MoxValue index) {
  const std::vector<MoxValue>& subtests = SubtestsOf(index);
  QStringList names;
  for (const MoxSubtestName& entry : kSubtestNames) {
    const bool member = std::find(subtests.begin(), subtests.end(), entry.subtest) != subtests.end();
    if (member && !state.has(entry.subtest)) names << QLatin1String(entry.name);
  }
  return JoinedList(names);
}

std::vector<MoxStep> NotComputedRules(MoxValue index, const char* withSubtests, const char* allScored) {
  const QString name = MoxValueName(index);
  const QString withKey = QLatin1String(withSubtests);
  const QString allKey = QLatin1String(allScored);
  // Both predicates require the index itself to have no score. The empty-or-not test on the
  // missing names splits them, so at most one of the two keys fires.
  return {
      Label(QStringLiteral("**%1 NOT COMPUTED, SUBTESTS WITHOUT A SCORE (%2)**").arg(name, withKey)),
      WhenGiven(withKey,
                [index](const MoxNarrativeState& s) { return !s.has(index) && !SubtestsWithoutScore(s, index).isEmpty(); }),
      Label(QStringLiteral("**%1 NOT COMPUTED, EVERY SUBTEST SCORED (%2)**").arg(name, allKey)),
      WhenGiven(allKey,
                [index](const MoxNarrativeState& s) { return !s.has(index) && SubtestsWithoutScore(s, index).isEmpty(); }),
  };
}

// `comparison` is taken by value and moved into the lambda, so the step owns its list after this
// call returns.
std::vector<MoxStep> AloneRule(MoxValue index, const char* key, std::vector<MoxValue> comparison) {
  return {
      Label(QStringLiteral("**%1 ALONE, NOT COMPARED (%2)**").arg(MoxValueName(index), QLatin1String(key))),
      WhenGiven(QLatin1String(key),
                [index, comparison = std::move(comparison)](const MoxNarrativeState& s) {
                  // Fires only when the index has a score and at least one value that the
                  // comparison reads is missing.
                  return s.has(index) && !AllGiven(s, comparison);
                }),
  };
}
