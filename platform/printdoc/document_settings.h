#pragma once

// The settings a document keeps between calls, with the values a new document
// starts with.

#include <QString>

#include "codes.h"
#include "fonts.h"
#include "page.h"
#include "rgb.h"

namespace printdoc {

struct ParagraphFormat {
  int alignment = kAlignLeft;  // code, see codes.h
  int lineSpacing = 100;       // percent of the font's line height: 100 single, 150
  double spaceBefore = 0;      // twips above a paragraph or inside a table row's top
  double spaceAfter = 0;       // twips below a paragraph or inside a table row's bottom
  double leftIndent = 0;
  double rightIndent = 0;
  double firstLineIndent = 0;  // added to the left indent on a paragraph's first line
};

struct Margins {
  double left = 1440;
  double right = 1440;
  double top = 1440;
  double bottom = 1440;  // may be negative: text may then run below the page's foot
};

struct DocumentSettings {
  FontSpec font;
  Rgb textColor = kBlack;
  ParagraphFormat paragraph;
  Margins margins;
  PenSpec pen;
  BrushSpec brush;
  int tableBorder = kBorderNone;
  bool previewOn = true;
  // Shown while printing; "%d" stands for the page being printed.
  QString progressCaption = QStringLiteral("Printing page %d");
};

}  // namespace printdoc
