#pragma once

#include <QByteArray>

// Control words that stand for one character (\emdash, \tab, ...): the
// character, or 0 when the word is not one of them.
char16_t RtfWordCharacter(const QByteArray& word);

// Control symbols that stand for one character (\~, \-, \_): the character, or 0.
char16_t RtfSymbolCharacter(unsigned char symbol);

// Destinations whose content is not part of the document's text (document
// information, style sheets, pictures, headers, field instructions, ...).
bool IsIgnoredRtfDestination(const QByteArray& word);
