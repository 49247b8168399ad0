/*
 * Computes where help opens within a work area and where a dialog moves so that help does not hide
 * it.
 */
#include "help_placement.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

}  // namespace

QRect PlaceHelpInWorkArea(const QRect& workArea, const QSize& wanted) {
  // The wanted width is cut to the area, but never below min(wanted, 320). With an area 200 wide
  // and 900 wanted, max(200, 320) gives 320, wider than the area.
  const int width = std::max(std::min(wanted.width(), workArea.width()), std::min(wanted.width(), kSmallestWidth));
  const int height =
      std::max(std::min(wanted.height(), workArea.height()), std::min(wanted.height(), kSmallestHeight));
  // Right edges line up. When help is wider than the area, std::max pins it to the area's left
  // edge, so it overflows to the right instead.
  return {workArea.x() + std::max(0, workArea.width() - width), workArea.y(), width, height};
}

QRect PlaceDialogClearOfHelp(const QRect& dialog, const QRect& help, const QRect& screen) {
  if (!dialog.intersects(help)) return dialog;
  QRect moved = dialog;
  // Room on the left runs from the screen's left edge to kGap before help. QRect's right() is left
  // + width - 1, hence the -1 here and the +1 below.
  if (help.left() - kGap - screen.left() >= dialog.width()) {
    moved.moveRight(help.left() - kGap - 1);
  } else if (screen.right() - help.right() - kGap >= dialog.width()) {
    moved.moveLeft(help.right() + kGap + 1);
  } else {
    return dialog;
  }
  // The top stays where it was, clamped so the dialog lies on the screen. The max keeps
  // std::clamp's upper bound no lower than its lower one for a dialog taller than the screen.
  moved.moveTop(std::clamp(dialog.top(), screen.top(), std::max(screen.top(), screen.bottom() - dialog.height() + 1)));
  return moved;
}
