#pragma once

class QTextCursor;
class QTextDocument;

// Inserts the whole of `source` at the cursor, replacing its selection, with
// the source's character and paragraph formats. The first source paragraph
// joins the paragraph at the cursor; it brings its own paragraph format only
// when that paragraph is empty (as at the end of a document after a break).
// Afterwards the cursor stands after the inserted text.
void InsertDocument(QTextCursor& cursor, const QTextDocument& source);
