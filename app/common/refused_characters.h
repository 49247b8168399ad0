#pragma once

#include <QString>

class Prompter;
class TextBox;

// The characters of `text` that the scoring library cannot hold (outside
// Latin-1), each once, in the order they come.
QString CharactersOutsideLatin1(const QString& text);

// The characters, each with its code point: "Ł (U+0141) and ż (U+017C)".
QString NamedCharacters(const QString& characters);

// The message shown when a box leaves out characters that the scoring library
// cannot hold (outside Latin-1): each named with its code point.
QString RefusedCharactersMessage(const QString& characters);

// Makes `box` accept only Latin-1 text and tell the user through `prompter`
// whenever it leaves some characters out. The prompter must outlive the box.
void AcceptOnlyLibraryText(TextBox* box, Prompter& prompter);
