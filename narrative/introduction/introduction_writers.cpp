#include "introduction_writers.h"

#include <exception>
#include <vector>

#include "introduction_tables.h"
#include "recording_paragraph_sink.h"
#include "referral.h"

namespace {

// Said once for the whole background when nothing of it was answered.
constexpr char kNothingRecorded[] = "INTR2002";
constexpr char kEthnicityNotGiven[] = "INTR2007";

using Tell = std::function<void(const std::exception&)>;

// Whether nothing of the history was answered: the background rules would
// write nothing, or nothing but the sentence that the ethnicity was not given,
// and a section built around that one gap would tell the reader nothing. A
// rule that fails on the way is told when this says so; otherwise it is told
// when the section is written.
bool NothingAnswered(const NarrativeContext& context, const Tell& tell) {
  RecordingParagraphSink trial;
  NarrativeStates states;
  NarrativeContext dryRun{.sink = trial, .tokens = trial, .sources = context.sources, .states = states,
                          .writers = context.writers, .prompter = context.prompter};
  std::vector<std::exception_ptr> failures;
  RunIntroRules(BackgroundRules(), dryRun,
                [&](const std::exception&) { failures.push_back(std::current_exception()); });
  const QStringList keys = trial.keys();
  if (!keys.isEmpty() && keys != QStringList{QLatin1String(kEthnicityNotGiven)}) return false;
  for (const std::exception_ptr& failure : failures) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      tell(error);
    }
  }
  return true;
}

}  // namespace

void WriteIntroductionReferral(NarrativeContext& context) { WriteReferral(kIntroductionReferralKeys, context); }

bool WriteIntroductionBackground(NarrativeContext& context) {
  const Tell tell = [&](const std::exception&) {
    context.prompter.tell(QStringLiteral("A error occurred in WriteIntroductionBackground in modIntrouduction"),
                          MessageIcon::Information);
  };
  if (NothingAnswered(context, tell)) {
    context.sink.addParagraph(QLatin1String(kNothingRecorded));
    return true;
  }
  RunIntroRules(BackgroundRules(), context, tell);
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
  return ReferralKeysOf(kIntroductionReferralKeys) + QStringList{QLatin1String(kNothingRecorded)} +
         KeysOf(BackgroundRules()) + KeysOf(TestSessionRules());
}
