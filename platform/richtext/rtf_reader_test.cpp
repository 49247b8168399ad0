/*
 * Checks ReadRtf through a helper that wraps each RTF body in a fixed header with a font table and
 * a colour table. Each feature is one case in a table, compared either as plain text or as the
 * paragraph-and-run description from DescribeDocument, and SCOPED_TRACE names the failing case.
 * Separate tests cover a font table without inner groups, the default tab width, refusal of
 * non-RTF input and a byte order mark before the header.
 */
#include "rtf_reader.h"

#include <QTextDocument>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "testing/document_probe.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A header with a font table (Times New Roman, Arial) and a colour table (red, blue).
QString Rtf(const QString& body) {
  // \deff0 makes Times New Roman the font of text with no \f. The colour table opens with an empty
  // entry, so \cf1 is red, \cf2 is blue and \cf0 is automatic. The body goes between the header
  // and the one closing brace.
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}" +
         body + "}";
}

// Reads the RTF into a fresh document and gives its text with both paragraph and line breaks as
// "\n", so "a\line b\par c" and "a\nb\nc" compare equal.
QString PlainTextOf(const QString& rtf) {
  QTextDocument document;
  ReadRtfText(rtf, document);
  // The raw text, so that a no-break space is seen as one; breaks as "\n".
  return document.toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

struct TextCase {
  const char* feature;
  QString body;
  QString text;
};

TEST(RtfReader, ReadsTheTextOfEachFeature) {
  const TextCase cases[] = {
      {"escapes", R"(a\\b\{c\}d)", "a\\b{c}d"},
      {"code page 1252", R"(caf\'e9 \'80 \'93q\'94 \'85)", u"caf\u00e9 \u20ac \u201cq\u201d \u2026"_qs},
      {"8-bit bytes without escape", u"caf\u00e9"_qs, u"caf\u00e9"_qs},
      {"unicode with one fallback", R"(x\u8212?y)", u"x\u2014y"_qs},
      {"unicode with two fallbacks", R"(\uc2\u8364??z)", u"\u20acz"_qs},
      {"unicode without fallback", R"(\uc0\u8212 y)", u"\u2014y"_qs},
      {"fallback as hex escape", R"(\u233\'e9x)", u"\u00e9x"_qs},
      {"negative unicode", R"(\u-3?)", u"\ufffd"_qs},
      {"surrogate pair", R"(\u-10179?\u-8704?)", u"\U0001F600"_qs},
      {"\\uc is scoped by groups", R"({\uc2 a}\u8212?b)", u"a\u2014b"_qs},
      {"special characters",
       R"(\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~\-\_)",
       u"\u2014\u2013\u2022\u2018\u2019\u201c\u201d\u00a0\u00ad\u2011"_qs},
      {"tab, line and paragraph", R"(a\tab b\line c\par d)", "a\tb\nc\nd"},
      {"backslash before a line end is a paragraph", "a\\\nb", "a\nb"},
      {"raw line ends carry nothing", "a\r\nb\nc", "abc"},
      {"raw tab is a tab", "a\tb", "a\tb"},
      {"final paragraph mark leaves an empty paragraph", R"(a\par)", "a\n"},
      {"starred destinations are skipped", R"({\*\generator Writer 1.0;}{\*\unknown {deep {deeper}} x}shown)",
       "shown"},
      {"document information is skipped", R"({\info{\title T}{\author A}}shown)", "shown"},
      {"style sheet is skipped", R"({\stylesheet{\s0 Normal;}{\s1 Heading;}}shown)", "shown"},
      {"pictures are skipped, binary data too", R"(a{\pict\pngblip 89504e47{}\bin3 }{x}bc)", "abc"},
      {"headers, footers and footnotes are skipped", R"({\header H}{\footer F}a{\footnote N}b)", "ab"},
      {"field results are shown, instructions not", R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}})",
       "link"},
      {"hidden text is dropped", R"(a{\v hidden}b\v c\v0 d)", "abd"},
      {"table cells become tabs, rows paragraphs", R"(\trowd a\cell b\cell\row c)", "a\tb\t\nc"},
      {"unknown control words are ignored", R"(\foo a\bar12 b\baz-3 c)", "abc"},
      {"text after the closing brace is dropped", "x}trailing", "x"},
  };
  // Every case runs even after a failure, because EXPECT is used rather than ASSERT.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.feature);
    EXPECT_EQ(PlainTextOf(Rtf(c.body)), c.text);
  }
}

struct FormatCase {
  const char* feature;
  QString body;
  QString description;
};

TEST(RtfReader, ReadsCharacterAndParagraphProperties) {
  // The description of a paragraph with default properties. Each run follows on its own indented
  // line with its quoted text, font, size in points and any b, i, u and colour marks.
  const QString plain = "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=";
  // Tab kinds apply to the next \tx, and stops are listed sorted by position whatever their order
  // in the RTF. \sl360\slmult1 is 150% because 240 is single spacing, \sl-300 is exactly 300 and
  // \sl300 without \slmult1 is at least 300. With \li720, the stop at 360 lies left of the indent
  // and is dropped.
  const FormatCase cases[] = {
      {"defaults", "a", plain + "\n  \"a\" Times New Roman 12"},
      {"bold, italic, underline and their ends", R"(\b b\b0 \i i\i0 \ul u\ulnone n\ul x\ul0 y)",
       plain +
           "\n  \"b\" Times New Roman 12 b\n  \"i\" Times New Roman 12 i\n  \"u\" Times New Roman 12 u"
           "\n  \"n\" Times New Roman 12\n  \"x\" Times New Roman 12 u\n  \"y\" Times New Roman 12"},
      {"font, size and colour", R"(\f1\fs20\cf2 blue\cf1 red\cf0 auto)",
       plain + "\n  \"blue\" Arial 10 #0000ff\n  \"red\" Arial 10 #ff0000\n  \"auto\" Arial 10"},
      {"half-point sizes", R"(\fs21 a)", plain + "\n  \"a\" Times New Roman 10.5"},
      {"plain resets character properties", R"(\f1\b\i\cf1 a\plain b)",
       plain + "\n  \"a\" Arial 12 b i #ff0000\n  \"b\" Times New Roman 12"},
      {"groups restore character properties", R"({\b a}b)",
       plain + "\n  \"a\" Times New Roman 12 b\n  \"b\" Times New Roman 12"},
      {"alignment, indents, spacing and tab stops",
       R"(\pard\qc\li720\ri360\fi-360\sb120\sa240\sl360\slmult1\tqr\tx4320\tqc\tx2880\tx1440\tqdec\tx5000 a)",
       "P center li=720 ri=360 fi=-360 sb=120 sa=240 sl=150% tabs=L1440,C2880,R4320,D5000"
       "\n  \"a\" Times New Roman 12"},
      {"tab stops count from the page margin; those left of the indent do not apply",
       R"(\li720\tx360\tx1440 a)",
       "P left li=720 ri=0 fi=0 sb=0 sa=0 sl=single tabs=L1440\n  \"a\" Times New Roman 12"},
      {"right and justified alignment", R"(\qr a\par\qj b)",
       "P right li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"a\" Times New Roman 12"
       "\nP justify li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"b\" Times New Roman 12"},
      {"exact and minimum line spacing", R"(\sl-300\slmult0 a\par\pard\sl300 b)",
       "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=exactly 300 tabs=\n  \"a\" Times New Roman 12"
       "\nP left li=0 ri=0 fi=0 sb=0 sa=0 sl=at least 300 tabs=\n  \"b\" Times New Roman 12"},
      {"paragraph properties hold until \\pard", R"(\qc\li720 a\par b\par\pard c)",
       "P center li=720 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"a\" Times New Roman 12"
       "\nP center li=720 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"b\" Times New Roman 12"
       "\n" + plain + "\n  \"c\" Times New Roman 12"},
      {"a paragraph takes the properties in force at its mark", R"(a\qc\par)",
       "P center li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"a\" Times New Roman 12\n"
       "P center li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs="},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.feature);
    QTextDocument document;
    ReadRtfText(Rtf(c.body), document);
    EXPECT_EQ(DescribeDocument(document).toStdString(), c.description.toStdString());
  }
}

// \deff1 picks the second font. Its name must come out as "Courier New" alone, because the \panose
// and \falt groups inside the entry are skipped.
TEST(RtfReader, FontTableWithoutInnerGroupsAndWithAlternativeNames) {
  QTextDocument document;
  ReadRtfText(R"({\rtf1\deff1{\fonttbl\f0\fswiss Helvetica;\f1\fnil{\*\panose 02020603}Courier New{\*\falt Courier};}x})",
              document);
  EXPECT_EQ(DescribeDocument(document).toStdString(),
            "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"x\" Courier New 12");
}

// \deftab1440 is expected to come out as a default tab distance of 96 document units.
TEST(RtfReader, DefaultTabWidthComesFromTheHeader) {
  QTextDocument document;
  ReadRtfText(R"({\rtf1\deftab1440 x})", document);
  EXPECT_NEAR(document.defaultTextOption().tabStopDistance(), 96.0, 0.01);
}

TEST(RtfReader, RefusesTextThatIsNotRtfAndKeepsTheDocument) {
  QTextDocument document;
  document.setPlainText("kept");
  // Each input fails to begin with "{\rtf": empty, blank, plain words, a misspelled word, and the
  // right text placed later in the input.
  for (const char* input : {"", "   ", "plain words", "{\\rtx1 a}", "rtf1 {\\rtf1"}) {
    SCOPED_TRACE(input);
    QString error;
    EXPECT_FALSE(ReadRtf(QByteArray(input), document, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(document.toPlainText(), "kept");
  }
}

TEST(RtfReader, AcceptsLeadingBlanksAndByteOrderMark) {
  // The three bytes before the blanks are the UTF-8 byte order mark. Both the mark and the blanks
  // must be passed over before "{\rtf" is looked for.
  EXPECT_EQ(PlainTextOf("\xEF\xBB\xBF \r\n{\\rtf1 ok}"), "ok");
}

}  // namespace
