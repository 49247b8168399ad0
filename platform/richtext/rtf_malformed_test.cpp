/*
 * Checks that ReadRtf accepts malformed RTF and gives a chosen text for it, and that random or
 * mutated input is either refused or read in a way that survives a round trip. The table test
 * passes each fixed case to ReadRtf and compares the plain text. The two generated tests build
 * their inputs from fixed seeds and hand each one to ExpectReadAndWrittenBackAlike. That helper
 * writes the read document with WriteRtf, reads the result again, and compares the raw text and
 * the DescribeDocument output of both documents.
 */
#include <QTextDocument>
#include <gtest/gtest.h>
#include <random>

#include "qt_test_app.h"
#include "rtf_reader.h"
#include "rtf_writer.h"
#include "testing/document_probe.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One fixed input, the label shown by SCOPED_TRACE when it fails, and the plain text the reader
// must produce from it.
struct MalformedCase {
  const char* fault;
  QByteArray rtf;
  QString text;  // the best document's text
};

// Every case must be accepted, with no error text, and give exactly its expected text. For
// example, in "unicode out of range" the parameter saturates above 0xFFFF, so no character is
// added, the fallback skip of 1 drops "x" (the lexer has already taken the space), and "y"
// remains.
TEST(RtfMalformed, EachFaultGivesTheBestDocument) {
  // 200000 nested groups go far past the reader's group depth limit, so inner groups share state
  // instead of each pushing a copy of it.
  const QByteArray deep = "{\\rtf1 " + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + "}";
  const MalformedCase cases[] = {
      {"truncated file", "{\\rtf1\\ansi {\\b bold} and more", "bold and more"},
      {"truncated inside a destination", "{\\rtf1 text{\\fonttbl{\\f0 Ari", "text"},
      {"truncated inside an escape", "{\\rtf1 ab\\'e", "abe"},
      {"truncated control word", "{\\rtf1 ab\\pa", "ab"},
      {"lone backslash at the end", "{\\rtf1 ab\\", "ab"},
      {"extra closing braces", "{\\rtf1 a}}}} b", "a"},
      {"missing closing braces", "{\\rtf1 {{{a", "a"},
      {"very deep nesting", deep, "deep"},
      {"unknown control words", "{\\rtf1 \\qqq a\\zz-12 b\\x99999999999999 c}", "abc"},
      {"broken hex escape", "{\\rtf1 a\\'zzb}", "azzb"},
      {"binary longer than the file", "{\\rtf1 a\\bin999999 bcd}", "a"},
      {"negative binary length", "{\\rtf1 a\\bin-5 b}", "ab"},
      {"huge numbers", "{\\rtf1 \\fs99999999999\\li-99999999999\\tx99999999999 a}", "a"},
      {"unicode out of range", "{\\rtf1 \\u99999999999 xy}", "y"},
      {"lone surrogate", "{\\rtf1 \\u-10179?x}", u"\ufffdx"_s},
      {"huge fallback count", "{\\rtf1 \\uc1000\\u65 abc}", "A"},
      {"control bytes and NULs", QByteArray("{\\rtf1 a\0b\x01\x7f" "c}", 14), "abc"},
      {"undefined code page bytes", "{\\rtf1 a\\'81\\'8d\\'90b}", "ab"},
      {"Qt's frame marks as unicode", "{\\rtf1 a\\u-560?\\u-559?\\u-4?b}", "ab"},
      {"colour and font indexes beyond the tables", "{\\rtf1{\\colortbl;\\red1;}\\cf99\\f42 x}", "x"},
      {"colour table without values", "{\\rtf1{\\colortbl;;;}\\cf2 x}", "x"},
      {"paragraph mark in the font table", "{\\rtf1{\\fonttbl\\par{\\f0 A\\par rial;}}x}", "x"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.fault);
    QTextDocument document;
    QString error;
    // ASSERT rather than EXPECT, so a refused case ends the test before its text is compared.
    ASSERT_TRUE(ReadRtf(c.rtf, document, &error)) << error.toStdString();
    EXPECT_EQ(document.toPlainText(), c.text);
  }
}

// Reads input that may be refused; when it is read, writing the document and
// reading that again must give the same document.
void ExpectReadAndWrittenBackAlike(const QByteArray& input) {
  // Refusal is allowed here; only an input that was read has to round-trip.
  QTextDocument document;
  if (!ReadRtf(input, document)) return;
  const QByteArray written = WriteRtf(document);
  QTextDocument again;
  ASSERT_TRUE(ReadRtf(written, again)) << written.toStdString();
  // Raw text keeps characters that toPlainText would change, so the two documents must agree
  // character for character.
  ASSERT_EQ(again.toRawText(), document.toRawText()) << input.toStdString();
  ASSERT_EQ(DescribeDocument(again), DescribeDocument(document)) << input.toStdString();
}

// Random bytes after a valid header must never make the reader fail a round trip.
TEST(RtfMalformed, RandomBytesAreReadOrRefused) {
  // Bytes drawn mostly from RTF's own syntax, so that many inputs get far.
  const QByteArray alphabet = "{}\\\\\\'*;- 0123456789abfiloqrstuvxparline\x80\xe9\xff\r\n\t";
  // A fixed seed makes each run draw the same 400 inputs, so any failure can be reproduced.
  std::mt19937 random(20240611);
  for (int round = 0; round < 400; ++round) {
    QByteArray input = "{\\rtf1 ";
    const int length = std::uniform_int_distribution<int>(0, 400)(random);
    for (int i = 0; i < length; ++i) {
      input += alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(random)];
    }
    ExpectReadAndWrittenBackAlike(input);
    // Stops at the first fatal failure instead of reporting the same fault for every remaining
    // round.
    if (HasFatalFailure()) return;
  }
}

TEST(RtfMalformed, MutatedDocumentsAreReadOrRefused) {
  const QByteArray valid =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1 Arial;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator x;}{\\info{\\title t}}"
      "\\pard\\qc\\li720\\fi-360\\sb120\\sl360\\slmult1\\tqr\\tx4320 {\\b Title}\\tab 1\\par"
      "\\pard\\plain\\f1\\fs20\\cf1 caf\\'e9 \\u8212? {\\i it}\\line next{\\pict\\bin4 {}}\\\\}\\par}";
  // Syntax fragments that, once inserted, most often unbalance groups or split escapes.
  const QByteArray pieces[] = {"{", "}", "\\", "\\'", "\\u", "\\bin", "\\*", "\\par", "\\uc5", ";", "\x9d", "0"};
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    QByteArray input = valid;
    const int edits = std::uniform_int_distribution<int>(1, 6)(random);
    // Stops editing once removals have emptied the input, since no valid position would remain to
    // draw.
    for (int e = 0; e < edits && !input.isEmpty(); ++e) {
      const int at = std::uniform_int_distribution<int>(0, int(input.size()) - 1)(random);
      // The four edits are: overwrite one byte, delete up to 20 bytes, duplicate up to 30
      // following bytes in place, or insert one piece. mid() returns fewer bytes near the end of
      // the input.
      switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0: input[at] = char(std::uniform_int_distribution<int>(0, 255)(random)); break;
        case 1: input.remove(at, std::uniform_int_distribution<int>(1, 20)(random)); break;
        case 2: input.insert(at, input.mid(at, std::uniform_int_distribution<int>(1, 30)(random))); break;
        default: input.insert(at, pieces[std::uniform_int_distribution<int>(0, 11)(random)]); break;
      }
    }
    ExpectReadAndWrittenBackAlike(input);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
