#pragma once

#include <QString>

#include <functional>

// Tells the user, in words, that a change to the stored client could not be
// saved, and why. A screen tries again each time it is left and when it
// closes; while the same failure stands (a full disk, say) it is told once,
// until a save succeeds.
class UnsavedChangeNotice {
 public:
  // Runs `save`, which gives true when it stored the change and false when it
  // stored nothing and has said why itself; an exception it throws (the
  // database's refusal) is told here, in its own words. Whether the change
  // was stored.
  bool save(const std::function<bool()>& save);
  // Whether the last save failed: the screen's change is still to be saved.
  bool unsaved() const { return unsaved_; }

 private:
  QString told_;  // the reason last told
  bool unsaved_ = false;
};
