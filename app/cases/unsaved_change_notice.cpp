#include "cases/unsaved_change_notice.h"

#include <exception>

#include "program/messages.h"

bool UnsavedChangeNotice::save(const std::function<bool()>& save) {
  QString reason;
  try {
    unsaved_ = !save();
    if (unsaved_) return false;
    // The next failure is told again.
    told_.clear();
    return true;
  } catch (const std::exception& error) {
    reason = QString::fromStdString(error.what());
  }
  unsaved_ = true;
  if (reason != told_) {
    told_ = reason;
    Messages().tell(QStringLiteral("The change to the client could not be saved:\n") + reason +
                        QStringLiteral("\n\nNothing of the change was saved; the client stays as it was stored."),
                    MessageIcon::Warning);
  }
  return false;
}
