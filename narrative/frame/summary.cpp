#include "summary.h"

#include <optional>

#include "frame_guard.h"
#include "frame_keys.h"
#include "mox_summary.h"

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
// Patterns with two or more missing: a paragraph for each index present.
constexpr IndexParagraph kIndexesPresent[] = {
    {&SummaryScores::POI, "SUM142"},
    {&SummaryScores::PSI, "SUM143"},
    {&SummaryScores::VCI, "SUM144"},
    {&SummaryScores::WMI, "SUM145"},
};

bool AllFourIndexesApart(int pattern) { return pattern >= 1 && pattern <= 8; }
bool OneIndexMissing(int pattern) { return pattern == 13 || pattern == 23 || pattern == 33 || pattern == 43; }

// The paragraph on the two scales: which of them speaks for its half of the battery.
const char* ScaleKey(bool verbalSpeaks, bool performanceSpeaks) {
  if (verbalSpeaks && performanceSpeaks) return "SUM123";
  if (performanceSpeaks) return "SUM113";
  if (verbalSpeaks) return "SUM114";
  return "SUM115";
}

int Score(const PassInputs& in, int composite) {
  return in.sources.scores.leadingNumber("GetZantCompositeIQIndex", {composite});
}

}  // namespace

void WriteSummary(int code, NarrativeContext& context) {
  const QString error = QStringLiteral("Error writing summary");
  const auto guarded = [&](const std::function<void()>& statement) { RunGuarded(context, error, statement); };
  ParagraphSink& sink = context.sink;
  const PassInputs in = context.inputs();
  const ZantNarrativeState& zant = context.states.zant;

  SummaryScores scores;
  guarded([&] {
    scores.VCI = Score(in, 3);
    scores.WMI = Score(in, 5);
    scores.PSI = Score(in, 6);
    scores.POI = Score(in, 4);
    scores.VIQ = Score(in, 0);
    scores.PIQ = Score(in, 1);
  });
  const bool verbalSpeaks = zant.VIQUsable || !zant.VCIUsable;
  const bool performanceSpeaks = zant.PIQUsable || !zant.POIUsable;
  const QString scaleKey = QLatin1String(ScaleKey(verbalSpeaks, performanceSpeaks));

  guarded([&] { sink.selectTable(ParagraphTable::Summary); });
  guarded([&] { sink.addParagraph(QStringLiteral("SUM100")); });
  guarded([&] { sink.insertAfter(QStringLiteral("\n")); });
  if (code == kMoxInterpretive) {
    WriteMemorySummary(context);
    return;
  }
  if (code != kZantInterpretive && code != kBothInterpretive) return;

  guarded([&] {
    scores.FSIQ = Score(in, 2);
    context.states.zant.FSIQ = scores.FSIQ;
  });
  // A check that fails decides nothing: the paragraphs that depend on it are left out.
  std::optional<int> fsiqCheck;
  guarded([&] { fsiqCheck = context.writers.checkFSIQ(in); });
  if (fsiqCheck) {
    if (scores.FSIQ > 1 && (*fsiqCheck == 1 || *fsiqCheck == 2)) {
      guarded([&] { sink.addParagraph(QStringLiteral("SUM111")); });
      guarded([&] { sink.addParagraph(scaleKey); });
    }
    if (scores.FSIQ > 1 && *fsiqCheck == 0) {
      guarded([&] { sink.addParagraph(QStringLiteral("SUM122")); });
      guarded([&] { sink.addParagraph(scaleKey); });
    }
    if (scores.FSIQ < 1 && *fsiqCheck == 0) {
      if (scores.VIQ > 1) guarded([&] { sink.addParagraph(QStringLiteral("SUM134")); });
      if (scores.PIQ > 1) guarded([&] { sink.addParagraph(QStringLiteral("SUM136")); });
    }
  }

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
        if (scores.*index.score > 1) guarded([&] { sink.addParagraph(QLatin1String(index.key)); });
      }
    }
  }

  if (code != kBothInterpretive) return;
  guarded([&] { sink.addBlankLines(); });
  WriteMemorySummary(context);
  guarded([&] { sink.addBlankLines(); });
  guarded([&] { sink.addParagraph(QStringLiteral("sum155")); });
  WriteAbilityMemorySummary(context);
}
