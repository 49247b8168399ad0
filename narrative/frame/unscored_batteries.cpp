/*
 * Finds the requested batteries that have an age but no scores and removes them from what the
 * report writers see. UnscoredBatteriesOf finds them, and WithoutUnscoredBatteries clears them
 * from the selection and records them in unscored. ReportedInterpretiveCode narrows a two-battery
 * interpretive code, and ReportAgeGetter and WriteUnscoredNotices read the recorded unscored set.
 */
#include "unscored_batteries.h"

#include <exception>

#include "battery_scores.h"

namespace {

// A battery whose scores cannot be read counts as scored: its part then
// reports the failure as it reads them.
bool Recorded(bool (*check)(const ScoreSource&), const ScoreSource& scores) {
  try {
    return check(scores);
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

UnscoredBatteries UnscoredBatteriesOf(ReportCode code, const NarrativeSources& sources) {
  const ReportFacts* facts = FactsOf(code);
  const bool interpretive = IsInterpretive(code);
  // Interpretive codes take their batteries from the report facts, other codes from the dialog's
  // selection; facts is dereferenced only on the interpretive path.
  const bool zantAsked = interpretive ? facts->zant : sources.selection.zant;
  const bool moxAsked = interpretive ? facts->mox : sources.selection.mox;
  // As the report dialog offers a battery: by its age, which its test date gives.
  const auto dated = [&](const char* age) { return !sources.scores.text(age).isEmpty(); };
  return {.zant = zantAsked && dated("GetZantAge") && !Recorded(ZantScoresRecorded, sources.scores),
          .mox = moxAsked && dated("GetMoxAge") && !Recorded(MoxScoresRecorded, sources.scores)};
}

NarrativeSources WithoutUnscoredBatteries(const NarrativeSources& sources, UnscoredBatteries unscored) {
  NarrativeSources reported = sources;
  reported.selection.zant = sources.selection.zant && !unscored.zant;
  reported.selection.mox = sources.selection.mox && !unscored.mox;
  reported.unscored = unscored;
  return reported;
}

ReportCode ReportedInterpretiveCode(ReportCode code, UnscoredBatteries unscored) {
  // Only a both-battery code with exactly one unscored battery changes: ZANT unscored gives the
  // MOX code, MOX unscored the ZANT code.
  if (code != kBothInterpretiveReport || unscored.zant == unscored.mox) return code;
  return unscored.zant ? kMoxInterpretiveReport : kZantInterpretiveReport;
}

const char* ReportAgeGetter(const NarrativeSources& sources) {
  const ReportSelection& selection = sources.selection;
  const UnscoredBatteries& unscored = sources.unscored;
  // With neither battery selected and only MOX unscored, this test fails and the MOX age getter is
  // returned.
  if (selection.zant || (!selection.mox && unscored.zant)) return "GetZantAge";
  if (selection.mox || unscored.mox) return "GetMoxAge";
  return nullptr;
}

void WriteUnscoredNotices(NarrativeContext& context, const UnscoredNoticeKeys& keys) {
  const UnscoredBatteries unscored = context.sources.unscored;
  if (!unscored.zant && !unscored.mox) return;
  context.sink.selectTable(keys.table);
  if (unscored.zant) context.sink.addParagraph(QLatin1String(keys.zant));
  if (unscored.mox) context.sink.addParagraph(QLatin1String(keys.mox));
}
