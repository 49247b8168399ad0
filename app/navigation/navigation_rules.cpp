/*
 * Decides where Next, Back and the Window menu go from the case's date facts, with no use of the
 * library or of widgets. Screens arrive as text and pass through ScreenNumber, so a text that is
 * not a number stays put. Each function returns a NavigationStep: a screen, a message, or nothing.
 * GoToScreenStep gives its checks first and then reuses the Next and Back rules, so their skip
 * rules and the new-case check apply to jumps too.
 */
#include "navigation/navigation_rules.h"

namespace {

int ScreenNumber(const QString& screen) {
  bool ok = false;
  // Spaces are trimmed, so " 4 " gives 4; "x" or "" gives -1, which no case or range accepts, so
  // the step is Stay.
  const int number = screen.trimmed().toInt(&ok);
  return ok ? number : -1;
}

NavigationStep Inform(const char* text) {
  return NavigationStep::Tell(QString::fromLatin1(text), MessageIcon::Information);
}

}  // namespace

NavigationStep NextScreenStep(const QString& screen, const CaseDateFacts& facts) {
  // A new case that already has a valid date may not go on; a new case without one passes here and
  // gets screen 0's date message below.
  if (facts.newCase && (facts.zantDateValid || facts.moxDateValid)) {
    return Inform("You must enter the required fields and at least one valid test date to proceed.");
  }
  const int number = ScreenNumber(screen);
  switch (number) {
    case 0:
      if (facts.zantDateValid) return NavigationStep::Show(1);
      if (facts.moxDateValid) return NavigationStep::Show(2);
      return Inform("Please enter birth date or test date to continue.");
    // From the ZANT-III page the MOX-III pages 2 and 3 are skipped when there is no valid MOX-III
    // date: "1" goes to 4.
    case 1: return NavigationStep::Show(facts.moxDateValid ? 2 : 4);
    case 2: return NavigationStep::Show(3);
    case 3: return NavigationStep::Show(4);
    default:
      // Screens 4 to 9 go to the next number; 10 and anything else stay.
      if (number >= 4 && number <= 9) return NavigationStep::Show(number + 1);
      return NavigationStep::Stay();
  }
}

NavigationStep PreviousScreenStep(const QString& screen, const CaseDateFacts& facts) {
  const int number = ScreenNumber(screen);
  switch (number) {
    case 1: return NavigationStep::Show(0);
    // Screen 2 goes back to 1 only when there is a ZANT-III page to go back to, else to 0.
    case 2: return NavigationStep::Show(facts.zantDateValid ? 1 : 0);
    case 3: return NavigationStep::Show(2);
    case 4:
      // Back from 4 takes the last data page that has a valid date: 3 for MOX-III, else 1 for
      // ZANT-III. With neither, the message has no icon.
      if (facts.moxDateValid) return NavigationStep::Show(3);
      if (facts.zantDateValid) return NavigationStep::Show(1);
      return NavigationStep::Tell(QStringLiteral("Returning from background data and test dates are not set."),
                                  MessageIcon::None);
    default:
      if (number >= 5 && number <= 11) return NavigationStep::Show(number - 1);
      return NavigationStep::Stay();
  }
}

NavigationStep GoToScreenStep(int target, const CaseDateFacts& facts) {
  // Every jump, screen 0 included, needs at least one calculated age.
  if (!facts.zantAge && !facts.moxAge) {
    return Inform(
        "Neither ZANT-III age nor MOX-III age has been calculated. Make sure birth date and at least one test "
        "date are entered.");
  }
  switch (target) {
    // Back from "1" always gives Show(0), so target 0 needs only the age check.
    case 0: return PreviousScreenStep(QStringLiteral("1"), facts);
    case 1:
      if (facts.zantDateValid) return NextScreenStep(QStringLiteral("0"), facts);
      return Inform("There is not a valid test date entered for ZANT-III.");
    case 2:
    case 3:
      // Target t runs Next from t - 1: target 3 with a valid MOX-III date runs Next from "2",
      // which gives Show(3). Target 2 runs Next from "1", which gives 2 because the MOX-III date
      // was just checked.
      if (facts.moxDateValid) return NextScreenStep(QString::number(target - 1), facts);
      return Inform("There is not a valid test date entered for MOX-III.");
    default:
      // Target 4 on a stored case runs Next from "3" and gets Show(4); on a new case with a date
      // the check of Next refuses it.
      if (target >= 4 && target <= 10) return NextScreenStep(QString::number(target - 1), facts);
      return NavigationStep::Stay();
  }
}
