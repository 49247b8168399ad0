#pragma once

#include <QObject>

#include <functional>
#include <set>
#include <vector>

// The fields of a screen changed since they were last left. A screen runs a
// field's leaving rule (the value reaches the scoring library) when the focus
// leaves it; a field typed into while no focus comes or goes, as when the main
// window becomes active again only a turn of the event loop after a dialog,
// is never left. So before a save the screen leaves every field still
// changed, in tab order, and what is saved is what the screen shows whatever
// the timing.
class ChangedFields {
 public:
  // The fields, in tab order, that leaveAll() leaves.
  void setTabOrder(std::vector<QObject*> fields) { tabOrder_ = std::move(fields); }

  void changed(QObject* field) { changed_.insert(field); }
  // After the field's leaving rule has run.
  void left(QObject* field) { changed_.erase(field); }
  // What the fields show is what the library holds.
  void clear() { changed_.clear(); }
  bool empty() const { return changed_.empty(); }

  // Runs `leave` for each field changed and not left since, in tab order; each is then left.
  void leaveAll(const std::function<void(QObject*)>& leave);

 private:
  std::vector<QObject*> tabOrder_;
  std::set<QObject*> changed_;
};
