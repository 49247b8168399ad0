#include "introduction_frame.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "unreadable_answer.h"

namespace {

constexpr std::string_view kTestSessionAnswers[] = {
    "GetTimeOfArrival",     "GetAttended",        "GetOrientationKnown",    "GetHandedness",
    "GetAppearance",        "GetWeight",          "GetBehaviorProblemList", "GetSpeechKnown",
    "GetExpressiveKnown",   "GetReceptiveKnown",  "GetAffectKnown",         "GetDominantLanguage",
    "GetHearingAids",       "GetHearingDifficulties", "GetCorrectiveLenses", "GetVisionDifficulties",
    "GetMotorDifficultyMark",
};

// The marks of the rating groups count a row with no choice as known, so a
// screen never filled in sets them; each row's own rating is set only when a
// rating was chosen.
constexpr std::string_view kGroupKnownMarks[] = {"GetSpeechKnown", "GetExpressiveKnown", "GetReceptiveKnown",
                                                 "GetAffectKnown"};
constexpr std::string_view kGroupRatings[] = {
    "GetSpeechRate",          "GetSpeechVolume",          "GetSpeechRhythm",      "GetSpeechAmount",
    "GetSpeechAccent",        "GetExpressiveWordFinding", "GetExpressiveGrammar", "GetExpressiveSyntax",
    "GetExpressivePronunciation", "GetExpressiveFluency", "GetExpressiveUsage",   "GetExpressiveLogic",
    "GetReceptiveRepeat",     "GetReceptiveClarify",      "GetReceptiveRemind",   "GetAffectFrustration",
    "GetAffectEffort",        "GetAffectAgitation",       "GetAffectImpulsiveness", "GetAffectTiredness",
    "GetAffectEyeContact",
};

// The caution tests the reports caution on: a difficulty noted is an
// observation of the session, and the section states it (an English fluency
// rated poor, say, with nothing else answered).
constexpr std::string_view kCautionTests[] = {"HasVisionDifficulty", "HasHearingDifficulty", "HasMotorDifficulty",
                                              "HasEnglishDifficulty"};

bool AnyCautionHolds(const PhraseSource& phrases) {
  for (std::string_view test : kCautionTests) {
    if (IfReadable([&] { return phrases.truth(test); }, false)) return true;
  }
  return false;
}

// An answer that cannot be read says nothing; the others still count.
bool AnySet(const PhraseSource& phrases, std::span<const std::string_view> getters,
            std::span<const std::string_view> skipped = {}) {
  for (std::string_view getter : getters) {
    if (std::find(skipped.begin(), skipped.end(), getter) != skipped.end()) continue;
    if (IfReadable([&] { return phrases.isSet(getter); }, false)) return true;
  }
  return false;
}

// A heading and its writer: the heading (and the line end before it) stands
// only when the writer wrote something under it.
void WriteSection(NarrativeContext& context, const QString& before, const char* heading,
                  const NarrativeWriter& writer) {
  SectionOpening section(context.sink);
  if (!before.isEmpty()) context.sink.insertAfter(before);
  context.sink.addParagraph(QLatin1String(heading));
  section.opened();
  writer(context);
}

}  // namespace

bool AnythingKnownOfTestSession(const PhraseSource& phrases) {
  return AnySet(phrases, kTestSessionAnswers) || AnyCautionHolds(phrases);
}

bool AnythingAnsweredOfTestSession(const PhraseSource& phrases) {
  return AnySet(phrases, kTestSessionAnswers, kGroupKnownMarks) || AnySet(phrases, kGroupRatings);
}

void WriteIntroduction(NarrativeContext& context) {
  ParagraphSink& sink = context.sink;
  const QString lineFeed = QStringLiteral("\n");
  sink.selectTable(ParagraphTable::Introduction);
  // Reasons that cannot be read leave the referral out; the build names the answer.
  if (IfReadable([&] { return context.sources.phrases.isSet("GetReferralReasons"); }, false)) {
    WriteSection(context, {}, "INTR1001", context.writers.introductionReferral);
    sink.insertAfter(lineFeed);
  }
  WriteSection(context, {}, "INTR2001", context.writers.introductionBackground);
  if (AnythingKnownOfTestSession(context.sources.phrases)) {
    WriteSection(context, lineFeed, "INTR3001", context.writers.introductionTestSession);
  }
}
