#include "summary.h"

#include <optional>
#include <utility>

#include "frame_guard.h"
#include "frame_keys.h"
#include "index_interpretation.h"
#include "mox_summary.h"
#include "zant_cautions.h"
#include "zant_numbers.h"

namespace {

// The ZANT-III scores the summary reads, as whole numbers (missing counts 0).
struct SummaryScores {
  int FSIQ = 0, VIQ = 0, PIQ = 0, VCI = 0, POI = 0, WMI = 0, PSI = 0;
};

// An index paragraph written when the index's score holds the test.
struct IndexParagraph {
  int SummaryScores::*score;
  const char* key;
};

// Index patterns with one index missing: a paragraph for the missing one.
constexpr IndexParagraph kOneIndexMissing[] = {
    {&SummaryScores::POI, "SUM140"},
    {&SummaryScores::PSI, "SUM141"},
    {&SummaryScores::VCI, "SUM139"},
    {&SummaryScores::WMI, "SUM138"},
};
// Patterns with two or more missing: a paragraph for each index present
// that the scale sentence did not give already.
constexpr IndexParagraph kIndexesPresent[] = {
    {&SummaryScores::POI, "SUM142"},
    {&SummaryScores::PSI, "SUM143"},
    {&SummaryScores::VCI, "SUM144"},
    {&SummaryScores::WMI, "SUM145"},
};

// An index that was computed but is not interpreted as one score: a sentence
// says so, as the body does.
constexpr std::pair<int, const char*> kIndexNotInterpreted[] = {
    {zant::VCI, "SUM146"}, {zant::POI, "SUM147"}, {zant::WMI, "SUM148"}, {zant::PSI, "SUM149"}};

bool AllFourIndexesApart(int pattern) { return pattern >= 1 && pattern <= 8; }
bool OneIndexMissing(int pattern) { return pattern == 13 || pattern == 23 || pattern == 33 || pattern == 43; }

// What the summary says of a scale, as the body decided: its IQ when that can
// be read, else its index when that can, else that neither can; nothing when
// neither score exists (the FSIQ sentence names the subtests not given).
struct ScaleParagraphs {
  int SummaryScores::*iq;
  bool ZantNarrativeState::*iqUsable;
  bool ZantNarrativeState::*indexUsable;
  const char* iqKey;
  const char* indexKey;
  const char* neitherKey;
};
constexpr ScaleParagraphs kScales[] = {
    {&SummaryScores::VIQ, &ZantNarrativeState::VIQUsable, &ZantNarrativeState::VCIUsable, "SUM116", "SUM117",
     "SUM118"},
    {&SummaryScores::PIQ, &ZantNarrativeState::PIQUsable, &ZantNarrativeState::POIUsable, "SUM119", "SUM120",
     "SUM121"},
};

const char* ScaleKey(const ScaleParagraphs& scale, const SummaryScores& scores, const ZantNarrativeState& zant) {
  const bool iqPresent = scores.*scale.iq > 1;
  if (iqPresent && zant.*scale.iqUsable) return scale.iqKey;
  if (zant.*scale.indexUsable) return scale.indexKey;
  return iqPresent ? scale.neitherKey : nullptr;
}

// The FSIQ paragraph, as the body decided whether it can be read.
const char* FsiqKey(int fsiq, const ZantNarrativeState& zant) {
  if (fsiq > 1) return zant.FSIQInterpretable == 1 ? "SUM111" : zant.FSIQInterpretable == 2 ? "SUM112" : "SUM122";
  // Without any subtest there is nothing to say; with some, which were not given.
  return zant.SubtestCount > 0 ? "SUM133" : nullptr;
}

int CompositeScore(const PassInputs& in, zant::Composite composite) {
  return in.sources.scores.leadingNumber("GetZantCompositeIQIndex", {composite});
}

}  // namespace

QStringList ZantSummaryKeys() {
  QStringList keys = {"SUM111", "SUM112", "SUM122", "SUM133", "SUM124", "SUM137"};
  for (const ScaleParagraphs& scale : kScales) keys << scale.iqKey << scale.indexKey << scale.neitherKey;
  for (const auto* indexes : {&kOneIndexMissing, &kIndexesPresent}) {
    for (const IndexParagraph& index : *indexes) keys << QLatin1String(index.key);
  }
  for (const auto& [index, key] : kIndexNotInterpreted) keys << QLatin1String(key);
  for (const Endorsement& endorsement : SummaryEndorsements()) keys << QLatin1String(endorsement.withCautions);
  return keys;
}

void WriteSummary(ReportCode code, NarrativeContext& context) {
  const QString error = QStringLiteral("Error writing summary");
  const auto guarded = [&](const std::function<void()>& statement) { RunGuarded(context, error, statement); };
  ParagraphSink& sink = context.sink;
  const PassInputs in = context.inputs();
  const ZantNarrativeState& zant = context.states.zant;

  // Scores that could not be read decide nothing: the paragraphs that depend on them are left out.
  SummaryScores scores;
  bool scoresRead = false;
  guarded([&] {
    scores.VCI = CompositeScore(in, zant::VCI);
    scores.WMI = CompositeScore(in, zant::WMI);
    scores.PSI = CompositeScore(in, zant::PSI);
    scores.POI = CompositeScore(in, zant::POI);
    scores.VIQ = CompositeScore(in, zant::VIQ);
    scores.PIQ = CompositeScore(in, zant::PIQ);
    scoresRead = true;
  });
  guarded([&] { sink.selectTable(ParagraphTable::Summary); });
  guarded([&] { sink.addParagraph(QStringLiteral("SUM100")); });
  guarded([&] { sink.insertAfter(QStringLiteral("\n")); });
  const ReportFacts* report = FactsOf(code);
  if (report == nullptr || !IsInterpretive(code)) return;
  if (!report->zant) {
    WriteMemorySummary(context);
    WriteAbilityMemorySummary(context);
    return;
  }

  bool fsiqRead = false;
  guarded([&] {
    scores.FSIQ = CompositeScore(in, zant::FSIQ);
    context.states.zant.FSIQ = scores.FSIQ;
    fsiqRead = true;
  });
  // A sentence that presents a score as a summary carries the cautions the body gives for that score.
  const auto add = [&](const char* key) {
    if (key) guarded([&] { sink.addParagraph(EndorsementKey(QLatin1String(key), zant)); });
  };
  if (fsiqRead) add(FsiqKey(scores.FSIQ, zant));
  if (scoresRead) {
    QStringList scaleKeys;
    for (const ScaleParagraphs& scale : kScales) {
      const char* key = ScaleKey(scale, scores, zant);
      if (key) scaleKeys << QLatin1String(key);
      add(key);
    }
    // The index a scale sentence gives in place of its IQ is given once.
    const auto givenByScale = [&](int SummaryScores::*index) {
      return (index == &SummaryScores::VCI && scaleKeys.contains(QLatin1String(kScales[0].indexKey))) ||
             (index == &SummaryScores::POI && scaleKeys.contains(QLatin1String(kScales[1].indexKey)));
    };
    if (zant.VPCompared != ZantNarrativeState::Comparison::None && zant.VPSig == u"S") add("SUM124");

    std::optional<int> pattern;
    guarded([&] { pattern = context.writers.indexPattern(in); });
    if (pattern) {
      if (AllFourIndexesApart(*pattern)) {
        guarded([&] { sink.addParagraph(QStringLiteral("SUM137")); });
      } else if (OneIndexMissing(*pattern)) {
        for (const IndexParagraph& index : kOneIndexMissing) {
          if (scores.*index.score < 1) guarded([&] { sink.addParagraph(QLatin1String(index.key)); });
        }
      } else {
        for (const IndexParagraph& index : kIndexesPresent) {
          if (scores.*index.score > 1 && !givenByScale(index.score)) add(index.key);
        }
      }
    }
    for (int composite : IndexesNotInterpreted(zant)) {
      for (const auto& [index, key] : kIndexNotInterpreted) {
        if (index == composite) add(key);
      }
    }
  }

  if (!report->mox) return;
  guarded([&] { sink.addBlankLines(); });
  WriteMemorySummary(context);
  guarded([&] { sink.addBlankLines(); });
  guarded([&] { sink.addParagraph(QStringLiteral("sum155")); });
  WriteAbilityMemorySummary(context);
}
