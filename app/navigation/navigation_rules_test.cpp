/*
 * Table tests for the three navigation rules with no library or widgets. Each row names a
 * situation, gives the screen or target and the case facts, and states the whole step expected.
 * Stored builds facts whose ages follow the dates, and the new-case rows spell their facts out.
 * The expected texts are written out in full, so any change in a rule's wording or icon shows up
 * here.
 */
#include "navigation/navigation_rules.h"

#include <gtest/gtest.h>

namespace {

// The rule texts are copied here word for word; a test fails when the wording in the rules
// changes.
const QString kRequired = QStringLiteral("You must enter the required fields and at least one valid test date to proceed.");
const QString kEnterDate = QStringLiteral("Please enter birth date or test date to continue.");
const QString kReturning = QStringLiteral("Returning from background data and test dates are not set.");
// Only the prefix of this text is checked in the program-level navigation test; here it must match
// in full.
const QString kNoAge = QStringLiteral(
    "Neither ZANT-III age nor MOX-III age has been calculated. Make sure birth date and at least one test date are "
    "entered.");
const QString kNoZant = QStringLiteral("There is not a valid test date entered for ZANT-III.");
const QString kNoMox = QStringLiteral("There is not a valid test date entered for MOX-III.");

// A stored case with ages wherever its dates are valid.
CaseDateFacts Stored(bool zant, bool mox) { return {false, zant, mox, zant, mox}; }

// Shorthands for the expected steps; Inform uses the Information icon, as the rules' own Inform
// does.
NavigationStep Show(int screen) { return NavigationStep::Show(screen); }
// The Back message has no icon, so its row builds the step with Tell and MessageIcon::None instead
// of Inform.
NavigationStep Inform(const QString& text) { return NavigationStep::Tell(text, MessageIcon::Information); }

// One row: a name printed when the row fails, the screen text given to the rule, the facts and the
// expected step.
struct Case {
  const char* name;
  QString screen;
  // Facts in member order: newCase, zantDateValid, moxDateValid, zantAge, moxAge.
  CaseDateFacts facts;
  // Compared with the defaulted ==, so screen, message and icon must all match.
  NavigationStep expected;
};

TEST(NavigationRules, Next) {
  // The new-case rows show that a valid date of either test blocks Next, while a new case with no
  // date falls through to screen 0's date message. "1" goes to 2 or skips to 4 by the MOX-III
  // date. "10" and a non-number stay.
  const Case cases[] = {
      {"new case with a valid ZANT-III date", "0", {true, true, false, true, false}, Inform(kRequired)},
      {"new case with a valid MOX-III date", "0", {true, false, true, false, true}, Inform(kRequired)},
      {"new case without dates", "0", {true, false, false, false, false}, Inform(kEnterDate)},
      {"stored, no valid date", "0", Stored(false, false), Inform(kEnterDate)},
      {"stored, both dates", "0", Stored(true, true), Show(1)},
      {"stored, only ZANT-III", "0", Stored(true, false), Show(1)},
      {"stored, only MOX-III", "0", Stored(false, true), Show(2)},
      {"ZANT-III page with MOX-III", "1", Stored(true, true), Show(2)},
      {"ZANT-III page without MOX-III", "1", Stored(true, false), Show(4)},
      {"first MOX-III page", "2", Stored(false, true), Show(3)},
      {"second MOX-III page", "3", Stored(false, true), Show(4)},
      {"referral", "4", Stored(true, false), Show(5)},
      {"behaviour", "9", Stored(false, false), Show(10)},
      {"recommendations go to the report elsewhere", "10", Stored(true, true), NavigationStep::Stay()},
      {"not a screen", "x", Stored(true, true), NavigationStep::Stay()},
  };
  // The row's name labels a failure, since one test covers the whole table.
  for (const Case& c : cases) EXPECT_EQ(NextScreenStep(c.screen, c.facts), c.expected) << c.name;
}

TEST(NavigationRules, Back) {
  // Back from "2" follows the ZANT-III date. "4" tries 3, then 1, then the message. "0" has
  // nothing before it and "12" is past the last screen, so both stay.
  const Case cases[] = {
      {"ZANT-III page", "1", Stored(true, false), Show(0)},
      {"first MOX-III page after ZANT-III", "2", Stored(true, true), Show(1)},
      {"first MOX-III page, only MOX-III", "2", Stored(false, true), Show(0)},
      {"second MOX-III page", "3", Stored(false, true), Show(2)},
      {"referral with MOX-III", "4", Stored(true, true), Show(3)},
      {"referral with only ZANT-III", "4", Stored(true, false), Show(1)},
      {"referral with no date", "4", Stored(false, false), NavigationStep::Tell(kReturning, MessageIcon::None)},
      {"personal", "5", Stored(false, false), Show(4)},
      {"report window", "11", Stored(true, true), Show(10)},
      {"demographics", "0", Stored(true, true), NavigationStep::Stay()},
      {"beyond the screens", "12", Stored(true, true), NavigationStep::Stay()},
  };
  // The facts matter only for screens 2 and 4; the other rows pass facts just to fill the row.
  for (const Case& c : cases) EXPECT_EQ(PreviousScreenStep(c.screen, c.facts), c.expected) << c.name;
}

TEST(NavigationRules, GoTo) {
  // The same row shape as Case, with an int target in place of the screen text.
  struct GoCase {
    const char* name;
    int target;
    CaseDateFacts facts;
    NavigationStep expected;
  };
  // The second row has a valid ZANT-III date but no age, and still gets the age message, since
  // that check comes before any other. The two new-case rows show that a jump goes through Next's
  // new-case check: target 4 runs Next from "3" and is refused. Target 11 is outside the Window
  // menu and stays.
  const GoCase cases[] = {
      {"no age: not even the demographics screen", 0, Stored(false, false), Inform(kNoAge)},
      {"no age, valid date out of the age range", 1, {false, true, false, false, false}, Inform(kNoAge)},
      {"demographics", 0, Stored(true, false), Show(0)},
      {"ZANT-III data", 1, Stored(true, false), Show(1)},
      {"ZANT-III data without its date", 1, Stored(false, true), Inform(kNoZant)},
      {"MOX-III data", 2, Stored(false, true), Show(2)},
      {"MOX-III data without its date", 2, Stored(true, false), Inform(kNoMox)},
      {"second MOX-III page", 3, Stored(false, true), Show(3)},
      {"second MOX-III page without its date", 3, Stored(true, false), Inform(kNoMox)},
      {"referral", 4, Stored(true, false), Show(4)},
      {"recommendations", 10, Stored(false, true), Show(10)},
      {"new case with a date: the check of Next applies", 1, {true, true, false, true, false}, Inform(kRequired)},
      {"new case jumping to the background", 4, {true, true, false, true, false}, Inform(kRequired)},
      {"not a screen", 11, Stored(true, true), NavigationStep::Stay()},
  };
  // Each row is checked on its own; rows share no state.
  for (const GoCase& c : cases) EXPECT_EQ(GoToScreenStep(c.target, c.facts), c.expected) << c.name;
}

}  // namespace
