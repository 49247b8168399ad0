#pragma once

#include <QChar>

// Code page 1252, the 8-bit character set of RTF text written with \ansicpg1252.

// The character a byte stands for; QChar() for the five bytes the code page leaves undefined.
QChar Cp1252ToUnicode(unsigned char byte);

// The byte for a character, or -1 when the code page has no byte for it.
int UnicodeToCp1252(char16_t character);
