#pragma once

#include <QStringList>

#include "narrative_context.h"

// The writers of the Interpretive report's introduction, called with
// tblIntroduction current. Each walks its fixed, ordered rules over the
// history answers and appends the paragraph of every rule that holds; a
// failing getter is told in the writer's message box and costs only its rule.

// Why the client was referred (after "INTR1001", when a reason is ticked).
void WriteIntroductionReferral(NarrativeContext& context);
// The client's background history (after "INTR2001").
bool WriteIntroductionBackground(NarrativeContext& context);
// How the client behaved in the test session (after "INTR3001").
bool WriteIntroduction_TestSession(NarrativeContext& context);

// Every key of tblIntroduction that the three writers can append.
QStringList IntroductionReachableKeys();
