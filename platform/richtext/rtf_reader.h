#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads RTF into a QTextDocument, replacing its content.
//
// Understood: the header (\rtf, \ansi, \ansicpg, \deff, \deftab), the font and
// colour tables; character properties \plain \b \i \ul (and its kinds) \ulnone
// \v \f \fs \cf; paragraph properties \pard \ql \qr \qc \qj \li \ri \fi \sb \sa
// \sl \slmult and tab stops \tx with \tqr \tqc \tqdec; \par \line \tab and the
// special-character words; \'hh in code page 1252; \uN with \ucN; the escapes
// \\ \{ \}. Destinations it does not show (\*, pictures, document information,
// style sheets, headers, footnotes, field instructions) are skipped; field
// results are shown. Table cells become tabs and rows paragraphs.
//
// Malformed input is read as far as it makes sense: unknown control words are
// ignored, missing closing braces are supplied, text after the closing brace is
// dropped. Only input that is not RTF at all (it does not begin with "{\rtf")
// is refused: the result is false, `error` says why and the document is left
// as it was. Every paragraph mark becomes a block break, so "A\par" gives the
// two blocks "A" and "".
bool ReadRtf(const QByteArray& rtf, QTextDocument& document, QString* error = nullptr);
