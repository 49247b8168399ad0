// Paragraphs appended from the fixture database into a real editor.

#include <QColor>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "editor_paragraph_sink.h"
#include "fixture_paragraphs.h"
#include "missing_paragraphs.h"
#include "paragraph_store.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"

namespace {

// dir_ is declared before store_, so it is built first and its path is ready when store_ opens the
// database built in it.
class EditorSinkTest : public ::testing::Test {
 protected:
  EditorSinkTest() : store_(ParagraphStore::open(BuildFixtureParagraphDatabase(dir_.path().toStdString()))) {}

  // Every sink built here shares the fixture's editor, store, prompter and missing list. Sinks
  // made in one test therefore write into the same report and collect into the same list.
  EditorParagraphSink sink(ReportModes modes = {}) {
    return EditorParagraphSink(editor_, store_, prompter_, modes, missing_);
  }

  // charFormat reads the character before the cursor, so the cursor is placed one past `position`.
  QTextCharFormat formatAt(int position) const {
    QTextCursor cursor(editor_.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  }

  QTemporaryDir dir_;
  ParagraphStore store_;
  RichTextEditor editor_;
  ScriptedPrompter prompter_;
  MissingParagraphs missing_;
};

// "sum130" is found although the call uses lowercase. Summary keys lose their last line feed, so
// SUM135 continues on the same line; the "\n" comes from insertAfter. REC000 and CR0035 begin with
// RE and CR, so each keeps the line feed that ends it.
TEST_F(EditorSinkTest, AParagraphContinuesTheLastUnlessItsKeyKeepsItsLineFeed) {
  EditorParagraphSink paragraphs = sink();
  paragraphs.selectTable(ParagraphTable::Summary);
  paragraphs.addParagraph("sum130");  // found as stored, whatever the case
  paragraphs.addParagraph("SUM135");
  paragraphs.insertAfter("\n");
  paragraphs.selectTable(ParagraphTable::Recommend);
  paragraphs.addParagraph("rec000");
  paragraphs.selectTable(ParagraphTable::ClinicalReview);
  paragraphs.addParagraph("cr0035");
  EXPECT_EQ(editor_.plainText(), "‹sum130› @WMSS ‹SUM135› \n‹REC000› \n‹CR0035› \n");
  EXPECT_TRUE(prompter_.asked().empty());
}

// As the expected texts show, BLANKBEFORE opens with two line feeds, and the line feeds the report
// already ends with are dropped from them. With 0, 1 or 2 already there, the result is exactly
// two. With 3, at most the entry's two are dropped, so three stay.
TEST_F(EditorSinkTest, AnEntryAskingForABlankLineAddsOnlyTheLineFeedsThatAreMissing) {
  const struct {
    const char* name;
    const char* before;  // inserted after "‹SUM135› "
    const char* expected;
  } cases[] = {
      {"after a paragraph in progress", "", "‹SUM135› \n\n‹BLANKBEFORE› "},
      {"after an ended line", "\n", "‹SUM135› \n\n‹BLANKBEFORE› "},
      {"after a blank line", "\n\n", "‹SUM135› \n\n‹BLANKBEFORE› "},
      {"after two blank lines", "\n\n\n", "‹SUM135› \n\n\n‹BLANKBEFORE› "},
  };
  for (const auto& c : cases) {
    editor_.setPlainText("");
    EditorParagraphSink paragraphs = sink();
    paragraphs.selectTable(ParagraphTable::Summary);
    paragraphs.addParagraph("SUM135");
    if (*c.before) paragraphs.insertAfter(QString::fromUtf8(c.before));
    paragraphs.addParagraph("BLANKBEFORE");
    EXPECT_EQ(editor_.plainText(), QString::fromUtf8(c.expected)) << c.name;
  }

  editor_.setPlainText("");
  // In trace mode the label follows the entry's leading line feeds, so " BLANKBEFORE" comes after
  // "\n\n". A SUM135 that follows directly gets its label on the same line.
  EditorParagraphSink traced = sink({.trace = true});
  traced.selectTable(ParagraphTable::Summary);
  traced.addParagraph("SUM135");
  traced.addBlankLines();
  traced.addParagraph("BLANKBEFORE");
  traced.addParagraph("SUM135");
  traced.addParagraph("BLANKBEFORE");
  EXPECT_EQ(editor_.plainText(),
            " SUM135‹SUM135› \n\n BLANKBEFORE‹BLANKBEFORE›  SUM135‹SUM135› \n\n BLANKBEFORE‹BLANKBEFORE› ")
      << "the label stands where the text begins";
}

// SUM999 is absent, and SUM100 is absent from the Zant table. "sum999" repeats SUM999 in another
// letter case, so the list holds two keys and nothing is shown during the build.
TEST_F(EditorSinkTest, AMissingKeyIsCollectedAndTheReportGoesOn) {
  EditorParagraphSink paragraphs = sink();
  paragraphs.selectTable(ParagraphTable::Summary);
  paragraphs.addParagraph("SUM999");
  paragraphs.selectTable(ParagraphTable::Zant);
  paragraphs.addParagraph("SUM100");  // a key of another table
  paragraphs.selectTable(ParagraphTable::Summary);
  paragraphs.addParagraph("SUM100");
  paragraphs.addParagraph("sum999");  // the same paragraph again
  EXPECT_EQ(editor_.plainText(), "‹SUM100› ");
  EXPECT_TRUE(prompter_.asked().empty()) << "told once, by the build";
  EXPECT_EQ(missing_.keys(), QStringList({"SUM999", "SUM100"}));
}

// The label " SUM100" spans positions 0-6. Position 1 is inside the label, and position 7 is the
// first character of the entry's own text.
TEST_F(EditorSinkTest, TraceModeShowsEachKeyInRedArialBeforeItsParagraph) {
  EditorParagraphSink paragraphs = sink({.trace = true});
  paragraphs.selectTable(ParagraphTable::Summary);
  paragraphs.addParagraph("SUM100");
  paragraphs.insertAfter("\n");
  paragraphs.addParagraph("sum150");
  EXPECT_EQ(editor_.plainText(), " SUM100‹SUM100› \n sum150‹sum150› ");
  const QTextCharFormat label = formatAt(1);
  EXPECT_EQ(label.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(label.font().family(), "Arial");
  EXPECT_EQ(label.fontPointSize(), 12);
  const QTextCharFormat text = formatAt(7);
  EXPECT_NE(text.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(text.font().family(), "Times New Roman");

  // A sink without trace or dump mode returns before inserting anything.
  EditorParagraphSink quiet = sink();
  editor_.setPlainText("");
  quiet.showTraceText(" label");
  EXPECT_EQ(editor_.plainText(), "") << "labels only in trace or dump mode";
}

// The key is ignored. Both calls append every Recommend paragraph, each with its key label and
// blank lines after it, so the table text appears twice.
TEST_F(EditorSinkTest, DumpModeAppendsTheWholeCurrentTableAtEveryRequest) {
  EditorParagraphSink paragraphs = sink({.dump = true});
  paragraphs.selectTable(ParagraphTable::Recommend);
  paragraphs.addParagraph("REC000");
  paragraphs.addParagraph("anything");
  const QString table = " REC000‹REC000› \n\n\n RECTEST1‹RECTEST1› @FNAME \n\n\n";
  EXPECT_EQ(editor_.plainText(), table + table);
  EXPECT_TRUE(prompter_.asked().empty());
}

}  // namespace
