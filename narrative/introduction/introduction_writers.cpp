#include "introduction_writers.h"

#include "introduction_tables.h"
#include "recording_paragraph_sink.h"
#include "referral.h"

namespace {

// Whether the background rules would write nothing but the sentence that the
// ethnicity was not given: then nothing of the history was answered, and a
// section built around that one gap would tell the reader nothing.
bool NothingButEthnicityNotGiven(const NarrativeContext& context) {
  RecordingParagraphSink trial;
  NarrativeStates states;
  NarrativeContext dryRun{.sink = trial, .tokens = trial, .sources = context.sources, .states = states,
                          .writers = context.writers, .prompter = context.prompter};
  // A failing rule is told once, when the section is written for real.
  RunIntroRules(BackgroundRules(), dryRun, [](const std::exception&) {});
  return trial.keys() == QStringList{QStringLiteral("INTR2007")};
}

}  // namespace

void WriteIntroductionReferral(NarrativeContext& context) { WriteReferral(kIntroductionReferralKeys, context); }

bool WriteIntroductionBackground(NarrativeContext& context) {
  if (NothingButEthnicityNotGiven(context)) {
    context.sink.addParagraph(QStringLiteral("INTR2002"));
    return true;
  }
  RunIntroRules(BackgroundRules(), context, [&](const std::exception&) {
    context.prompter.tell(QStringLiteral("A error occurred in WriteIntroductionBackground in modIntrouduction"),
                          MessageIcon::Information);
  });
  return true;
}

bool WriteIntroduction_TestSession(NarrativeContext& context) {
  RunIntroRules(TestSessionRules(), context, [&](const std::exception& error) {
    context.prompter.tell(
        QString::fromStdString(error.what()) + QStringLiteral(" in WriteIntroduction_TestSession Function in Introduction"),
        MessageIcon::Warning);
  });
  return true;
}

QStringList IntroductionReachableKeys() {
  return ReferralKeysOf(kIntroductionReferralKeys) + KeysOf(BackgroundRules()) + KeysOf(TestSessionRules());
}
