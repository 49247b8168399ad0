#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

#include "token_value.h"

class RichTextEditor;

// The one token replacer, for every narrative report and the recommendation
// viewer. Replaces every occurrence of the token in the editor's text (exact,
// case-sensitive) by the value. The value takes the format of the token's
// first character and keeps its font name, size and italic; in trace mode it
// is black. The search goes on after each inserted value, and no inserted
// value is searched again by any later replacement, so a value that holds a
// token ("@FNAME" typed as a first name) stays as it is. Afterwards the
// insertion point is at the end. Returns how many were replaced.
int Detokenize(RichTextEditor& editor, const QString& token, const TokenValue& value, bool traceMode = false);

// Replaces every occurrence of the tokens as Detokenize does, taken together
// in the order of the text, each by the value asked for it in that order with
// the token's index and the number of its paragraph (ReplaceInTextOrder).
// Returns how many were replaced.
int DetokenizeInTextOrder(RichTextEditor& editor, const QStringList& tokens,
                          const std::function<TokenValue(qsizetype token, qsizetype line)>& value,
                          bool traceMode = false);

// Where Detokenize would replace the token: its occurrences outside inserted values.
std::vector<qsizetype> TokenOccurrences(RichTextEditor& editor, const QString& token);

// True when the character at the position was put there by Detokenize.
bool IsInsertedValue(const RichTextEditor& editor, int position);
