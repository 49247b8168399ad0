#include "navigation/changed_fields.h"

void ChangedFields::leaveAll(const std::function<void(QObject*)>& leave) {
  for (QObject* field : tabOrder_) {
    if (changed_.count(field) == 0) continue;
    leave(field);
    // Last: the leaving rule may change the field again, as when it puts back a refused entry.
    changed_.erase(field);
  }
}
