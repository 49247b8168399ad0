#pragma once

#include "narrative_context.h"

// The introduction's frame, from tblIntroduction: the referral heading and
// writer when a referral reason is ticked, the background heading and writer
// always, the test-session heading and writer when anything of the session is
// known. A heading stands only when its writer wrote something under it. An
// error ends the report with the dispatcher's message.
void WriteIntroduction(NarrativeContext& context);

// The history answers any one of which, given, makes the test-session part,
// and the caution tests of the session: a difficulty the report cautions
// about is stated there.
bool AnythingKnownOfTestSession(const PhraseSource& phrases);

// Something of the session was answered: as above, but a rating group counts
// only where one of its ratings was chosen, not where none was.
bool AnythingAnsweredOfTestSession(const PhraseSource& phrases);
