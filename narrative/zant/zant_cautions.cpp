#include "zant_cautions.h"

#include <QStringList>

#include <algorithm>

#include "zant_narrative_state.h"

namespace {

using Kind = CautionKind;
// Vision and motor skills bear on the performance subtests, speech on the
// verbal ones, which are answered aloud; English and hearing on every score,
// since every subtest is explained aloud in English (the verbal ones most);
// affect on every score.
const ZantCautionRow kCautionRows[] = {
    {.step = 20, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.VisionFlag && !s.MotorFlag; },
     .blockA = "ZANT2150", .blockB = "ZANT0017", .blockC = "ZANT2250",
     .topic = "vision", .verbal = false, .performance = true},
    {.step = 21, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.MotorFlag && !s.VisionFlag; },
     .blockA = "ZANT2155", .blockB = "ZANT0018", .blockC = "ZANT2255",
     .topic = "motor skills", .verbal = false, .performance = true},
    {.step = 22, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.VisionFlag && s.MotorFlag; },
     .blockA = "ZANT2160", .blockB = "ZANT0019", .blockC = "ZANT2260",
     .topic = "vision and motor skills", .verbal = false, .performance = true},
    {.step = 23, .kind = Kind::English, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.EnglishFlag; },
     // With the comparison, the paragraph on language and schooling, which
     // always stands with this one, says what the difficulty means for it.
     .blockA = "ZANT2145", .blockB = nullptr, .blockC = "ZANT2251",
     .topic = "English", .verbal = true, .performance = true},
    {.step = 24, .kind = Kind::Hearing, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.HearingFlag; },
     .blockA = "ZANT2146", .blockB = "ZANT0022", .blockC = "ZANT2394",
     .topic = "hearing", .verbal = true, .performance = true},
    {.step = 25, .kind = Kind::Speech, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.SpeechFlag && (s.ExpressiveFlag || s.ReceptiveFlag); },
     .blockA = "ZANT2263", .blockB = "ZANT2149", .blockC = "ZANT2263",
     .topic = "speech and language", .verbal = true, .performance = false},
    {.step = 26, .kind = Kind::Speech, .elseOfPrevious = true,
     .when = [](const ZantNarrativeState& s) { return s.ExpressiveFlag || s.ReceptiveFlag; },
     .blockA = "ZANT2261", .blockB = "ZANT2148", .blockC = "ZANT2261",
     .topic = "understanding or expressing language", .verbal = true, .performance = false},
    {.step = 27, .kind = Kind::Speech, .elseOfPrevious = true,
     .when = [](const ZantNarrativeState& s) { return s.SpeechFlag; },
     .blockA = "ZANT2262", .blockB = "ZANT2147", .blockC = "ZANT2262",
     .topic = "speech", .verbal = true, .performance = false},
    {.step = 28, .kind = Kind::Affect, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.AffectFlag; },
     .blockA = "ZANT2264", .blockB = "ZANT2144", .blockC = "ZANT2264",
     .topic = "affect and motivation", .verbal = true, .performance = true},
};

// Language background, culture and schooling bear on both scales.
constexpr const char* kLanguageTopic = "language background";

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

bool BearsOn(const ZantCaution& caution, CautionScope scope) {
  switch (scope) {
    case CautionScope::FullScale: return caution.verbal || caution.performance;
    case CautionScope::Verbal: return caution.verbal;
    case CautionScope::Performance: return caution.performance;
  }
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
  return row.blockA;
}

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
  const bool fsiqRead = s.FSIQInterpretable == 1 || s.FSIQInterpretable == 2;
  const bool scoresReported = fsiqRead || s.VScore > 0 || s.PScore > 0 || s.SubtestCount > 0;
  return s.Language.any() && scoresReported;
}

std::vector<ZantCaution> ZantCautions(const ZantNarrativeState& state) {
  std::vector<ZantCaution> cautions;
  for (const ZantCautionRow* row : CautionRowsThatHold(state)) {
    cautions.push_back({.topic = QLatin1String(row->topic),
                        .verbal = row->verbal,
                        .performance = row->performance,
                        .afterComparison = false});
  }
  if (LanguageCautionGiven(state)) {
    cautions.push_back(
        {.topic = QLatin1String(kLanguageTopic), .verbal = true, .performance = true, .afterComparison = true});
  }
  return cautions;
}

NamedCautions CautionsNamed(const std::vector<ZantCaution>& cautions, CautionScope scope, ReferencePlace place) {
  QStringList above;
  QStringList below;
  for (const ZantCaution& caution : cautions) {
    if (!BearsOn(caution, scope)) continue;
    const bool isAbove = place == ReferencePlace::AfterCautions ||
                         (place == ReferencePlace::WithScales && !caution.afterComparison);
    (isAbove ? above : below) << caution.topic;
  }
  above = InCautionOrder(above);
  below = InCautionOrder(below);
  QStringList parts;
  if (!above.isEmpty()) parts << CautionsAbout(above) + QStringLiteral(" given above");
  if (!below.isEmpty()) parts << CautionsAbout(below) + QStringLiteral(" given below");
  static const char* const kSubjects[] = {"the FSIQ", "the verbal scores", "the performance scores"};
  return {.topics = above + below,
          .words = parts.join(QStringLiteral(" and ")),
          .subject = QLatin1String(kSubjects[static_cast<int>(scope)])};
}

QString CautionReference(const std::vector<ZantCaution>& cautions, CautionScope scope, ReferencePlace place) {
  return CautionsNamed(cautions, scope, place).words;
}

std::span<const Endorsement> PartEndorsements() { return kPartEndorsements; }
std::span<const Endorsement> SummaryEndorsements() { return kSummaryEndorsements; }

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
