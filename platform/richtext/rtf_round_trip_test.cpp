/*
 * Checks that reading and writing RTF agree. Each snippet is read, written, read again and written
 * again, and the second document must match the first in raw text and in description, and the two
 * writes must match byte for byte. Other tests check that written RTF is 7-bit with the code page
 * named, and that any character range written alone reads back as exactly that text with its
 * formats.
 */
#include <QTextDocument>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "rtf_reader.h"
#include "rtf_writer.h"
#include "testing/document_probe.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A header with three fonts (Times New Roman, Arial, Courier New) and two colours (red, green).
QString RoundTripRtf(const QString& body) {
  // The colour table starts with the automatic entry, so \cf1 is red and \cf2 is green (0, 128,
  // 0).
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}{\\f2 Courier New;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}" +
         body + "}";
}

struct Snippet {
  const char* feature;
  QString body;
};

// One snippet a feature; each must survive RTF -> document -> RTF -> document.
const Snippet kSnippets[] = {
    {"plain text", "Hello world"},
    {"escapes", R"(back\\slash \{braces\})"},
    {"code page 1252", R"(caf\'e9 \'80 \'93quoted\'94 \'96 \'a9)"},
    {"characters outside code page 1252", R"(\u269?\u8364?\u937?\u-10179?\u-8704? end)"},
    {"special characters", R"(\emdash\endash\bullet\~\-\_)"},
    {"bold, italic, underline", R"(\b bold\b0 \i italic\i0 \ul under\ulnone  \b\i\ul all)"},
    {"fonts and sizes", R"(\f1\fs20 arial ten\f2\fs36 courier eighteen\f0\fs21 times ten and a half)"},
    {"colours", R"(\cf1 red\cf2 green\cf0 automatic)"},
    {"paragraphs", R"(one\par two\par\par four)"},
    {"empty paragraphs keep their size", R"(\fs40\par\fs16\par x)"},
    {"line breaks and tabs", R"(a\line b\tab c\tab\tab d)"},
    {"alignment", R"(\pard\qc centre\par\pard\qr right\par\pard\qj justified\par\pard left)"},
    {"indents", R"(\pard\li1440\ri720\fi-360 hanging\par\pard\fi720 first line)"},
    {"space before and after", R"(\pard\sb240\sa120 spaced)"},
    {"line spacing", R"(\pard\sl360\slmult1 one and a half\par\pard\sl-280\slmult0 exact\par\pard\sl300 minimum)"},
    {"tab stops with kinds",
     R"(\pard\tx720\tqc\tx2880\tqr\tx5760\tqdec\tx7200 a\tab b\tab c\tab d\tab 1.5)"},
    {"tab stops with an indent", R"(\pard\li720\tx1440\tqr\tx4320 a\tab b)"},
    {"final paragraph mark", R"(\qc last\par)"},
};

// The third comparison catches drift that a single round trip would hide, such as a property
// rounded differently on each pass.
TEST(RtfRoundTrip, EachFeatureSurvivesWritingAndReading) {
  for (const Snippet& snippet : kSnippets) {
    SCOPED_TRACE(snippet.feature);
    QTextDocument first;
    ReadRtfText(RoundTripRtf(snippet.body), first);
    const QByteArray written = WriteRtf(first);
    QTextDocument second;
    ASSERT_TRUE(ReadRtf(written, second)) << written.toStdString();
    EXPECT_EQ(second.toRawText(), first.toRawText());
    EXPECT_EQ(DescribeDocument(second).toStdString(), DescribeDocument(first).toStdString())
        << written.toStdString();
    // Writing what was read back gives the same bytes: nothing drifts.
    EXPECT_EQ(WriteRtf(second).toStdString(), written.toStdString());
  }
}

TEST(RtfRoundTrip, WrittenRtfIsSevenBitAndNamesItsCodePage) {
  QTextDocument document;
  // The text mixes ASCII, characters with a code page 1252 byte (é, €), a BMP character without
  // one (Ω) and a character outside the BMP, plus braces and a backslash that need escaping.
  document.setPlainText(u"caf\u00e9 \u20ac \u03a9 \U0001F600 {x} \\"_s);
  const QByteArray rtf = WriteRtf(document);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  for (const char byte : rtf) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("caf\\'e9 \\'80 \\u937? \\u-10179?\\u-8704? \\{x\\} \\\\")) << rtf.toStdString();
}

TEST(RtfRoundTrip, AnyPartOfADocumentReadsBackAsThatPartsText) {
  QTextDocument document;
  ReadRtfText(RoundTripRtf(R"(\b Bold\b0  start\par\qc mid\tab dle\line x\par\par \cf1 end)"), document);
  const QString text = document.toRawText();
  // Every pair with start ≤ end is tried, including empty ranges and ranges that end on a
  // paragraph or line break, so the number of documents written grows with the square of the text
  // length.
  for (int start = 0; start <= text.size(); ++start) {
    for (int end = start; end <= text.size(); ++end) {
      QTextDocument part;
      ASSERT_TRUE(ReadRtf(WriteRtf(document, start, end), part));
      ASSERT_EQ(part.toRawText(), text.mid(start, end - start)) << start << ".." << end;
    }
  }
}

TEST(RtfRoundTrip, PartKeepsTheFormatsOfItsText) {
  QTextDocument document;
  ReadRtfText(RoundTripRtf(R"(\pard\qc plain \b bold\b0  tail\par\pard next)"), document);
  QTextDocument part;
  // "plain " takes positions 0 to 5, so 6..10 covers exactly "bold", end excluded. The part must
  // keep both the centred paragraph and the bold run.
  ASSERT_TRUE(ReadRtf(WriteRtf(document, 6, 10), part));  // "bold"
  EXPECT_EQ(DescribeDocument(part).toStdString(),
            "P center li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"bold\" Times New Roman 12 b");
}

}  // namespace
