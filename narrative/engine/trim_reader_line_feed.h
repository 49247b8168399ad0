#pragma once

class QTextDocument;

// Removes one line feed from the end of a paragraph read from the database:
// the first line feed among its last two characters. A text shorter than two
// characters is searched whole. True when one was removed.
bool TrimReaderLineFeed(QTextDocument& reader);
