/*
 * Tests RichTextEditor through its public calls. They cover how plain-text positions map onto the
 * cursor and how selections are clamped. They cover the formats kept by setPlainText and by RTF
 * fragments, and token replacement by position as report writers do it. They also cover character,
 * line-spacing and tab formats, saving and loading files, including a full disk, and Ctrl+C.
 * Formats are checked through DescribeDocument strings and FormatAt.
 */
#include "rich_text_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "full_folder.h"
#include "qt_test_app.h"
#include "rtf_reader.h"
#include "testing/document_probe.h"

namespace {

// A header with two fonts (Times New Roman, Arial) and one colour (red).
QByteArray EditorRtf(const QByteArray& body) {
  // The colour table's first entry is the default colour, so \cf1 picks red; \f0 and \f1 pick the
  // two fonts.
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}" +
         body + "}";
}

bool BoldAt(const RichTextEditor& editor, int position) {
  return FormatAt(*editor.document(), position).fontWeight() >= QFont::DemiBold;
}

// Replaces every occurrence of a token by position, as the report writers do:
// find it in the plain text, select it, replace it, search on after the value.
void ReplaceToken(RichTextEditor& editor, const QString& token, const QString& value) {
  // Searching on from after the inserted value keeps a value that contains the token from being
  // found again: "@FNAME" replaced by "Anna" at 5 resumes at 9.
  for (qsizetype at = editor.plainText().indexOf(token); at >= 0;
       at = editor.plainText().indexOf(token, at + value.size())) {
    editor.setSelectionStart(int(at));
    editor.setSelectionLength(int(token.size()));
    editor.setSelectedText(value);
  }
}

TEST(RichTextEditor, PlainTextPositionsAreTheCursorsPositions) {
  RichTextEditor editor;
  ASSERT_TRUE(
      editor.setRtf(EditorRtf("\\qc Title\\par \\pard a\\tab b\\line c{\\b bold}\\par\\par \\u8212? end\\par")));
  const QString text = editor.plainText();
  ASSERT_EQ(text, QString::fromUtf16(u"Title\na\tb\ncbold\n\n\u2014 end\n"));
  // Each position must select exactly the plain-text character found there; separators are mapped
  // to "\n" for the comparison.
  for (int position = 0; position < text.size(); ++position) {
    editor.setSelectionStart(position);
    editor.setSelectionLength(1);
    QString selected = editor.view()->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    EXPECT_EQ(selected, text.mid(position, 1)) << "at " << position;
    EXPECT_EQ(editor.selectionStart(), position);
    EXPECT_EQ(editor.selectionLength(), 1);
  }
}

TEST(RichTextEditor, SelectionPositionsAreKeptInsideTheText) {
  RichTextEditor editor;
  editor.setPlainText("abc\ndef");
  struct Case {
    int start, length, expectedStart, expectedLength;
  };
  // Cases run in order on the same editor; each sets a start and then a length from that start.
  const Case cases[] = {
      {-1, 0, 7, 0},   // -1 is the end
      {99, 0, 7, 0},   // beyond the end
      {-5, 2, 0, 2},   // before the start
      {5, 99, 5, 2},   // a length past the end stops there
      {2, -3, 2, 0},   // a negative length selects nothing
      {3, 1, 3, 1},    // the paragraph break is one character
  };
  for (const Case& c : cases) {
    editor.setSelectionStart(c.start);
    editor.setSelectionLength(c.length);
    EXPECT_EQ(editor.selectionStart(), c.expectedStart) << c.start << "," << c.length;
    EXPECT_EQ(editor.selectionLength(), c.expectedLength) << c.start << "," << c.length;
  }
}

TEST(RichTextEditor, EmptyTextEmptiesTheDocumentAndItsFormats) {
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("\\qc\\b\\fs40 one\\par two\\par three")));
  editor.setPlainText("");
  EXPECT_EQ(editor.plainText(), "");
  // An emptied document keeps its one paragraph.
  EXPECT_EQ(editor.document()->blockCount(), 1);
  editor.setSelectionStart(-1);
  EXPECT_EQ(editor.selectionStart(), 0);
  EXPECT_EQ(editor.pageCount(), 1);
  editor.setSelectedText("new");
  // Text inserted after emptying takes default formats: left, no indents, Times New Roman 12, not
  // bold.
  EXPECT_EQ(DescribeDocument(*editor.document()).toStdString(),
            "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"new\" Times New Roman 12");
}

TEST(RichTextEditor, NewTextKeepsTheFirstParagraphsFormat) {
  RichTextEditor editor;
  // The first paragraph is centred and its first character bold; after new text, both new
  // paragraphs carry both.
  ASSERT_TRUE(editor.setRtf(EditorRtf("\\qc{\\b old} text\\par \\pard second")));
  editor.setPlainText("new\nlines");
  EXPECT_EQ(DescribeDocument(*editor.document()).toStdString(),
            "P center li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"new\" Times New Roman 12 b\n"
            "P center li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"lines\" Times New Roman 12 b");
}

TEST(RichTextEditor, PlainTextBreaksParagraphsAtLineFeeds) {
  RichTextEditor editor;
  // A trailing line feed leaves an empty third paragraph.
  editor.setPlainText("one\ntwo\n");
  EXPECT_EQ(editor.document()->blockCount(), 3);
  EXPECT_EQ(editor.plainText(), "one\ntwo\n");
}

TEST(RichTextEditor, TokenInsideABoldRunBecomesBoldText) {
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("Dear {\\b @FNAME sits} here; x{\\b @FNAME}")));
  ReplaceToken(editor, "@FNAME", "Anna");
  const QString text = editor.plainText();
  ASSERT_EQ(text, "Dear Anna sits here; xAnna");
  for (int i = 0; i < text.size(); ++i) {
    // "Dear Anna sits" puts the first bold run at 5 to 13 ("Anna sits"), and the second "Anna" at
    // 22 to 25.
    const bool inBoldRun = (i >= 5 && i < 14) || i >= 22;
    EXPECT_EQ(BoldAt(editor, i), inBoldRun) << "at " << i << " '" << text[i].toLatin1() << "'";
  }
}

TEST(RichTextEditor, InsertedTextTakesTheFormatOfItsPlace) {
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("{\\i slanted}\\par {\\b heavy}")));
  // Position 7 follows the italic "slanted", so "!" becomes italic.
  editor.setSelectionStart(7);  // after "slanted"
  editor.setSelectedText("!");
  // After "!" is inserted, 9 is the 'h' of "heavy", and ">" inserted there must be bold.
  editor.setSelectionStart(9);  // the start of the next paragraph
  editor.setSelectedText(">");
  EXPECT_EQ(editor.plainText(), "slanted!\n>heavy");
  EXPECT_TRUE(FormatAt(*editor.document(), 7).fontItalic());
  EXPECT_TRUE(BoldAt(editor, 9));
  EXPECT_EQ(editor.selectionStart(), 10);  // after the inserted text, nothing selected
  EXPECT_EQ(editor.selectionLength(), 0);
}

TEST(RichTextEditor, PositionsStayCorrectAfterMultiParagraphAppends) {
  RichTextEditor editor;
  editor.setPlainText("");
  const QByteArray paragraphs[] = {
      EditorRtf("\\qc\\b Report for @FNAME @LNAME\\par\\par"),
      EditorRtf("@FNAME was seen on @DATE.\\line {\\i @His} scores follow.\\par"),
      EditorRtf("\\pard\\li720 Summary: {\\i @FNAME} did well.\\par\\par"),
  };
  // Each fragment is appended at the end; the result must keep plain-text positions in step so the
  // replacements below land on their tokens.
  for (const QByteArray& paragraph : paragraphs) {
    editor.setSelectionStart(-1);
    ASSERT_TRUE(editor.setSelectedRtf(paragraph));
  }
  EXPECT_EQ(editor.plainText(),
            "Report for @FNAME @LNAME\n\n@FNAME was seen on @DATE.\n@His scores follow.\n"
            "Summary: @FNAME did well.\n\n");
  ReplaceToken(editor, "@FNAME", "Christopher");
  ReplaceToken(editor, "@LNAME", "Li");
  ReplaceToken(editor, "@DATE", "03/04/2024");
  ReplaceToken(editor, "@His", "Her");
  const QString text = editor.plainText();
  EXPECT_EQ(text,
            "Report for Christopher Li\n\nChristopher was seen on 03/04/2024.\nHer scores follow.\n"
            "Summary: Christopher did well.\n\n");

  const QTextDocument& document = *editor.document();
  EXPECT_TRUE(document.begin().blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(BoldAt(editor, int(text.indexOf("Li"))));
  EXPECT_TRUE(FormatAt(document, int(text.indexOf("Her"))).fontItalic());
  const int summary = int(text.indexOf("Summary"));
  EXPECT_TRUE(FormatAt(document, int(text.indexOf("Christopher", summary))).fontItalic());
  EXPECT_FALSE(FormatAt(document, int(text.indexOf("did"))).fontItalic());
  EXPECT_GT(document.findBlock(summary).blockFormat().leftMargin(), 0);
  // The centred title paragraph's alignment must not spread to the paragraphs appended after it.
  EXPECT_FALSE(document.findBlock(int(text.indexOf("Christopher was"))).blockFormat().alignment() &
               Qt::AlignHCenter);
}

TEST(RichTextEditor, AppendedTextJoinsAParagraphThatHasText) {
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("\\qc first")));
  editor.setSelectionStart(-1);
  // The fragment's first paragraph joins "first" and keeps its centring; only the paragraph after
  // the break takes \qr. The first space ends the control word and the second is text.
  ASSERT_TRUE(editor.setSelectedRtf(EditorRtf("\\qr  more\\par next")));
  EXPECT_EQ(editor.plainText(), "first more\nnext");
  EXPECT_TRUE(editor.document()->begin().blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(editor.document()->lastBlock().blockFormat().alignment() & Qt::AlignRight);
}

TEST(RichTextEditor, SelectedRtfCarriesTheSelectionsFormats) {
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("plain {\\b\\f1\\fs28\\cf1 strong} plain")));
  editor.setSelectionStart(6);
  // Selects "strong", 6 to 11; \fs28 is in half points, so it reads back as 14.
  editor.setSelectionLength(6);
  QTextDocument copy;
  ASSERT_TRUE(ReadRtf(editor.selectedRtf(), copy));
  EXPECT_EQ(DescribeDocument(copy).toStdString(),
            "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=\n  \"strong\" Arial 14 b #ff0000");
}

TEST(RichTextEditor, RtfThatIsNotRtfChangesNothing) {
  RichTextEditor editor;
  editor.setPlainText("kept");
  editor.setSelectionStart(-1);
  QString error;
  EXPECT_FALSE(editor.setSelectedRtf("plain words", &error));
  EXPECT_FALSE(error.isEmpty());
  // An empty input is rejected too, and the earlier text stays.
  EXPECT_FALSE(editor.setRtf("", &error));
  EXPECT_EQ(editor.plainText(), "kept");
}

TEST(RichTextEditor, CharacterFormatOfTheSelection) {
  RichTextEditor editor;
  editor.setPlainText("one two three");
  editor.setSelectionStart(4);
  editor.setSelectionLength(3);
  // Only "two", 4 to 6, is formatted; the spaces at 3 and 7 must keep their formats.
  editor.setFontName("Arial");
  editor.setFontSize(16);
  editor.setBold(true);
  editor.setItalic(true);
  editor.setTextColor(Qt::red);
  EXPECT_EQ(editor.fontName(), "Arial");
  EXPECT_EQ(editor.fontSize(), 16);
  EXPECT_TRUE(editor.bold());
  EXPECT_TRUE(editor.italic());

  const QTextCharFormat inside = FormatAt(*editor.document(), 5);
  EXPECT_EQ(inside.foreground().color(), QColor(Qt::red));
  const QTextCharFormat before = FormatAt(*editor.document(), 3);
  EXPECT_NE(before.fontWeight(), QFont::Bold);
  EXPECT_EQ(before.foreground().style(), Qt::NoBrush);
  const QTextCharFormat after = FormatAt(*editor.document(), 7);
  EXPECT_FALSE(after.fontItalic());

  // With nothing selected, the format before position 0 is read, which resolves to the defaults.
  editor.setSelectionStart(0);
  EXPECT_EQ(editor.fontName(), "Times New Roman");
  EXPECT_EQ(editor.fontSize(), 12);
  EXPECT_FALSE(editor.bold());
}

TEST(RichTextEditor, FormatSetWithNothingSelectedAppliesToTheNextText) {
  // A red label is appended, then the colour is set back to black for what follows.
  RichTextEditor editor;
  editor.setPlainText("text");
  editor.setSelectionStart(-1);
  editor.setSelectedText(" LABEL");
  // " LABEL" spans 4 to 9 and is coloured red.
  editor.setSelectionStart(4);
  editor.setSelectionLength(6);
  editor.setTextColor(Qt::red);
  editor.setSelectionStart(-1);
  // Nothing is selected, so black becomes the format for the next text; the call at 956 finds the
  // cursor already there and keeps it.
  editor.setTextColor(Qt::black);
  editor.setSelectionStart(-1);
  editor.setSelectedText(" more");
  // In "text LABEL more", 6 is the 'A' of LABEL and 12 the 'o' of more.
  EXPECT_EQ(FormatAt(*editor.document(), 6).foreground().color(), QColor(Qt::red));
  EXPECT_EQ(FormatAt(*editor.document(), 12).foreground().color(), QColor(Qt::black));
}

TEST(RichTextEditor, LineSpacingOfTheSelectedParagraphs) {
  RichTextEditor editor;
  editor.setPlainText("one\ntwo\nthree");
  editor.setSelectionStart(0);
  // Five characters, 0 to 4, reach the 't' of "two", so two paragraphs are touched and "three" is
  // not.
  editor.setSelectionLength(5);  // into "two"
  editor.setLineSpacing(150);
  QTextBlock block = editor.document()->begin();
  EXPECT_EQ(block.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
  EXPECT_EQ(block.blockFormat().lineHeight(), 150);
  EXPECT_EQ(block.next().blockFormat().lineHeight(), 150);
  EXPECT_EQ(block.next().next().blockFormat().lineHeightType(), QTextBlockFormat::SingleHeight);

  editor.setSelectionStart(0);
  // Thirteen characters cover all of "one\ntwo\nthree".
  editor.setSelectionLength(13);
  editor.setLineSpacing(0);
  for (block = editor.document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.blockFormat().lineHeightType(), QTextBlockFormat::SingleHeight);
  }
}

TEST(RichTextEditor, TabStopsSetByNumberSurviveNewText) {
  // A page header: stops cleared, then a centred and a right stop, then the text.
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("\\tx500\\tx1000\\tx1500 old")));
  const int width = 8640;
  // Removing from 14 down clears every stop; stops above the paragraph's three are missing and
  // skipped.
  for (int number = 14; number >= 1; --number) editor.setTabStop(number, TabKind::Left, 0);
  editor.setTabStop(1, TabKind::Center, width / 2);
  editor.setTabStop(2, TabKind::Right, width - 1);
  // setPlainText keeps the first paragraph's format, so the two stops survive the new text.
  editor.setPlainText("Jane Doe\t03/04/2024\tPage 2");
  EXPECT_EQ(DescribeDocument(*editor.document()).section('\n', 0, 0).toStdString(),
            "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=C4320,R8639");

  editor.setTabStop(1, TabKind::Decimal, 9000);  // moves past stop 2 and is sorted
  EXPECT_EQ(DescribeDocument(*editor.document()).section('\n', 0, 0).toStdString(),
            "P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=R8639,D9000");
}

TEST(RichTextEditor, SavesTheWholeDocumentAsRtf) {
  QTemporaryDir folder;
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(EditorRtf("\\qc{\\b Title}\\par\\pard body \\u8212? text")));
  const QString path = folder.filePath("Export.rtf");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // A larger earlier file must be replaced in full: the saved content has to begin and end as RTF
  // with no old bytes left over.
  old.write(QByteArray(100000, 'x'));
  old.close();

  ASSERT_TRUE(editor.saveToFile(path));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray content = saved.readAll();
  EXPECT_TRUE(content.startsWith("{\\rtf1"));
  EXPECT_TRUE(content.trimmed().endsWith("}"));
  RichTextEditor loaded;
  ASSERT_TRUE(loaded.loadFromFile(path));
  EXPECT_EQ(loaded.plainText(), editor.plainText());
  EXPECT_EQ(DescribeDocument(*loaded.document()), DescribeDocument(*editor.document()));
}

TEST(RichTextEditor, FailedSaveReportsFalseAndLeavesNoFile) {
  QTemporaryDir folder;
  RichTextEditor editor;
  editor.setPlainText("text");
  EXPECT_FALSE(editor.saveToFile(folder.filePath("missing/Export.rtf")));
  EXPECT_FALSE(editor.saveToFile(folder.path()));  // a folder is not a file
  // Neither failed save may leave a partial or temporary file behind in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

TEST(RichTextEditor, ASaveOnAFullDiskKeepsTheEarlierFileAndTellsWhy) {
  FullFolder folder;
  const QByteArray earlier = EditorRtf("An earlier report.");
  folder.put("Export.rtf", earlier);
  RichTextEditor editor;
  editor.setPlainText(QStringLiteral("A report of some length. ").repeated(200));
  bool saved = true;
  QString error;
  // The save runs while the folder is full; it must fail and report the folder's reason.
  folder.whileFull([&] { saved = editor.saveToFile(folder.filePath("Export.rtf"), &error); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, folder.reason());
  // The earlier file's content is unchanged and no other entry is left.
  EXPECT_EQ(folder.read("Export.rtf"), earlier);
  EXPECT_EQ(folder.entries(), QStringList("Export.rtf"));
}

TEST(RichTextEditor, LoadingAFileThatIsMissingOrNotRtfKeepsTheDocument) {
  QTemporaryDir folder;
  QFile plain(folder.filePath("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("just words");
  plain.close();
  RichTextEditor editor;
  editor.setPlainText("kept");
  QString error;
  EXPECT_FALSE(editor.loadFromFile(folder.filePath("none.rtf"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A file that opens but does not hold RTF is refused as well, and the document keeps its text.
  EXPECT_FALSE(editor.loadFromFile(plain.fileName(), &error));
  EXPECT_EQ(editor.plainText(), "kept");
}

TEST(RichTextEditor, CtrlCCopiesTheSelection) {
  RichTextEditor editor;
  editor.setPlainText("copy this part");
  editor.setSelectionStart(5);
  editor.setSelectionLength(4);
  QApplication::clipboard()->clear();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
  // The key goes to the view, which copies its own selection, the one set through the editor:
  // "this", at 5 to 8.
  QApplication::sendEvent(editor.view(), &press);
  EXPECT_EQ(QApplication::clipboard()->text(), "this");
}

}  // namespace
