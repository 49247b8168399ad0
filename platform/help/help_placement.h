#pragma once

#include <QRect>

// Where a help window of about `wanted` size opens, from the main window or
// from a dialog alike: at the top right of the program's work area (the part
// of its main window under the menu and toolbar and beside the command
// panel), so that none of those is hidden; as large as wanted and as the area
// allows, but never narrower or lower than a readable help window, which may
// then reach beyond the area.
QRect PlaceHelpInWorkArea(const QRect& workArea, const QSize& wanted);

// Where a dialog stands once help has opened at `help` (frame rectangles in
// screen coordinates): where it stood, unless help hides part of it and the
// screen has room for the whole dialog beside help; it then moves there,
// level with where it was. Help itself keeps its size and place.
QRect PlaceDialogClearOfHelp(const QRect& dialog, const QRect& help, const QRect& screen);
