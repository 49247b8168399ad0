#pragma once

#include <QByteArray>

#include <vector>

#include "paragraph_markup.h"

// The body font of every stored paragraph: the report's own font, so that a
// paragraph looks the same wherever it is appended.
inline constexpr char kParagraphFontFamily[] = "Times New Roman";
inline constexpr int kParagraphFontPoints = 12;

// An entry's paragraphs as the RTF stored in "Doc Text": one paragraph each,
// in the body font, the text ending in one paragraph mark. The last
// paragraph, when it has text, ends in one blank, so that an entry the engine
// joins to the next one (it drops that mark) stays a sentence apart from it.
// Needs a QGuiApplication.
QByteArray EntryRtf(const std::vector<MarkupParagraph>& paragraphs);

// The same entry's text as it stands in a report once the engine has dropped
// that last mark: paragraphs joined by "\n", the trailing blank included.
QString EntryText(const std::vector<MarkupParagraph>& paragraphs);
