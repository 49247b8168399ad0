/*
 * Decides whether the FSIQ reads as one score, comparing the rare-difference mark after trimming
 * spaces.
 */
#include "fsiq_interpretability.h"

namespace {

// Only the space character is trimmed, not tabs or line breaks.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace

bool SameTrimmed(const QString& a, const QString& b) { return TrimBlanks(a) == TrimBlanks(b); }

int FsiqInterpretability(const FsiqEvidence& e) {
  const bool rare = SameTrimmed(e.viqPiqRare, QStringLiteral("R"));
  if (e.fsiq <= 1 || rare) return 0;
  if (e.viqUsable && e.piqUsable) return 1;
  // Reached with at most one scale IQ usable: exactly one gives 2, and with neither, both indexes
  // must be usable.
  if (e.viqUsable != e.piqUsable || (e.vciUsable && e.poiUsable)) return 2;
  return 0;
}

bool FsiqReportedNotInterpreted(double fsiq, int interpretability) { return fsiq > 0 && interpretability == 0; }
