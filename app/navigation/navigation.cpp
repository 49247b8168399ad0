/*
 * Joins the navigation rules to the running program. Each navigator first commits the focused
 * field so that its leaving rule puts the value into the scoring library. It then reads the case
 * facts fresh and asks the rules for a step. Take carries the step out: it shows a message, does
 * nothing, or shows a screen.
 */
#include "navigation/navigation.h"

#include "db_error.h"
#include "library/scoring_library.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "program/messages.h"

namespace {

void Take(const NavigationStep& step, const char* where) {
  // A message takes the place of a screen: nothing is shown when there is text.
  if (!step.message.isEmpty()) {
    Messages().tell(step.message, step.icon);
    return;
  }
  if (step.screen < 0) return;
  try {
    // A DbError raised while showing the screen is reported with `where` instead of leaving the
    // navigator.
    Screens().show(step.screen);
  } catch (const DbError& error) {
    TellError(error, where);
  }
}

}  // namespace

// Read after the commit, so the dates reflect what the user just typed; an age counts as present
// when the library's age text is not empty.
CaseDateFacts CurrentCaseDateFacts() {
  CaseDateFacts facts;
  facts.newCase = IsNewCase();
  facts.zantDateValid = K32(IsZantDateOfTestValid)() != 0;
  facts.moxDateValid = K32(IsMoxDateOfTestValid)() != 0;
  facts.zantAge = !K32_TEXT(GetZantAge).isEmpty();
  facts.moxAge = !K32_TEXT(GetMoxAge).isEmpty();
  return facts;
}

void DisplayNextScreen(const QString& screen) {
  Screens().commitFocusedField();
  Take(NextScreenStep(screen, CurrentCaseDateFacts()), " in DisplayNextScreen Sub in Main.bas");
}

void DisplayPreviousScreen(const QString& screen) {
  Screens().commitFocusedField();
  Take(PreviousScreenStep(screen, CurrentCaseDateFacts()), " in DisplayPreviousScreen Sub in Main.bas");
}

void GoToScreen(int target) {
  Screens().commitFocusedField();
  Take(GoToScreenStep(target, CurrentCaseDateFacts()), " in DisplayNextScreen Sub in Main.bas");
}
