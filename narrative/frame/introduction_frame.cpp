#include "introduction_frame.h"

#include <string_view>

namespace {

constexpr std::string_view kTestSessionAnswers[] = {
    "GetTimeOfArrival",     "GetAttended",        "GetOrientationKnown",    "GetHandedness",
    "GetAppearance",        "GetWeight",          "GetBehaviorProblemList", "GetSpeechKnown",
    "GetExpressiveKnown",   "GetReceptiveKnown",  "GetAffectKnown",         "GetDominantLanguage",
    "GetHearingAids",       "GetHearingDifficulties", "GetCorrectiveLenses", "GetVisionDifficulties",
    "GetMotorDifficultyMark",
};

}  // namespace

bool AnythingKnownOfTestSession(const PhraseSource& phrases) {
  for (std::string_view getter : kTestSessionAnswers) {
    if (phrases.isSet(getter)) return true;
  }
  return false;
}

void WriteIntroduction(NarrativeContext& context) {
  ParagraphSink& sink = context.sink;
  sink.selectTable(ParagraphTable::Introduction);
  if (context.sources.phrases.isSet("GetReferralReasons")) {
    sink.addParagraph(QStringLiteral("INTR1001"));
    context.writers.introductionReferral(context);
    sink.insertAfter(QStringLiteral("\n"));
  }
  sink.addParagraph(QStringLiteral("INTR2001"));
  context.writers.introductionBackground(context);
  if (AnythingKnownOfTestSession(context.sources.phrases)) {
    sink.insertAfter(QStringLiteral("\n"));
    sink.addParagraph(QStringLiteral("INTR3001"));
    context.writers.introductionTestSession(context);
  }
}
