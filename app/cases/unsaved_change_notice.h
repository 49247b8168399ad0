#pragma once

#include <QString>

// Tells the user, in words, that a change to the stored client could not be
// saved, and why. A screen tries again each time it is left and when it
// closes; while the same failure stands (a full disk, say) it is told once,
// until a save succeeds.
class UnsavedChangeNotice {
 public:
  // The save failed for `reason` (the database's own words).
  void failed(const QString& reason);
  // The save succeeded: the next failure is told again.
  void saved() { told_.clear(); }

 private:
  QString told_;  // the reason last told
};
