#include "help_placement.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

// A help window `width` wide whose left edge is `left`, as tall as wanted and
// the screen allow, level with the dialog's top where it fits.
QRect HelpAt(int left, int width, const QSize& wanted, const QRect& dialog, const QRect& screen) {
  const int height = std::min(wanted.height(), screen.height());
  const int top = std::clamp(dialog.top(), screen.top(), screen.top() + screen.height() - height);
  return {left, top, width, height};
}

}  // namespace

HelpPlacement PlaceHelpBeside(const QRect& dialog, const QSize& wanted, const QRect& screen) {
  const int roomRight = screen.x() + screen.width() - (dialog.x() + dialog.width()) - kGap;
  const int roomLeft = dialog.x() - screen.x() - kGap;
  if (std::max(roomRight, roomLeft) >= kSmallestWidth) {
    if (roomRight >= roomLeft) {
      const int width = std::min(wanted.width(), roomRight);
      return {dialog, HelpAt(dialog.x() + dialog.width() + kGap, width, wanted, dialog, screen)};
    }
    const int width = std::min(wanted.width(), roomLeft);
    return {dialog, HelpAt(dialog.x() - kGap - width, width, wanted, dialog, screen)};
  }
  // The dialog makes room at its left.
  QRect moved = dialog;
  moved.moveLeft(std::max(screen.x(), screen.x() + screen.width() - dialog.width()));
  const int room = moved.x() - screen.x() - kGap;
  const int width = std::clamp(room, kSmallestWidth, std::max(kSmallestWidth, wanted.width()));
  return {moved, HelpAt(screen.x(), width, wanted, moved, screen)};
}

QRect PlaceHelpInWorkArea(const QRect& workArea, const QSize& wanted) {
  const int width = std::max(std::min(wanted.width(), workArea.width()), std::min(wanted.width(), kSmallestWidth));
  const int height =
      std::max(std::min(wanted.height(), workArea.height()), std::min(wanted.height(), kSmallestHeight));
  return {workArea.x() + std::max(0, workArea.width() - width), workArea.y(), width, height};
}
