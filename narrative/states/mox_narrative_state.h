#pragma once

#include <QString>

// What the MOX-III interpretation knows of the case, once its writer has run:
// the values the summary and the shared score tokens read. The interpretation
// adds the rest of its fields here. A fresh state belongs to every report.
struct MoxNarrativeState {
  // Set when the report has the MOX-III part. Otherwise the score tokens
  // that read this state are empty: a report without the part says nothing
  // of its values.
  bool partOfReport = false;

  double WM = 0;   // Working Memory index
  double IMM = 0;  // Immediate Memory index
  double GM = 0;   // General Memory index
  QString AbilityName;  // "VIQ", "PIQ", "FSIQ" or "NONE"
  double AbilityScore = 0;  // 0 when no ability score is compared with memory
  QString GMBaseRate;

  // Ability against immediate and against general memory: 1 equal, 2 ability
  // higher, 3 ability lower, 0 not determined.
  int IQvsIMMState = 0;
  int IQvsGMState = 0;
};
