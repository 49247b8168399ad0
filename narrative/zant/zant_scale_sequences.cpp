// The sequences that describe one scale: its IQ, its subtest pattern, its
// index's band, and the index speaking on its own with its subtest marks.

#include <cmath>
#include <utility>

#include "zant_bands.h"
#include "zant_lists.h"
#include "zant_mark_rules.h"
#include "zant_marked_subtests.h"
#include "zant_numbers.h"
#include "zant_rule_base.h"
#include "zant_rule_keys.h"
#include "zant_tables.h"

namespace {

using Side = ZantRuleBase::Side;

enum class SequenceTest {
  ScaleUsable,        // the scale IQ can be read as one score
  NeitherUsable,      // neither the scale IQ nor its index can
  FlatClose,          // no subtest marked, highest and lowest less than 3 apart
  FlatAllInRange,     // ... and every score in low..high
  FlatSpread,         // no subtest marked, highest and lowest 3 or more apart
  HighestAbove,       // ... and the highest score above the value
  HighestBelow,       // ... the highest below it
  LowestBelow,        // ... the lowest below it
  LowestAtLeast,      // ... the lowest at or above it
  StrengthsOnly,      // some subtest marked S, none W
  WeaknessesOnly,     // some W, none S
  Both,               // both
  MarkedInRange,      // a subtest with the mark has a score in low..high
};

// One row per step, tested against one side's state; a row gives a key for each side, and the
// walker appends that key when the test holds.
struct SequenceRow {
  int step;
  SequenceTest test;
  // Compared with MarkOf, which reads an empty mark as 'R', so a row with 'S' or 'W' never matches
  // an unmarked subtest.
  char mark = 0;  // MarkedInRange: the subtest mark, 'S' or 'W'
  // For HighestAbove, HighestBelow, LowestBelow and LowestAtLeast only this value is used. For
  // FlatAllInRange and MarkedInRange, low..high is inclusive at both ends, and ±kNoLimit leaves an
  // end open.
  int low = 0;    // the range's low end, or the value compared with
  int high = 0;
  const char* verbal;
  const char* performance;
  // FlatClose and FlatSpread, where the library could not test the subtests
  // against their mean: the keys that say so instead of finding no difference.
  const char* verbalNotJudged = nullptr;
  // Null on every row but the two flat ones, so KeyOf falls back to verbal or performance whatever
  // the judged flag.
  const char* performanceNotJudged = nullptr;
};

// RowsOf keeps this table's order, not the step order, so step 57 is appended before 49 and 58
// before 51. Rows in a group are tested separately, so several can append. For example, strengths
// at scores 14 and 17 append both ZANT4020 and ZANT4025. The non-overlapping FlatAllInRange ranges
// let at most one of those four rows hold.
const SequenceRow kSequenceRows[] = {
    {.step = 30, .test = SequenceTest::ScaleUsable, .verbal = "ZANT2165", .performance = "ZANT2166"},
    {.step = 31, .test = SequenceTest::NeitherUsable, .verbal = "zant700", .performance = "zant725"},
    {.step = 32, .test = SequenceTest::FlatClose, .verbal = "ZANT7005", .performance = "ZANT7025",
     .verbalNotJudged = "ZANT7004", .performanceNotJudged = "ZANT7024"},
    {.step = 33, .test = SequenceTest::FlatAllInRange, .low = 1, .high = 3,
     .verbal = "ZANT7006", .performance = "ZANT7026"},
    {.step = 34, .test = SequenceTest::FlatAllInRange, .low = 4, .high = 7,
     .verbal = "ZANT7007", .performance = "ZANT7027"},
    {.step = 35, .test = SequenceTest::FlatAllInRange, .low = 12, .high = 15,
     .verbal = "ZANT7008", .performance = "ZANT7028"},
    {.step = 36, .test = SequenceTest::FlatAllInRange, .low = 16, .high = 19,
     .verbal = "ZANT7009", .performance = "ZANT7029"},
    {.step = 37, .test = SequenceTest::FlatSpread, .verbal = "ZANT7015", .performance = "ZANT7035",
     .verbalNotJudged = "ZANT7014", .performanceNotJudged = "ZANT7034"},
    {.step = 38, .test = SequenceTest::HighestAbove, .low = 12, .verbal = "ZANT7016", .performance = "ZANT7036"},
    {.step = 39, .test = SequenceTest::HighestBelow, .low = 8, .verbal = "ZANT7017", .performance = "ZANT7037"},
    {.step = 40, .test = SequenceTest::LowestBelow, .low = 8, .verbal = "ZANT7018", .performance = "ZANT7038"},
    {.step = 41, .test = SequenceTest::LowestAtLeast, .low = 13, .verbal = "ZANT7019", .performance = "ZANT7039"},
    {.step = 42, .test = SequenceTest::StrengthsOnly, .verbal = "ZANT4010", .performance = "ZANT5010"},
    {.step = 43, .test = SequenceTest::WeaknessesOnly, .verbal = "ZANT4011", .performance = "ZANT5011"},
    {.step = 44, .test = SequenceTest::Both, .verbal = "ZANT4015", .performance = "ZANT5015"},
    {.step = 45, .test = SequenceTest::MarkedInRange, .mark = 'S', .low = 13, .high = 15,
     .verbal = "ZANT4020", .performance = "ZANT5020"},
    {.step = 46, .test = SequenceTest::MarkedInRange, .mark = 'S', .low = 16, .high = kNoLimit,
     .verbal = "ZANT4025", .performance = "ZANT5025"},
    {.step = 47, .test = SequenceTest::MarkedInRange, .mark = 'S', .low = 5, .high = 7,
     .verbal = "ZANT4030", .performance = "ZANT5030"},
    {.step = 48, .test = SequenceTest::MarkedInRange, .mark = 'S', .low = -kNoLimit, .high = 4,
     .verbal = "ZANT4035", .performance = "ZANT5035"},
    // Every marked subtest has its band, the Average band and a score of 4 included.
    {.step = 57, .test = SequenceTest::MarkedInRange, .mark = 'S', .low = 8, .high = 12,
     .verbal = "ZANT4028", .performance = "ZANT5028"},
    {.step = 49, .test = SequenceTest::MarkedInRange, .mark = 'W', .low = 5, .high = 7,
     .verbal = "ZANT4040", .performance = "ZANT5040"},
    {.step = 50, .test = SequenceTest::MarkedInRange, .mark = 'W', .low = -kNoLimit, .high = 4,
     .verbal = "ZANT4045", .performance = "ZANT5045"},
    {.step = 58, .test = SequenceTest::MarkedInRange, .mark = 'W', .low = 8, .high = 12,
     .verbal = "ZANT4048", .performance = "ZANT5048"},
    {.step = 51, .test = SequenceTest::MarkedInRange, .mark = 'W', .low = 13, .high = 15,
     .verbal = "ZANT4050", .performance = "ZANT5050"},
    {.step = 52, .test = SequenceTest::MarkedInRange, .mark = 'W', .low = 16, .high = kNoLimit,
     .verbal = "ZANT4055", .performance = "ZANT5055"},
};

// What each side reads of the state.
struct SideFields {
  // Pointers to members let one code path read either side's fields from the same
  // ZantNarrativeState.
  ZantScale scale;
  bool ZantNarrativeState::*scaleUsable;
  bool ZantNarrativeState::*indexUsable;
  bool ZantNarrativeState::*indexAllSignificant;
  // RowHolds treats front() as the highest score and back() as the lowest, so the vector must be
  // ordered from highest to lowest.
  std::vector<int> ZantNarrativeState::*scores;
  bool ZantNarrativeState::*anyStrength;
  bool ZantNarrativeState::*anyWeakness;
  // False makes KeyOf pick the flat rows' not-judged keys.
  bool ZantNarrativeState::*marksJudged;
  // Passed to AnySubtestUnscored and, through markSequence, to runMarkRules and indexMark.
  int indexComposite;
  double ZantNarrativeState::*indexScore;
  // IndexBandKey reads this column of a band row. AddSequenceKeys lists the column's key for every
  // row of kIndexBands.
  const char* IndexBand::*bandColumn;
  const char* bandLead;
  const char* indexSpeaks;       // the index speaks for the scale on its own
  const char* subtestMissing;    // an index subtest is missing
  const char* allApart;          // every index subtest apart from their mean
};

const SideFields kVerbal{.scale = ZantScale::Verbal,
                         .scaleUsable = &ZantNarrativeState::VIQUsable,
                         .indexUsable = &ZantNarrativeState::VCIUsable,
                         .indexAllSignificant = &ZantNarrativeState::VCIAllSignificant,
                         .scores = &ZantNarrativeState::VerbalScores,
                         .anyStrength = &ZantNarrativeState::VerbalAnyStrength,
                         .anyWeakness = &ZantNarrativeState::VerbalAnyWeakness,
                         .marksJudged = &ZantNarrativeState::VerbalMarksJudged,
                         .indexComposite = zant::VCI,
                         .indexScore = &ZantNarrativeState::VCI,
                         .bandColumn = &IndexBand::vci,
                         .bandLead = "ZANT310",
                         .indexSpeaks = "ZANT2170",
                         .subtestMissing = "ZANT8090",
                         .allApart = "ZANT8095"};
const SideFields kPerformance{.scale = ZantScale::Performance,
                              .scaleUsable = &ZantNarrativeState::PIQUsable,
                              .indexUsable = &ZantNarrativeState::POIUsable,
                              .indexAllSignificant = &ZantNarrativeState::POIAllSignificant,
                              .scores = &ZantNarrativeState::PerformanceScores,
                              .anyStrength = &ZantNarrativeState::PerformanceAnyStrength,
                              .anyWeakness = &ZantNarrativeState::PerformanceAnyWeakness,
                              .marksJudged = &ZantNarrativeState::PerformanceMarksJudged,
                              .indexComposite = zant::POI,
                              .indexScore = &ZantNarrativeState::POI,
                              .bandColumn = &IndexBand::poi,
                              .bandLead = "ZANT315",
                              .indexSpeaks = "ZANT2175",
                              .subtestMissing = "ZANT8091",
                              .allApart = "ZANT8096"};

// Any side other than Verbal gets the performance fields.
const SideFields& FieldsOf(Side side) { return side == Side::Verbal ? kVerbal : kPerformance; }
// The row's key for the side; where the library could not test the scale's
// subtests against their mean, the flat rows' keys that say so.
const char* KeyOf(const SequenceRow& row, Side side, bool judged) {
  // Example: the FlatClose row with marksJudged false gives ZANT7004 for the verbal side. With
  // marksJudged true it gives ZANT7005.
  const char* notJudged = side == Side::Verbal ? row.verbalNotJudged : row.performanceNotJudged;
  if (!judged && notJudged != nullptr) return notJudged;
  return side == Side::Verbal ? row.verbal : row.performance;
}

// The subtest enum value indexes SubtestMark directly. A non-empty mark is reduced to its first
// character.
char MarkOf(const ZantNarrativeState& s, ZantSubtest subtest) {
  const QString& mark = s.SubtestMark[static_cast<std::size_t>(subtest)];
  return mark.isEmpty() ? 'R' : char(mark.at(0).toLatin1());
}

// Whether the row's test holds for the side (the row's group has been chosen by the walker).
bool RowHolds(const SequenceRow& row, const SideFields& side, const ZantNarrativeState& s) {
  const std::vector<int>& scores = s.*side.scores;
  // With no scores, highest and lowest are both 0. FlatClose then holds (0 − 0 < 3) and FlatSpread
  // does not.
  const int highest = scores.empty() ? 0 : scores.front();
  const int lowest = scores.empty() ? 0 : scores.back();
  const bool strength = s.*side.anyStrength;
  const bool weakness = s.*side.anyWeakness;
  switch (row.test) {
    case SequenceTest::ScaleUsable: return s.*side.scaleUsable;
    case SequenceTest::NeitherUsable: return !(s.*side.scaleUsable) && !(s.*side.indexUsable);
    // Example: highest 12 and lowest 10 differ by 2, so the scores are close. Highest 13 and
    // lowest 10 differ by 3, so FlatSpread holds instead.
    case SequenceTest::FlatClose: return std::abs(highest - lowest) < 3;
    case SequenceTest::FlatAllInRange: return AllTestsInRange(scores, row.low, row.high);
    case SequenceTest::FlatSpread: return std::abs(highest - lowest) >= 3;
    // Strict: with row 38's value of 12, a highest score of 13 holds and 12 does not.
    case SequenceTest::HighestAbove: return highest > row.low;
    case SequenceTest::HighestBelow: return highest < row.low;
    case SequenceTest::LowestBelow: return lowest < row.low;
    // Inclusive: with row 41's value of 13, a lowest score of 13 holds.
    case SequenceTest::LowestAtLeast: return lowest >= row.low;
    case SequenceTest::StrengthsOnly: return strength && !weakness;
    case SequenceTest::WeaknessesOnly: return weakness && !strength;
    case SequenceTest::Both: return strength && weakness;
    // Uses the same MarkedSubtests call that fills the row's @Names token, so the paragraph
    // appears exactly when its list of names is non-empty.
    case SequenceTest::MarkedInRange: return !MarkedSubtests(s, side.scale, row.mark, row.low, row.high).isEmpty();
  }
  // Reached only for a value outside the enum's listed members.
  return false;
}

// The rows of the groups, each tested on its own, in the table's order.
std::vector<const SequenceRow*> RowsOf(std::initializer_list<SequenceTest> tests) {
  // Scans the whole table on each call; membership in the group is checked with std::find.
  std::vector<const SequenceRow*> rows;
  for (const SequenceRow& row : kSequenceRows) {
    if (std::find(tests.begin(), tests.end(), row.test) != tests.end()) rows.push_back(&row);
  }
  return rows;
}

}  // namespace

// Walks ZantSubtests() in order, so names come out in that order. The double scaled score is
// compared inclusively with the int bounds, and ±kNoLimit leaves an end open.
QStringList MarkedSubtests(const ZantNarrativeState& state, ZantScale scale, char mark, int low, int high) {
  QStringList names;
  for (const ZantSubtestText& subtest : ZantSubtests()) {
    if (subtest.scale != scale || MarkOf(state, subtest.subtest) != mark) continue;
    const double score = Scaled(state, subtest.subtest);
    if (score >= low && score <= high) names << QLatin1String(subtest.name);
  }
  return names;
}

// For each MarkedInRange row, one token per side is built from the row's key minus its first four
// characters. Each token carries the row's mark and range so it can list the same subtests that
// RowHolds tested. For example, ZANT4020 gives @Names4020.
std::vector<MarkedNamesToken> MarkedNamesTokens() {
  std::vector<MarkedNamesToken> tokens;
  for (const SequenceRow& row : kSequenceRows) {
    if (row.test != SequenceTest::MarkedInRange) continue;
    for (const auto& [key, scale] : {std::pair{row.verbal, ZantScale::Verbal}, std::pair{row.performance, ZantScale::Performance}}) {
      tokens.push_back({.token = QStringLiteral("@Names") + QLatin1String(key).mid(4),
                        .scale = scale, .mark = row.mark, .low = row.low, .high = row.high});
    }
  }
  return tokens;
}

namespace {

// Each row of the groups whose test holds for the side, in the table's order.
void RunSequenceRows(ZantRuleBase& rules, Side side, std::initializer_list<SequenceTest> tests) {
  // Picks the side's fields once; every row in the groups is then tested against the same state.
  const SideFields& fields = FieldsOf(side);
  const ZantNarrativeState& state = rules.state();
  for (const SequenceRow* row : RowsOf(tests)) {
    // The row's step goes to holds with the test. A row that fails is skipped without stopping the
    // rest of the group.
    if (!rules.holds(row->step, [&] { return RowHolds(*row, fields, state); })) continue;
    // The judged flag matters only for the flat rows that carry not-judged keys.
    rules.append(KeyOf(*row, side, state.*fields.marksJudged));
    // The IQ is given here when no FSIQ has given it before.
    if (row->test == SequenceTest::ScaleUsable) rules.scoreNotes(side);
    // The mark paragraphs name every weakness of the scale.
    if (row->test == SequenceTest::WeaknessesOnly || row->test == SequenceTest::Both) {
      // Runs after the paragraph is appended, naming every subtest of this scale whose mark starts
      // with 'W', in ZantSubtests() order.
      for (const ZantSubtestText& subtest : ZantSubtests()) {
        if (subtest.scale == fields.scale && MarkOf(state, subtest.subtest) == 'W') rules.namedWeakness(subtest.subtest);
      }
    }
  }
}

bool SideHasMarks(const ZantNarrativeState& state, const SideFields& fields) {
  // True when the scale has at least one strength or one weakness.
  return state.*fields.anyStrength || state.*fields.anyWeakness;
}

}  // namespace

// Without any mark it appends nothing. Otherwise the summary rows (strengths only, weaknesses
// only, both) come first, then the MarkedInRange rows that name subtests by band.
void ZantRuleBase::scaleMarks(Side side) {
  if (!SideHasMarks(state_, FieldsOf(side))) return;
  RunSequenceRows(*this, side, {SequenceTest::StrengthsOnly, SequenceTest::WeaknessesOnly, SequenceTest::Both});
  RunSequenceRows(*this, side, {SequenceTest::MarkedInRange});
}

// First the scale usable or neither usable rows. Then either the marks or, only when the scale has
// no marks, the description of how flat or spread its subtest scores are. The two never both
// appear.
void ZantRuleBase::scaleSequence(Side side) {
  const SideFields& fields = FieldsOf(side);
  RunSequenceRows(*this, side, {SequenceTest::ScaleUsable, SequenceTest::NeitherUsable});
  if (SideHasMarks(state_, fields)) {
    scaleMarks(side);
    return;
  }
  // The table holds exactly one FlatClose row (step 32), so front() has an element.
  const SequenceRow& close = *RowsOf({SequenceTest::FlatClose}).front();
  // Example: scores 14, 13, 12 differ by 2. That is close, so ZANT7005 is appended (for verbal,
  // when judged), then ZANT7008 because every score lies in 12..15.
  if (holds(close.step, [&] { return RowHolds(close, fields, state_); })) {
    append(KeyOf(close, side, state_.*fields.marksJudged));
    RunSequenceRows(*this, side, {SequenceTest::FlatAllInRange});
  } else {
    // Reached only when FlatClose failed, so this row's test (difference of 3 or more) holds for
    // the same scores.
    RunSequenceRows(*this, side, {SequenceTest::FlatSpread});
    // Example: highest 14 and lowest 7 append ZANT7016 (14 > 12) and ZANT7018 (7 < 8). Rows 39 and
    // 41 fail.
    RunSequenceRows(*this, side, {SequenceTest::HighestAbove, SequenceTest::HighestBelow, SequenceTest::LowestBelow,
                          SequenceTest::LowestAtLeast});
  }
}

void ZantRuleBase::bandSequence(Side side) {
  const SideFields& fields = FieldsOf(side);
  // The band is described only when both the scale IQ and its index can be read. Otherwise nothing
  // is appended.
  if (!holds(53, [&] { return state_.*fields.scaleUsable && state_.*fields.indexUsable; })) return;
  append(fields.bandLead);
  // The key is found from the index score in the side's column of the band table.
  append(IndexBandKey(fields.bandColumn, state_.*fields.indexScore));
}

// The three tests form an else-if chain, so at most one of the index-alone, missing-subtest or
// all-apart paragraphs is appended.
void ZantRuleBase::indexSequence(Side side) {
  const SideFields& fields = FieldsOf(side);
  if (holds(54, [&] { return state_.*fields.indexUsable && !(state_.*fields.scaleUsable); })) {
    append(fields.indexSpeaks);
    // Full form: every mark rule of the index runs.
    markSequence(side, false);
  } else if (holds(55, [&] { return AnySubtestUnscored(state_, fields.indexComposite); })) {
    append(fields.subtestMissing);
  } else if (holds(56, [&] { return state_.*fields.indexAllSignificant; })) {
    append(fields.allApart);
  }
}

void ZantRuleBase::markSequence(Side side, bool shortForm) {
  const SideFields& fields = FieldsOf(side);
  std::span<const MarkRule> rules =
      side == Side::Verbal ? VerbalComprehensionMarkRules() : PerceptualOrganizationMarkRules();
  // The short form drops the last kShortFormCut rules, which requires the rule list to hold at
  // least that many.
  if (shortForm) rules = rules.first(rules.size() - kShortFormCut);
  runMarkRules(fields.indexComposite, rules);
}

void ZantRuleBase::runMarkRules(int composite, std::span<const MarkRule> rules) {
  for (const MarkRule& rule : rules) {
    // A rule holds only if every listed slot has an index mark equal to the needed character. A
    // slot with no mark fails the rule. A rule with no listed slots depends only on its also test,
    // or holds when that test is null.
    const bool held = holds(rule.step, [&] {
      for (const SlotMark& needed : rule.marks) {
        const std::optional<QString> mark = indexMark(composite, needed.slot);
        if (!mark || *mark != QChar(needed.mark)) return false;
      }
      return rule.also == nullptr || rule.also(state_);
    });
    if (!held) continue;
    append(rule.key);
    // After the paragraph, each slot the rule needs as 'W' names its subtest. Slots with no
    // subtest mapping are skipped.
    for (const SlotMark& named : rule.marks) {
      if (named.mark != 'W') continue;
      if (const std::optional<ZantSubtest> subtest = SubtestOfSlot(named.slot)) namedWeakness(*subtest);
    }
  }
}

// Collects every key this file's tables can append: both sides of each sequence row, the
// not-judged keys, each side's fixed keys and band column, and every mark rule's key.
void AddSequenceKeys(QStringList& keys) {
  for (const SequenceRow& row : kSequenceRows) {
    keys << QLatin1String(row.verbal) << QLatin1String(row.performance);
    if (row.verbalNotJudged != nullptr) keys << QLatin1String(row.verbalNotJudged);
    if (row.performanceNotJudged != nullptr) keys << QLatin1String(row.performanceNotJudged);
  }
  for (const SideFields* side : {&kVerbal, &kPerformance}) {
    keys << QLatin1String(side->bandLead) << QLatin1String(side->indexSpeaks) << QLatin1String(side->subtestMissing)
         << QLatin1String(side->allApart);
    for (const IndexBand& band : kIndexBands) keys << QLatin1String(band.*side->bandColumn);
  }
  for (std::span<const MarkRule> rules : {VerbalComprehensionMarkRules(), PerceptualOrganizationMarkRules()}) {
    for (const MarkRule& rule : rules) keys << QLatin1String(rule.key);
  }
}
