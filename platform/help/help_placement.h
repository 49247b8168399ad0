#pragma once

#include <QRect>

// Where a help window opened from a dialog goes, and where the dialog then
// stands, as frame rectangles in screen coordinates.
struct HelpPlacement {
  QRect dialog;
  QRect help;
};

// Puts a help window of about `wanted` size beside `dialog` on `screen`, so
// that it hides none of the dialog: on the side with more room when the room
// there takes a readable help window; otherwise the dialog moves to the
// screen's right edge and help takes the room at its left. On a screen too
// small for both, help keeps its smallest width and covers only the left part
// of the dialog, whose buttons stand at the right.
HelpPlacement PlaceHelpBeside(const QRect& dialog, const QSize& wanted, const QRect& screen);

// Where a help window of about `wanted` size opens beside no dialog: at the
// top right of the program's work area (the part of its main window under
// the menu and toolbar and beside the command panel), so that none of those
// is hidden; as large as wanted and as the area allows, but never narrower or
// lower than a readable help window, which may then reach beyond the area.
QRect PlaceHelpInWorkArea(const QRect& workArea, const QSize& wanted);
