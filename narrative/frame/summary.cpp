#include "summary.h"

#include <functional>

#include "frame_guard.h"
#include "frame_keys.h"
#include "index_interpretation.h"
#include "mox_summary.h"
#include "zant_cautions.h"
#include "zant_numbers.h"

namespace {

// With all four indexes, one paragraph; with one missing, a paragraph for the
// missing one; with two or more missing, a paragraph for each index present
// that the scale sentence did not give already.
constexpr IndexParagraphKey kOneIndexMissing[] = {
    {zant::POI, "SUM140"}, {zant::PSI, "SUM141"}, {zant::VCI, "SUM139"}, {zant::WMI, "SUM138"}};
constexpr IndexParagraphKey kIndexesPresent[] = {
    {zant::POI, "SUM142"}, {zant::PSI, "SUM143"}, {zant::VCI, "SUM144"}, {zant::WMI, "SUM145"}};
constexpr IndexParagraphKeys kIndexParagraphs{
    .allFour = "SUM137", .oneMissing = kOneIndexMissing, .eachScored = kIndexesPresent};

// An index that was computed but is not interpreted as one score: a sentence
// says so, as the body does.
constexpr IndexParagraphKey kIndexNotInterpreted[] = {
    {zant::VCI, "SUM146"}, {zant::POI, "SUM147"}, {zant::WMI, "SUM148"}, {zant::PSI, "SUM149"}};

// What the summary says of a scale, as the body decided: its IQ when that can
// be read, else its index when that speaks for the scale, else that neither
// can; nothing when neither score exists (the FSIQ sentence names the
// subtests not given).
struct ScaleParagraphs {
  double ZantNarrativeState::*iq;
  bool ZantNarrativeState::*iqUsable;
  int index;
  const char* iqKey;
  const char* indexKey;
  const char* neitherKey;
};
constexpr ScaleParagraphs kScales[] = {
    {&ZantNarrativeState::VIQ, &ZantNarrativeState::VIQUsable, zant::VCI, "SUM116", "SUM117", "SUM118"},
    {&ZantNarrativeState::PIQ, &ZantNarrativeState::PIQUsable, zant::POI, "SUM119", "SUM120", "SUM121"},
};

const char* ScaleKey(const ScaleParagraphs& scale, const ZantNarrativeState& zant) {
  const bool iqPresent = zant.*scale.iq > 1;
  if (iqPresent && zant.*scale.iqUsable) return scale.iqKey;
  if (IndexSpeaksForScale(zant, scale.index)) return scale.indexKey;
  return iqPresent ? scale.neitherKey : nullptr;
}

// The FSIQ paragraph, as the body decided whether it can be read.
const char* FsiqKey(const ZantNarrativeState& zant) {
  if (zant.FSIQ > 1) return zant.FSIQInterpretable == 1 ? "SUM111" : zant.FSIQInterpretable == 2 ? "SUM112" : "SUM122";
  // Without any subtest there is nothing to say; with some, which were not given.
  return zant.SubtestCount > 0 ? "SUM133" : nullptr;
}

// Runs one statement of the summary: an error is told and the summary goes on.
void Guarded(NarrativeContext& context, const std::function<void()>& statement) {
  RunGuarded(context, QStringLiteral("Error writing summary"), statement);
}

// The FSIQ, the scales and the indexes, as the ZANT-III part decided them.
void WriteZantSummary(NarrativeContext& context) {
  const auto guarded = [&](const std::function<void()>& statement) { Guarded(context, statement); };
  ParagraphSink& sink = context.sink;
  const ZantNarrativeState& zant = context.states.zant;
  // A sentence that presents a score as a summary carries the cautions the body gives for that score.
  const auto add = [&](const char* key) {
    if (key) guarded([&] { sink.addParagraph(EndorsementKey(QLatin1String(key), zant)); });
  };
  const auto addPlain = [&](const char* key) { guarded([&] { sink.addParagraph(QLatin1String(key)); }); };
  add(FsiqKey(zant));
  for (const ScaleParagraphs& scale : kScales) add(ScaleKey(scale, zant));
  if (zant.VPCompared != ZantNarrativeState::Comparison::None && zant.VPSig == u"S") add("SUM124");

  const IndexReadings readings = ReadIndexes(zant);
  for (const IndexParagraphKey& index : IndexParagraphsOf(readings, kIndexParagraphs)) {
    if (readings.shape != IndexReadings::Shape::SomeMissing) {
      addPlain(index.key);
    } else if (!IndexSpeaksForScale(zant, index.index)) {
      // The index a scale sentence gives in place of its IQ is given once.
      add(index.key);
    }
  }
  for (int composite : readings.notInterpreted) {
    for (const IndexParagraphKey& index : kIndexNotInterpreted) {
      if (index.index == composite) add(index.key);
    }
  }
}

}  // namespace

QStringList ZantSummaryKeys() {
  QStringList keys = {"SUM111", "SUM112", "SUM122", "SUM133", "SUM124", kIndexParagraphs.allFour};
  for (const ScaleParagraphs& scale : kScales) keys << scale.iqKey << scale.indexKey << scale.neitherKey;
  for (const auto* indexes : {&kOneIndexMissing, &kIndexesPresent}) {
    for (const IndexParagraphKey& index : *indexes) keys << QLatin1String(index.key);
  }
  for (const IndexParagraphKey& index : kIndexNotInterpreted) keys << QLatin1String(index.key);
  for (const Endorsement& endorsement : SummaryEndorsements()) keys << QLatin1String(endorsement.withCautions);
  return keys;
}

void WriteSummary(ReportCode code, NarrativeContext& context) {
  const auto guarded = [&](const std::function<void()>& statement) { Guarded(context, statement); };
  ParagraphSink& sink = context.sink;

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

  // Scores the ZANT-III part could not read decide nothing: the paragraphs
  // that depend on them are left out.
  if (context.states.zant.CompositesRead) WriteZantSummary(context);

  if (!report->mox) return;
  guarded([&] { sink.addBlankLines(); });
  WriteMemorySummary(context);
  guarded([&] { sink.addBlankLines(); });
  guarded([&] { sink.addParagraph(QStringLiteral("sum155")); });
  WriteAbilityMemorySummary(context);
}
