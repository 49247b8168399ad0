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

  // Before the screen closes (Exit, another client, File > Close): runs
  // `store`, the screen's own save, once more. When the change is still not
  // saved, one question says so, with the reason, and asks whether to leave
  // without it. True when the screen may close: the change was saved, or the
  // user chose to leave; false to stay, the change kept on `screen`.
  bool storeBeforeClosing(const QString& screen, const std::function<bool()>& store);

 private:
  QString told_;    // the reason last told
  QString reason_;  // the reason the last save failed
  bool unsaved_ = false;
  bool asking_ = false;  // a failure is asked about by storeBeforeClosing, not told on its own
};
