// The token replacer on a real editor, and the values as the report shows them.

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "detokenize.h"
#include "plain_token_target.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"

namespace {

QTextCharFormat FormatAt(const RichTextEditor& editor, int position) {
  QTextCursor cursor(editor.document());
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

// Numbers lose trailing zeros and the zero before the decimal point (0.05 reads ".05", -0.5 reads
// "-.5"), and a whole double reads like an integer (104.0 gives "104"). Booleans read "True" and
// "False". Strings lose blanks at both ends, and CR LF or a lone CR becomes LF, so "a\r\nb\rc"
// reads "a\nb\nc".
TEST(TokenValue, ValuesReadAsTheReportWritesThem) {
  struct Case {
    TokenValue value;
    const char* text;
  };
  const Case cases[] = {
      {15.5, "15.5"},       {0.05, ".05"},   {-0.5, "-.5"},       {104.0, "104"},
      {104, "104"},         {0, "0"},        {true, "True"},      {false, "False"},
      {"  Low Average  ", "Low Average"},    {"a\r\nb\rc", "a\nb\nc"}, {"", ""},
  };
  // The case's text is streamed after a failure so the message names the failing case.
  for (const Case& c : cases) EXPECT_EQ(c.value.text(), QString::fromUtf8(c.text)) << c.text;
}

// Every case runs on the rich editor and on PlainTokenTarget, which must agree. Because the search
// resumes after each inserted value, a value equal to the token ("@FNAME") is not replaced again
// and cannot loop. An empty value still lets the next adjacent occurrence be found: "x@MI@MIy"
// gives "xy". Matching is case-sensitive, so "@fsiq" stays.
TEST(Detokenize, ReplacesEveryOccurrenceOnceAndResumesAfterTheValue) {
  struct Case {
    const char* text;
    const char* token;
    TokenValue value;
    const char* expected;
  };
  const Case cases[] = {
      {"@FNAME @FNAME", "@FNAME", "Jo", "Jo Jo"},
      {"Dear @FNAME!", "@FNAME", "@FNAME", "Dear @FNAME!"},  // a name typed as the token
      {"x@MI@MIy", "@MI", "", "xy"},
      {"@MI@MI", "@MI", "", ""},
      {"@FSIQ and @fsiq", "@FSIQ", 15.5, "15.5 and @fsiq"},  // case-sensitive
      {"rate .@P.", "@P", 0.05, "rate ..05."},
      {"@V", "@V", true, "True"},
      {"[@RANGE]", "@RANGE", "  Low Average ", "[Low Average]"},
      {"no token here", "@X", "y", "no token here"},
  };
  for (const Case& c : cases) {
    RichTextEditor editor;
    editor.setPlainText(QString::fromUtf8(c.text));
    Detokenize(editor, QString::fromUtf8(c.token), c.value);
    EXPECT_EQ(editor.plainText(), QString::fromUtf8(c.expected)) << c.text;
    // The insertion point ends at the end of the text even when nothing was replaced, as in "no
    // token here".
    EXPECT_EQ(editor.selectionStart(), editor.plainText().size()) << "the insertion point ends at the end";

    // The same input and token on the plain-string target must give the same text as the editor.
    PlainTokenTarget plain(QString::fromUtf8(c.text));
    plain.detokenize(QString::fromUtf8(c.token), c.value);
    EXPECT_EQ(plain.text(), QString::fromUtf8(c.expected)) << "plain: " << c.text;
  }
}

// "@A and @B" becomes "@B typed by the user and @B", and then only the text's own "@B" turns into
// "b". The value is 20 characters long, so position 0 is inside it and position 20, the blank
// after "user", belongs to the text.
TEST(Detokenize, AValueIsNeverSearchedAgainByALaterReplacement) {
  RichTextEditor editor;
  editor.setPlainText("@A and @B");
  Detokenize(editor, "@A", "@B typed by the user");
  Detokenize(editor, "@B", "b");
  EXPECT_EQ(editor.plainText(), "@B typed by the user and b");
  EXPECT_TRUE(IsInsertedValue(editor, 0));
  EXPECT_FALSE(IsInsertedValue(editor, 20));

  // A token that would begin inside a value and end outside it is not one either.
  RichTextEditor other;
  other.setPlainText("@XNAME");
  Detokenize(other, "@X", "@FN");
  Detokenize(other, "@FNAME", "wrong");
  EXPECT_EQ(other.plainText(), "@FNNAME");
}

// Steps run in order on one text, and each sees what the earlier ones left. "@@@@@" with "@@"
// replaces positions 0-1, resumes at 2-3 and leaves the last "@": "xx@". An emptied "@MI" joins
// "@F" and "NAME" into "@FNAME" for the next token. In "@M@MII" the joined "@MI" starts before the
// resume point and is left. "@@Y" would reach into the value "@", but "@Y" starts right after it.
// "@him" takes the start of "@himself", and "@himself" is then gone.
TEST(Detokenize, EachReplacementSearchesTheTextAsTheEarlierOnesLeftIt) {
  struct Step {
    const char* token;
    const char* value;
  };
  struct Case {
    const char* name;
    const char* text;
    std::vector<Step> steps;
    const char* expected;
  };
  const Case cases[] = {
      {"occurrences do not overlap, left to right", "@@@@@", {{"@@", "x"}}, "xx@"},
      {"a token formed where an emptied value was is found by a later token", "@F@MINAME",
       {{"@MI", ""}, {"@FNAME", "Jo"}}, "Jo"},
      {"but not by the same token", "@M@MII", {{"@MI", ""}}, "@MI"},
      {"a token right after a value is found, one reaching into it is not", "@X@Y",
       {{"@X", "@"}, {"@@Y", "no"}, {"@Y", "b"}}, "@b"},
      {"a value's line breaks are never searched again, the text's are", "@X\nc",
       {{"@X", "1\n2"}, {"\n", "|"}}, "1\n2|c"},
      {"a shorter token first takes the start of a longer one", "@himself, @him",
       {{"@him", "her"}, {"@himself", "wrong"}}, "herself, her"},
  };
  // Each step is applied to both targets in lockstep, so they are compared after the same
  // sequence.
  for (const Case& c : cases) {
    RichTextEditor editor;
    editor.setPlainText(QString::fromUtf8(c.text));
    PlainTokenTarget plain(QString::fromUtf8(c.text));
    for (const Step& step : c.steps) {
      Detokenize(editor, QString::fromUtf8(step.token), step.value);
      plain.detokenize(QString::fromUtf8(step.token), step.value);
    }
    EXPECT_EQ(editor.plainText(), QString::fromUtf8(c.expected)) << c.name;
    EXPECT_EQ(plain.text(), QString::fromUtf8(c.expected)) << "plain: " << c.name;
  }
}

// Tokens replaced together are met in the order of the text, each with its
// line, whatever the order of the tokens' list; a value stays unsearched.
TEST(Detokenize, TokensInTextOrderAreAskedForInTheOrderOfTheTextWithTheirLines) {
  const QString text = QStringLiteral("@B then @A, @AB\n@A @X\n\n@B");
  const QStringList tokens = {"@A", "@B", "@AB"};
  const QString expected = QStringLiteral("[1 0 0] then [0 0 1], [2 0 2]\n[0 1 3] @X\n\n[1 3 4]");
  // A factory makes one callback per target, each logging into its own list. Comparing the lists
  // shows that both targets ask in the same order.
  const auto value = [&](QStringList& asked) {
    return [&asked](qsizetype token, qsizetype line) {
      const QString text = QStringLiteral("[%1 %2 %3]").arg(token).arg(line).arg(asked.size());
      asked << text;
      return TokenValue(text);
    };
  };
  QStringList askedOfEditor;
  RichTextEditor editor;
  editor.setPlainText(text);
  EXPECT_EQ(DetokenizeInTextOrder(editor, tokens, value(askedOfEditor)), 5);
  EXPECT_EQ(editor.plainText(), expected);
  QStringList askedOfPlain;
  PlainTokenTarget plain(text);
  plain.detokenizeInTextOrder(tokens, value(askedOfPlain));
  EXPECT_EQ(plain.text(), expected);
  EXPECT_EQ(askedOfEditor, askedOfPlain);

  // A value that holds a token of the list is never searched again.
  RichTextEditor typed;
  typed.setPlainText(QStringLiteral("@A @B"));
  // Token 0 ("@A") gets the value "@B", and only the text's own "@B" becomes "b", giving "@B b".
  DetokenizeInTextOrder(typed, {"@A", "@B"}, [](qsizetype token, qsizetype) { return TokenValue(token == 0 ? "@B" : "b"); });
  EXPECT_EQ(typed.plainText(), "@B b");
}

// Each 20-character unit goes "@FNAME @MI. @LNAME, " -> "@FNAME . @LNAME, " -> "@MI . @LNAME, " ->
// "@MI . Lee, ". Every later "@MI" is an inserted value, so the fourth call counts 0.
TEST(Detokenize, AParagraphOfThousandsOfTokensIsReplacedWhole) {
  const QString text = QStringLiteral("@FNAME @MI. @LNAME, ").repeated(20000);
  const QString expected = QStringLiteral("@MI . Lee, ").repeated(20000);
  RichTextEditor editor;
  editor.setPlainText(text);
  EXPECT_EQ(Detokenize(editor, "@MI", ""), 20000);
  EXPECT_EQ(Detokenize(editor, "@FNAME", "@MI"), 20000);  // a value that holds a token
  EXPECT_EQ(Detokenize(editor, "@LNAME", "Lee"), 20000);
  EXPECT_EQ(Detokenize(editor, "@MI", "again"), 0);
  // EXPECT_TRUE on the comparison keeps a failure from printing both 400,000-character texts.
  EXPECT_TRUE(editor.plainText() == expected);

  PlainTokenTarget plain(text);
  plain.detokenize("@MI", "");
  plain.detokenize("@FNAME", "@MI");
  plain.detokenize("@LNAME", "Lee");
  EXPECT_TRUE(plain.text() == expected);
}

// Font, size, italic and red are set on the selected token (positions 6-11) before it is replaced.
// With trace on, the value keeps the token's format but turns black. Positions 6 and 14 are the
// first and last letters of "Alexandra" (6 + 9 - 1). Position 15, the full stop, was never
// selected, so it is not italic.
TEST(Detokenize, TheValueKeepsTheTokensFontAndIsBlackInTraceMode) {
  RichTextEditor editor;
  editor.setPlainText("Name: @FNAME.");
  editor.setSelectionStart(6);
  editor.setSelectionLength(6);
  editor.setFontName("Arial");
  editor.setFontSize(14);
  editor.setItalic(true);
  editor.setTextColor(QColor(Qt::red));
  Detokenize(editor, "@FNAME", "Alexandra", true);
  ASSERT_EQ(editor.plainText(), "Name: Alexandra.");
  for (int position : {6, 14}) {
    const QTextCharFormat format = FormatAt(editor, position);
    EXPECT_EQ(format.font().family(), "Arial");
    EXPECT_EQ(format.fontPointSize(), 14);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
  }
  EXPECT_FALSE(FormatAt(editor, 15).fontItalic()) << "the full stop after it keeps its own format";

  // Reusing the editor with a new token selected and coloured blue checks the same call without
  // the trace argument.
  editor.setPlainText("@X");
  editor.setSelectionStart(0);
  editor.setSelectionLength(2);
  editor.setTextColor(QColor(Qt::blue));
  Detokenize(editor, "@X", "value");
  EXPECT_EQ(FormatAt(editor, 0).foreground().color(), QColor(Qt::blue)) << "outside trace mode the colour stays";
}

}  // namespace
