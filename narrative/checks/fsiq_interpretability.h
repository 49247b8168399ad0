#pragma once

#include <QString>

// Two texts are the same once each has lost its leading and trailing blanks
// (letter case counts).
bool SameTrimmed(const QString& a, const QString& b);
inline bool DiffersTrimmed(const QString& a, const QString& b) { return !SameTrimmed(a, b); }

// What decides whether the Full Scale IQ can be read as one score.
struct FsiqEvidence {
  double fsiq = 0;  // 0 when missing
  bool viqUsable = false;
  bool piqUsable = false;
  bool vciUsable = false;
  bool poiUsable = false;
  QString viqPiqRare;  // "R" when the VIQ-PIQ difference is rare, else "NE R"
};

// 1 (yes): both scale IQs are usable and their difference is not rare; 2
// (maybe): the difference is not rare and exactly one scale IQ is usable, or
// both indexes of verbal comprehension and perceptual organization are; 0
// (no) otherwise, and always without an FSIQ.
int FsiqInterpretability(const FsiqEvidence& evidence);

// The FSIQ exists but cannot be read as one score (interpretability 0): a
// report gives it without interpreting it, says so, and draws no conclusion
// from it anywhere.
bool FsiqReportedNotInterpreted(double fsiq, int interpretability);
