// Runs of empty lines in a report are cut to one, whatever made them.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "empty_lines.h"
#include "qt_test_app.h"

namespace {

// A run of empty lines keeps its first line: "one\n \n\t\n  \ntwo" keeps " ", and "\n\n\none"
// keeps one leading empty line. An empty document has a single block with no successor and stays
// empty.
TEST(EmptyLines, ARunOfEmptyLinesIsCutToOne) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"one\n\ntwo", "one\n\ntwo"},
      {"one\n\n\n\ntwo\n\n\nthree", "one\n\ntwo\n\nthree"},
      {"one\n \n\t\n  \ntwo", "one\n \ntwo"},  // blanks only read as empty
      {"\n\n\none", "\none"},
      {"one\n\n\n", "one\n"},
      {"one\ntwo\nthree", "one\ntwo\nthree"},
      {"", ""},
  };
  for (const auto& c : cases) {
    QTextDocument document;
    document.setPlainText(QString::fromUtf8(c.text));
    CollapseEmptyLines(document);
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8(c.expected)) << c.text;
  }
}

// The trailing tab and blank are cut from the bold "Summary", and the bold format remains. A
// blank-only line becomes empty, and the last line loses its trailing blank.
TEST(EmptyLines, NoLineEndsInABlank) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("Summary \t"), bold);
  cursor.insertText(QStringLiteral("\nDate of review: 03/07/2024 \n  \nA sentence. Another. "), QTextCharFormat());
  TrimLineEnds(document);
  EXPECT_EQ(document.toPlainText(), "Summary\nDate of review: 03/07/2024\n\nA sentence. Another.");
  EXPECT_EQ(document.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// Three empty lines merge into the first one. The heading stays bold, and "Text" keeps its plain
// format.
TEST(EmptyLines, TheFormatsOfTheLinesAroundStay) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("Heading"), bold);
  cursor.insertText(QStringLiteral("\n\n\n\n"), QTextCharFormat());
  cursor.insertText(QStringLiteral("Text"));
  CollapseEmptyLines(document);
  ASSERT_EQ(document.toPlainText(), "Heading\n\nText");
  EXPECT_EQ(document.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
  EXPECT_NE(document.lastBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

}  // namespace
