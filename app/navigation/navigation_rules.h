#pragma once

#include <QString>

#include "message.h"

// What the navigators need to know of the case in hand.
struct CaseDateFacts {
  bool newCase = false;        // no database record yet
  bool zantDateValid = false;  // the library holds a valid ZANT-III date of testing
  bool moxDateValid = false;   // ... a valid MOX-III date of testing
  bool zantAge = false;        // the library has a ZANT-III age text
  bool moxAge = false;         // ... a MOX-III age text
};

// Where a navigator goes: a screen to show, or a message to show instead.
struct NavigationStep {
  int screen = -1;  // -1: no screen
  QString message;  // empty: no message
  MessageIcon icon = MessageIcon::None;

  static NavigationStep Show(int screen) { return {screen, {}, MessageIcon::None}; }
  static NavigationStep Tell(const QString& text, MessageIcon icon) { return {-1, text, icon}; }
  static NavigationStep Stay() { return {}; }
  bool operator==(const NavigationStep&) const = default;
};

// Next from screen `screen` ("0" to "9").
NavigationStep NextScreenStep(const QString& screen, const CaseDateFacts& facts);
// Back from screen `screen` ("1" to "11"); "0" and other texts stay.
NavigationStep PreviousScreenStep(const QString& screen, const CaseDateFacts& facts);
// The Window menu and the command panel: screen 0 to 10.
NavigationStep GoToScreenStep(int target, const CaseDateFacts& facts);
