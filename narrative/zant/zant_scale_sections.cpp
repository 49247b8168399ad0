// The four scale sections: exactly one describes the verbal and the
// performance scale and compares them.

#include "fsiq_interpretability.h"
#include "phrase_source.h"
#include "zant_cautions.h"
#include "zant_education.h"
#include "zant_rule_base.h"
#include "zant_rule_keys.h"
#include "zant_tables.h"

namespace {

using Side = ZantRuleBase::Side;

// Which section applies: 1 and 2 when the FSIQ is interpreted (the two scale
// scores in one class or not), 3 and 4 when it is not (no caution or some).
struct SectionRow {
  int step;
  int section;
  bool (*when)(const ZantNarrativeState&);
};
bool FsiqRead(const ZantNarrativeState& s) { return s.FSIQInterpretable == 1 || s.FSIQInterpretable == 2; }
const SectionRow kSections[] = {
    {.step = 100, .section = 1,
     .when = [](const ZantNarrativeState& s) { return FsiqRead(s) && SameTrimmed(s.VScoreClass, s.PScoreClass); }},
    {.step = 101, .section = 2,
     .when = [](const ZantNarrativeState& s) { return FsiqRead(s) && DiffersTrimmed(s.VScoreClass, s.PScoreClass); }},
    {.step = 102, .section = 3,
     .when = [](const ZantNarrativeState& s) { return s.FSIQInterpretable == 0 && !s.AnyCaution; }},
    {.step = 103, .section = 4,
     .when = [](const ZantNarrativeState& s) { return s.FSIQInterpretable == 0 && s.AnyCaution; }},
};

// The comparison of the scales in sections 1 and 2, three tests each made on its own.
enum class ComparisonTest { CloseTogether, ApartNotSignificant, Significant };
struct ComparisonOutcome {
  const char* verbalHigher;       // for CloseTogether: the paragraph whatever the direction
  const char* performanceHigher;
  bool cautionBlockB;
  bool blankLines;
};
struct ComparisonRow {
  int step;
  ComparisonTest test;
  ComparisonOutcome section1;
  ComparisonOutcome section2;
};
const ComparisonRow kComparisons[] = {
    {.step = 120, .test = ComparisonTest::CloseTogether,
     .section1 = {"ZANT2110", "ZANT2110", false, false}, .section2 = {"ZANT2210", "ZANT2210", false, false}},
    {.step = 121, .test = ComparisonTest::ApartNotSignificant,
     .section1 = {"ZANT2115", "ZANT2120", true, false}, .section2 = {"ZANT2215", "ZANT2220", false, false}},
    {.step = 122, .test = ComparisonTest::Significant,
     .section1 = {"ZANT2125", "ZANT2130", true, true}, .section2 = {"ZANT2225", "ZANT2230", true, false}},
};

bool ComparisonHolds(ComparisonTest test, const ZantNarrativeState& s) {
  switch (test) {
    case ComparisonTest::CloseTogether: return s.VPDiff >= 0 && s.VPDiff <= 5;
    case ComparisonTest::ApartNotSignificant: return s.VPDiff > 5 && SameTrimmed(s.VPSig, QStringLiteral("NS"));
    // Its paragraph gives the base rate, so it holds whether the difference is rare or not.
    case ComparisonTest::Significant: return SameTrimmed(s.VPSig, QStringLiteral("S"));
  }
  return false;
}

// The paragraphs the sections append by themselves.
struct SectionKeys {
  const char* scalesLead;          // both sections: the two scales
  const char* verbalLead;
  const char* performanceLead;
  const char* fsiqLead;            // sections 3 and 4
  const char* fsiqNotInterpreted;  // ... with an FSIQ, after fsiqScore
  const char* fsiqScore;
  const char* noFsiq;
  const char* noVerbalIQ;
  const char* noPerformanceIQ;
  const char* verbalIndexAlone;       // no VIQ, the VCI can be read
  const char* performanceIndexAlone;  // no PIQ, the POI can be read
  const char* verbalAllApart;
  const char* performanceAllApart;
  const char* verbalHigher;
  const char* differenceSignificant;     // after either direction: the significance and base rate
  const char* differenceNotSignificant;
  const char* notCompared;               // no pair of scores that can be read
  const char* verbalHigherBothLow;
  const char* verbalHigherVerbalAverage;
  const char* backgroundMatters;   // what the history says about language and schooling, both scales scored
  const char* backgroundMattersOneScale;  // ... when only one scale has a score to weigh
  const char* schoolingMatters;    // high verbal scores of a young, well-schooled client
  const char* performanceHigher;
  const char* performanceHigherBothLow;
  const char* performanceHigherPerformanceAverage;
};
const SectionKeys kSectionKeys{.scalesLead = "ZANT225",
                               .verbalLead = "ZANT256",
                               .performanceLead = "ZANT257",
                               .fsiqLead = "ZANT250",
                               .fsiqNotInterpreted = "ZANT2310",
                               .fsiqScore = "ZANT255",
                               .noFsiq = "ZANT400",
                               .noVerbalIQ = "ZANT705",
                               .noPerformanceIQ = "ZANT710",
                               .verbalIndexAlone = "ZANT2185",
                               .performanceIndexAlone = "ZANT2190",
                               .verbalAllApart = "ZANT8095",
                               .performanceAllApart = "ZANT8096",
                               .verbalHigher = "ZANT2312",
                               .differenceSignificant = "ZANT2313",
                               .differenceNotSignificant = "ZANT2314",
                               .notCompared = "ZANT2331",
                               .verbalHigherBothLow = "ZANT2315",
                               .verbalHigherVerbalAverage = "ZANT2320",
                               .backgroundMatters = "ZANT2325",
                               .backgroundMattersOneScale = "ZANT2326",
                               .schoolingMatters = "ZANT2330",
                               .performanceHigher = "ZANT2332",
                               .performanceHigherBothLow = "ZANT2335",
                               .performanceHigherPerformanceAverage = "ZANT2340"};

}  // namespace

void ZantRuleBase::scaleSections() {
  for (const SectionRow& row : kSections) {
    if (!holds(row.step, [&] { return row.when(state_); })) continue;
    if (row.section <= 2) {
      sectionOneOrTwo(row.section);
    } else {
      sectionThreeOrFour(row.section);
    }
  }
}

void ZantRuleBase::sectionOneOrTwo(int section) {
  append(kSectionKeys.scalesLead);
  append(kSectionKeys.verbalLead);
  const bool verbalSequence = holds(110, [&] { return state_.VIQUsable || !state_.VCIUsable; });
  if (verbalSequence) scaleSequence(Side::Verbal);
  bandSequence(Side::Verbal);
  indexSequence(Side::Verbal);
  if (!verbalSequence) scaleMarks(Side::Verbal);
  blankLines();
  append(kSectionKeys.performanceLead);
  const bool performanceSequence = holds(111, [&] { return state_.PIQUsable || !state_.POIUsable; });
  if (performanceSequence) scaleSequence(Side::Performance);
  bandSequence(Side::Performance);
  indexSequence(Side::Performance);
  if (!performanceSequence) scaleMarks(Side::Performance);
  blankLines();
  comparisonOfScales(section);
  if (holds(152, [&] { return state_.VPCompared == ZantNarrativeState::Comparison::None; })) append(kSectionKeys.notCompared);
  languageBackground();
}

void ZantRuleBase::comparisonOfScales(int section) {
  for (const ComparisonRow& row : kComparisons) {
    if (!holds(row.step, [&] { return ComparisonHolds(row.test, state_); })) continue;
    const ComparisonOutcome& outcome = section == 1 ? row.section1 : row.section2;
    if (row.test == ComparisonTest::CloseTogether) {
      append(outcome.verbalHigher);
    } else if (state_.VScore > state_.PScore) {
      append(outcome.verbalHigher);
    } else if (state_.VScore < state_.PScore) {
      append(outcome.performanceHigher);
    }
    if (outcome.cautionBlockB) cautionBlock(CautionBlock::B);
    if (outcome.blankLines) blankLines();
  }
}

void ZantRuleBase::sectionThreeOrFour(int section) {
  const ZantNarrativeState& s = state_;
  append(kSectionKeys.fsiqLead);
  // The FSIQ is given but not interpreted: the decision every other part of the report keeps to.
  if (holds(130, [&] { return FsiqReportedNotInterpreted(s.FSIQ, s.FSIQInterpretable); })) {
    append(kSectionKeys.fsiqScore);
    scoreNotes(Side::Verbal);
    scoreNotes(Side::Performance);
    append(kSectionKeys.fsiqNotInterpreted);
  } else {
    append(kSectionKeys.noFsiq);
  }
  if (section == 4) cautionBlock(CautionBlock::C);
  append(kSectionKeys.scalesLead);

  // The verbal scale.
  if (holds(131, [&] { return s.VIQ == 0; })) append(kSectionKeys.noVerbalIQ);
  const bool verbalSequence = holds(132, [&] { return s.VIQ > 1 && (s.VIQUsable || !s.VCIUsable); });
  if (verbalSequence) {
    append(kSectionKeys.verbalLead);
    scaleSequence(Side::Verbal);
  }
  if (holds(133, [&] { return s.VIQ > 0; })) {
    bandSequence(Side::Verbal);
    indexSequence(Side::Verbal);
  }
  if (holds(134, [&] { return s.VIQ < 1; })) {
    if (holds(135, [&] { return s.VCIUsable; })) {
      append(kSectionKeys.verbalIndexAlone);
      markSequence(Side::Verbal, true);
    } else if (holds(136, [&] { return s.VCIAllSignificant; })) {
      append(kSectionKeys.verbalAllApart);
    }
  }
  if (!verbalSequence) scaleMarks(Side::Verbal);
  blankLines();

  // The performance scale.
  if (holds(137, [&] { return s.PIQ == 0; })) append(kSectionKeys.noPerformanceIQ);
  const bool performanceSequence = holds(138, [&] { return s.PIQ > 0 && (s.PIQUsable || !s.POIUsable); });
  if (performanceSequence) {
    append(kSectionKeys.performanceLead);
    scaleSequence(Side::Performance);
  }
  if (holds(139, [&] { return s.PIQ > 0; })) {
    bandSequence(Side::Performance);
    indexSequence(Side::Performance);
  }
  if (holds(140, [&] { return s.PIQ < 1; })) {
    if (holds(141, [&] { return s.POIUsable; })) {
      append(kSectionKeys.performanceIndexAlone);
      markSequence(Side::Performance, true);
    } else if (holds(142, [&] { return s.POIAllSignificant; })) {
      append(kSectionKeys.performanceAllApart);
    }
  }
  if (!performanceSequence) scaleMarks(Side::Performance);
  blankLines();

  // The two scale scores compared, when both are present and a pair of them can be read.
  const bool bothPresent = s.VScore * s.PScore > 0;
  const bool compared = s.VPCompared != ZantNarrativeState::Comparison::None;
  if (holds(143, [&] { return bothPresent && compared && s.VScore > s.PScore; })) {
    append(kSectionKeys.verbalHigher);
    // Which kind of task came more easily is read only into a significant difference.
    if (differenceSignificance()) append(s.VScore < 90 ? kSectionKeys.verbalHigherBothLow : kSectionKeys.verbalHigherVerbalAverage);
    const PhraseSource& phrases = context_.sources.phrases;
    if (holds(144, [&] { return ClientEducationKnown(phrases); }) &&
        holds(146, [&] {
          return ParentEducationKnown(phrases) && s.VScore > 119 && Scaled(s, ZantSubtest::Information) >= 12 &&
                 Scaled(s, ZantSubtest::Arithmetic) >= 12 && Scaled(s, ZantSubtest::Vocabulary) >= 12 &&
                 clientAgeYears_ < 20 && (ClientHasAdvancedDegree(phrases) || ParentHasAdvancedDegree(phrases));
        })) {
      append(kSectionKeys.schoolingMatters);
    }
  }
  if (holds(147, [&] { return bothPresent && compared && s.VScore < s.PScore; })) {
    append(kSectionKeys.performanceHigher);
    if (differenceSignificance()) {
      append(s.PScore < 90 ? kSectionKeys.performanceHigherBothLow : kSectionKeys.performanceHigherPerformanceAverage);
    }
  }
  if (holds(152, [&] { return bothPresent && !compared; })) append(kSectionKeys.notCompared);
  languageBackground();
  if (section == 4) sectionFourCautions();
}

bool ZantRuleBase::differenceSignificance() {
  const bool significant = holds(153, [&] { return SameTrimmed(state_.VPSig, QStringLiteral("S")); });
  append(significant ? kSectionKeys.differenceSignificant : kSectionKeys.differenceNotSignificant);
  return significant;
}

void ZantRuleBase::languageBackground() {
  if (!holds(154, [&] { return LanguageCautionGiven(state_); })) return;
  append(state_.VScore * state_.PScore > 0 ? kSectionKeys.backgroundMatters : kSectionKeys.backgroundMattersOneScale);
}

void ZantRuleBase::sectionFourCautions() {
  // Block C has given each caution for the scores themselves; these paragraphs
  // add what it means for the comparison, so they stand only where the scales
  // were compared: the affect caution's differences among scores too.
  const ZantNarrativeState& s = state_;
  const bool compared = s.VScore * s.PScore > 0 && s.VPCompared != ZantNarrativeState::Comparison::None;
  if (holds(148, [&] { return compared && s.PScore > 0; })) cautionBlock(CautionBlock::B, {CautionKind::VisionMotor});
  if (holds(149, [&] { return compared && s.VScore > 0; })) {
    cautionBlock(CautionBlock::B, {CautionKind::English, CautionKind::Hearing, CautionKind::Speech});
  }
  if (compared) cautionBlock(CautionBlock::B, {CautionKind::Affect});
}

void AddSectionKeys(QStringList& keys) {
  for (const char* key :
       {kSectionKeys.scalesLead, kSectionKeys.verbalLead, kSectionKeys.performanceLead, kSectionKeys.fsiqLead,
        kSectionKeys.fsiqNotInterpreted, kSectionKeys.fsiqScore, kSectionKeys.noFsiq, kSectionKeys.noVerbalIQ,
        kSectionKeys.noPerformanceIQ, kSectionKeys.verbalIndexAlone, kSectionKeys.differenceSignificant,
        kSectionKeys.differenceNotSignificant, kSectionKeys.notCompared, kSectionKeys.performanceIndexAlone,
        kSectionKeys.verbalAllApart, kSectionKeys.performanceAllApart, kSectionKeys.verbalHigher,
        kSectionKeys.verbalHigherBothLow, kSectionKeys.verbalHigherVerbalAverage, kSectionKeys.backgroundMatters,
        kSectionKeys.backgroundMattersOneScale, kSectionKeys.schoolingMatters, kSectionKeys.performanceHigher,
        kSectionKeys.performanceHigherBothLow, kSectionKeys.performanceHigherPerformanceAverage}) {
    keys << QLatin1String(key);
  }
  for (const ComparisonRow& row : kComparisons) {
    for (const ComparisonOutcome* outcome : {&row.section1, &row.section2}) {
      keys << QLatin1String(outcome->verbalHigher) << QLatin1String(outcome->performanceHigher);
    }
  }
}
