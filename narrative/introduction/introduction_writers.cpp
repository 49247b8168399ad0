#include "introduction_writers.h"

#include "introduction_tables.h"
#include "referral.h"

void WriteIntroductionReferral(NarrativeContext& context) { WriteReferral(kIntroductionReferralKeys, context); }

bool WriteIntroductionBackground(NarrativeContext& context) {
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
