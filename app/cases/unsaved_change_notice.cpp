/*
 * Reports failed saves of a client change once for each distinct reason, and asks before a screen
 * closes with a change still unsaved. save records whether the last attempt failed in unsaved_,
 * the reason in reason_, and the reason last shown in told_. storeBeforeClosing sets asking_
 * around its own store, so a failure there is not told separately but put into its question.
 */
#include "cases/unsaved_change_notice.h"

#include <exception>

#include "program/messages.h"

bool UnsavedChangeNotice::save(const std::function<bool()>& save) {
  QString reason;
  try {
    // A false result means the save already said why. unsaved_ is set, but nothing is told and
    // told_ stays.
    unsaved_ = !save();
    if (unsaved_) return false;
    // The next failure is told again.
    told_.clear();
    return true;
  } catch (const std::exception& error) {
    reason = QString::fromStdString(error.what());
  }
  unsaved_ = true;
  reason_ = reason;
  // A repeat of the reason last told stays silent. Two "disk full" failures in a row are told
  // once; a following "locked" is told.
  if (reason != told_ && !asking_) {
    told_ = reason;
    Messages().tell(QStringLiteral("The change to the client could not be saved:\n") + reason +
                        QStringLiteral("\n\nNothing of the change was saved; the client stays as it was stored."),
                    MessageIcon::Warning);
  }
  return false;
}

bool UnsavedChangeNotice::storeBeforeClosing(const QString& screen, const std::function<bool()>& store) {
  reason_.clear();
  asking_ = true;
  const bool stored = store();
  asking_ = false;
  // A false store with unsaved_ clear means no failed save is standing, so closing goes on without
  // a question.
  if (stored || !unsaved_) return true;
  // The question tells the reason; the save the closing runs next does not tell it again.
  if (!reason_.isEmpty()) told_ = reason_;
  // With no reason (the save said why itself) the sentence ends with a full stop; otherwise the
  // reason follows a colon on a new line.
  const QString why = reason_.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\n") + reason_;
  const Message question{
      .text = QStringLiteral("The change to the client on the %1 screen is still not saved%2\n\nLeave without the "
                             "change? Leave goes on and the change is lost; Stay keeps it on the screen, to be "
                             "saved when the screen is next left.")
                  .arg(screen, why),
      .icon = MessageIcon::Warning,
      .buttons = MessageButtons::LeaveStay,
      .defaultAnswer = MessageAnswer::Stay};
  return Messages().ask(question) == MessageAnswer::Leave;
}
