/*
 * Keeps the constant tables of the ZANT-III part's cautions: the caution paragraph rows by block,
 * the scales each caution topic reaches, and the summary sentences with their caution twins.
 * ZantCautions builds the conditions from the state, lets CautionsOf pick the cautions, and
 * attaches each topic's reach from kCautionReach. CautionsNamed and EndorsementKey then keep only
 * the cautions that BearsOn finds for a sentence's scope. CautionRowsThatHold walks the rows in
 * order, carrying a flag for the else rows. No state is kept between calls; each result is worked
 * out again from the ZantNarrativeState passed in.
 */
#include "zant_cautions.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

#include "zant_narrative_state.h"

namespace {

using Kind = CautionKind;
// Rows 26 and 27 are else rows, so the three Speech rows form one run in which at most one is
// chosen. Speech with expressive gives row 25 only, expressive alone gives 26, and speech alone
// gives 27. Rows 20 to 22 exclude each other through their own tests. The Speech and Affect rows
// use the same key in blocks A and C.
const ZantCautionRow kCautionRows[] = {
    {.step = 20, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.VisionFlag && !s.MotorFlag; },
     .blockA = "ZANT2150", .blockB = "ZANT0017", .blockC = "ZANT2250"},
    {.step = 21, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.MotorFlag && !s.VisionFlag; },
     .blockA = "ZANT2155", .blockB = "ZANT0018", .blockC = "ZANT2255"},
    {.step = 22, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.VisionFlag && s.MotorFlag; },
     .blockA = "ZANT2160", .blockB = "ZANT0019", .blockC = "ZANT2260"},
    {.step = 23, .kind = Kind::English, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.EnglishFlag; },
     .blockA = "ZANT2145", .blockB = "ZANT0021", .blockC = "ZANT2251"},
    {.step = 24, .kind = Kind::Hearing, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.HearingFlag; },
     .blockA = "ZANT2146", .blockB = "ZANT0022", .blockC = "ZANT2394"},
    {.step = 25, .kind = Kind::Speech, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.SpeechFlag && (s.ExpressiveFlag || s.ReceptiveFlag); },
     .blockA = "ZANT2263", .blockB = "ZANT2149", .blockC = "ZANT2263"},
    {.step = 26, .kind = Kind::Speech, .elseOfPrevious = true,
     .when = [](const ZantNarrativeState& s) { return s.ExpressiveFlag || s.ReceptiveFlag; },
     .blockA = "ZANT2261", .blockB = "ZANT2148", .blockC = "ZANT2261"},
    {.step = 27, .kind = Kind::Speech, .elseOfPrevious = true,
     .when = [](const ZantNarrativeState& s) { return s.SpeechFlag; },
     .blockA = "ZANT2262", .blockB = "ZANT2147", .blockC = "ZANT2262"},
    {.step = 28, .kind = Kind::Affect, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.AffectFlag; },
     .blockA = "ZANT2264", .blockB = "ZANT2144", .blockC = "ZANT2264"},
};

// The scales each kind of caution bears on. Vision and motor skills bear on
// the performance subtests, speech and language on the verbal ones, which are
// answered aloud; English and hearing on every score, since every subtest is
// explained aloud in English (the verbal ones most); affect, and language
// background, culture and schooling, on every score.
struct CautionReach {
  CautionTopic topic;
  bool verbal;
  bool performance;
};
// Looked up by topic with find_if, so the order of entries does not matter. VisionMotor reaches
// only the performance scale, and Speech and Language only the verbal one.
constexpr CautionReach kCautionReach[] = {
    {CautionTopic::VisionMotor, false, true}, {CautionTopic::English, true, true},
    {CautionTopic::Hearing, true, true},      {CautionTopic::Speech, true, false},
    {CautionTopic::Language, true, false},    {CautionTopic::Affect, true, true},
    {CautionTopic::LanguageBackground, true, true},
};

// EndorsementKey searches this table before the summary table and stops at the first key that
// matches.
const Endorsement kPartEndorsements[] = {
    {.key = "ZANT1030", .withCautions = "ZANT1031", .scope = CautionScope::FullScale},
    {.key = "ZANT2311", .withCautions = "ZANT2309", .scope = CautionScope::FullScale},
    {.key = "ZANT2165", .withCautions = "ZANT2167", .scope = CautionScope::Verbal},
    {.key = "ZANT2170", .withCautions = "ZANT2171", .scope = CautionScope::Verbal},
    {.key = "ZANT2185", .withCautions = "ZANT2186", .scope = CautionScope::Verbal},
    {.key = "ZANT2166", .withCautions = "ZANT2168", .scope = CautionScope::Performance},
    {.key = "ZANT2175", .withCautions = "ZANT2176", .scope = CautionScope::Performance},
    {.key = "ZANT2190", .withCautions = "ZANT2191", .scope = CautionScope::Performance},
    {.key = "ZANT508", .withCautions = "ZANT509", .scope = CautionScope::Performance},
};

const Endorsement kSummaryEndorsements[] = {
    {.key = "SUM111", .withCautions = "SUM311", .scope = CautionScope::FullScale},
    {.key = "SUM112", .withCautions = "SUM312", .scope = CautionScope::FullScale},
    {.key = "SUM122", .withCautions = "SUM322", .scope = CautionScope::FullScale},
    {.key = "SUM116", .withCautions = "SUM316", .scope = CautionScope::Verbal},
    {.key = "SUM117", .withCautions = "SUM317", .scope = CautionScope::Verbal},
    {.key = "SUM118", .withCautions = "SUM318", .scope = CautionScope::Verbal},
    {.key = "SUM119", .withCautions = "SUM319", .scope = CautionScope::Performance},
    {.key = "SUM120", .withCautions = "SUM320", .scope = CautionScope::Performance},
    {.key = "SUM121", .withCautions = "SUM321", .scope = CautionScope::Performance},
    // The body weighs the difference between the scales with every caution it gives.
    {.key = "SUM124", .withCautions = "SUM324", .scope = CautionScope::FullScale},
    {.key = "SUM142", .withCautions = "SUM342", .scope = CautionScope::Performance},
    {.key = "SUM144", .withCautions = "SUM344", .scope = CautionScope::Verbal},
};

// A FullScale sentence is reached by any caution that reaches either scale. WorkingMemory follows
// the verbal flag, since those subtests are spoken.
bool BearsOn(const ZantCaution& caution, CautionScope scope) {
  switch (scope) {
    case CautionScope::FullScale: return caution.verbal || caution.performance;
    case CautionScope::Verbal: return caution.verbal;
    case CautionScope::Performance: return caution.performance;
    case CautionScope::WorkingMemory: return caution.verbal;
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

}  // namespace

std::span<const ZantCautionRow> ZantCautionRows() { return kCautionRows; }

const char* KeyOfBlock(const ZantCautionRow& row, CautionBlock block) {
  switch (block) {
    case CautionBlock::A: return row.blockA;
    case CautionBlock::B: return row.blockB;
    case CautionBlock::C: return row.blockC;
  }
  // Reached only for a value outside the three enumerators.
  return row.blockA;
}

// runHeld records whether a row of the current run has held. A row that is not an else row starts
// a new run, with its own result as the flag. An else row is skipped once the run has held, and
// otherwise adds its result to the flag. For example, with only ReceptiveFlag set, row 25 fails,
// row 26 holds, and row 27 is skipped.
std::vector<const ZantCautionRow*> CautionRowsThatHold(const ZantNarrativeState& state) {
  std::vector<const ZantCautionRow*> rows;
  bool runHeld = false;
  for (const ZantCautionRow& row : kCautionRows) {
    if (row.elseOfPrevious && runHeld) continue;
    const bool held = row.when(state);
    if (held) rows.push_back(&row);
    runHeld = row.elseOfPrevious ? runHeld || held : held;
  }
  return rows;
}

bool LanguageCautionGiven(const ZantNarrativeState& s) {
  // An FSIQInterpretable of 0 counts as not read; only 1 and 2 count as read.
  const bool fsiqRead = s.FSIQInterpretable == 1 || s.FSIQInterpretable == 2;
  // Any one of these suffices. A state with no readable FSIQ and no scale scores but three
  // subtests still counts as reporting scores.
  const bool scoresReported = fsiqRead || s.VScore > 0 || s.PScore > 0 || s.SubtestCount > 0;
  return s.Language.any() && scoresReported;
}

// languageBackground comes from LanguageCautionGiven, not from the history alone, so a history
// reason without any reported score gives no language caution.
CautionConditions ZantCautionConditions(const ZantNarrativeState& s) {
  return {.vision = s.VisionFlag,
          .motor = s.MotorFlag,
          .english = s.EnglishFlag,
          .hearing = s.HearingFlag,
          .speech = s.SpeechFlag,
          .expressive = s.ExpressiveFlag,
          .receptive = s.ReceptiveFlag,
          .affect = s.AffectFlag,
          .languageBackground = LanguageCautionGiven(s)};
}

// The order of the list is the order CautionsOf gives. afterComparison is true only for the
// LanguageBackground topic, which places that caution after the scales are compared.
std::vector<ZantCaution> ZantCautions(const ZantNarrativeState& state) {
  std::vector<ZantCaution> cautions;
  for (const Caution& caution : CautionsOf(ZantCautionConditions(state))) {
    const auto reach = std::find_if(std::begin(kCautionReach), std::end(kCautionReach),
                                    [&](const CautionReach& r) { return r.topic == caution.topic; });
    cautions.push_back({.topic = caution.name,
                        .verbal = reach->verbal,
                        .performance = reach->performance,
                        .afterComparison = caution.topic == CautionTopic::LanguageBackground});
  }
  return cautions;
}

NamedCautions CautionsNamed(const std::vector<ZantCaution>& cautions, CautionScope scope, ReferencePlace place) {
  QStringList above;
  QStringList below;
  for (const ZantCaution& caution : cautions) {
    if (!BearsOn(caution, scope)) continue;
    // AfterCautions puts every caution above. WithScales puts all but the language caution above.
    // BeforeCautions puts every caution below.
    const bool isAbove = place == ReferencePlace::AfterCautions ||
                         (place == ReferencePlace::WithScales && !caution.afterComparison);
    (isAbove ? above : below) << caution.topic;
  }
  // Each group is ordered on its own by InCautionOrder, so the above group always comes first in
  // the joined words.
  above = InCautionOrder(above);
  below = InCautionOrder(below);
  QStringList parts;
  if (!above.isEmpty()) parts << CautionsAbout(above) + QStringLiteral(" given above");
  if (!below.isEmpty()) parts << CautionsAbout(below) + QStringLiteral(" given below");
  // Indexed by the CautionScope value, so this order must match the enum's: FullScale, Verbal,
  // Performance, WorkingMemory.
  static const char* const kSubjects[] = {"the FSIQ", "the verbal scores", "the performance scores", "the WMI"};
  return {.topics = above + below,
          .words = parts.join(QStringLiteral(" and ")),
          .subject = QLatin1String(kSubjects[static_cast<int>(scope)])};
}

QString CautionReference(const std::vector<ZantCaution>& cautions, CautionScope scope, ReferencePlace place) {
  return CautionsNamed(cautions, scope, place).words;
}

std::span<const Endorsement> PartEndorsements() { return kPartEndorsements; }
std::span<const Endorsement> SummaryEndorsements() { return kSummaryEndorsements; }

// The key is compared without regard to case, and the first match in either table decides the
// result. Cautions are worked out only for a matching key. A key in neither table, or one with no
// caution bearing on its scope, comes back exactly as it was passed in.
QString EndorsementKey(const QString& key, const ZantNarrativeState& state) {
  for (std::span<const Endorsement> table : {PartEndorsements(), SummaryEndorsements()}) {
    for (const Endorsement& endorsement : table) {
      if (key.compare(QLatin1String(endorsement.key), Qt::CaseInsensitive) != 0) continue;
      const std::vector<ZantCaution> cautions = ZantCautions(state);
      const bool borne = std::any_of(cautions.begin(), cautions.end(),
                                     [&](const ZantCaution& c) { return BearsOn(c, endorsement.scope); });
      return borne ? QLatin1String(endorsement.withCautions) : key;
    }
  }
  return key;
}
