#include "cases/unsaved_change_notice.h"

#include "program/messages.h"

void UnsavedChangeNotice::failed(const QString& reason) {
  if (reason == told_) return;
  told_ = reason;
  Messages().tell(QStringLiteral("The change to the client could not be saved:\n") + reason +
                      QStringLiteral("\n\nNothing of the change was saved; the client stays as it was stored."),
                  MessageIcon::Warning);
}
