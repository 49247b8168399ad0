#pragma once

#include <QString>

class Prompter;
class TextBox;

// The message shown when a box refuses text with characters that the scoring
// library cannot hold (outside Latin-1).
QString RefusedCharactersMessage(const QString& characters);

// Makes `box` accept only Latin-1 text and tell the user through `prompter`
// whenever it refuses some. The prompter must outlive the box.
void AcceptOnlyLibraryText(TextBox* box, Prompter& prompter);
