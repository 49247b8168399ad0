/*
 * Tests the pages that RichTextEditor prints through its cached PrintLayout. Each test builds an
 * editor, draws one or more pages into a Letter PDF with WritePdf, and runs the pdftotext tool on
 * one page of that file. The plain output is then checked for the order of line numbers, and the
 * -bbox output for word positions in points. The pdftotext program has to be found when the tests
 * run; if it is not, every extracted text is empty.
 */
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "chart_row.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "testing/document_probe.h"

namespace {

// Enough lines for at least three pages on the default layout; the first test asserts that before
// relying on it.
constexpr int kLines = 150;

QString LongText() {
  QStringList lines;
  for (int i = 1; i <= kLines; ++i) lines << QString("Line %1 of the long report").arg(i, 3, 10, QChar('0'));
  return lines.join('\n');
}

// Draws pages onto a Letter PDF whose drawing origin is the paper's corner.
void WritePdf(const QString& path, const std::function<void(QPdfWriter&, QPainter&)>& draw) {
  // Zero margins put the painter's origin at the paper corner, so drawPage's own left and top
  // margins are the only offset measured by the placement tests.
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(600);
  QPainter painter(&writer);
  draw(writer, painter);
  painter.end();
}

// Extracts page `page` only (-f and -l both set to it) to standard output ("-"). With `boxes`,
// -bbox gives an element per word with its box. Waits up to 60 seconds; whatever output exists by
// then is returned, possibly empty.
QString PdfText(const QString& path, int page, bool boxes = false) {
  QProcess process;
  QStringList arguments = {"-f", QString::number(page), "-l", QString::number(page)};
  if (boxes) arguments << "-bbox";
  process.start("pdftotext", arguments << path << "-");
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QList<int> LineNumbers(const QString& text) {
  QList<int> numbers;
  // Static so the pattern is compiled once for all calls.
  static const QRegularExpression line("Line (\\d+)");
  for (auto it = line.globalMatch(text); it.hasNext();) numbers << it.next().captured(1).toInt();
  return numbers;
}

// The box of a word in pdftotext's -bbox output, in points from the top left.
QRectF WordBox(const QString& boxes, const QString& word) {
  // `word` goes into the pattern as it stands, so it must hold no regular-expression characters;
  // the words used here are letters and digits.
  const QRegularExpression pattern(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">" + word + "</word>");
  const QRegularExpressionMatch match = pattern.match(boxes);
  // An empty rectangle marks a word that is not on the page; the chart-row test checks for it with
  // isEmpty.
  if (!match.hasMatch()) return {};
  return QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
}

// Joining every page's line numbers must give exactly 1 to 150 in order: a line dropped or
// repeated at a page break, or a blank page, fails.
TEST(PrintLayout, EveryPagePrintsItsOwnLinesOnce) {
  QTemporaryDir folder;
  RichTextEditor editor;
  editor.setPlainText(LongText());
  const int pages = editor.pageCount();
  ASSERT_GE(pages, 3);

  const QString all = folder.filePath("all.pdf");
  WritePdf(all, [&](QPdfWriter& writer, QPainter& painter) {
    for (int page = 1; page <= pages; ++page) {
      // The painter starts on the first page, so a new page is opened only before page 2 and
      // after.
      if (page > 1) writer.newPage();
      EXPECT_TRUE(editor.printPage(page, painter));
    }
  });
  QList<int> seen;
  for (int page = 1; page <= pages; ++page) {
    const QList<int> onPage = LineNumbers(PdfText(all, page));
    EXPECT_FALSE(onPage.isEmpty()) << "page " << page;
    seen += onPage;
  }
  QList<int> expected;
  for (int i = 1; i <= kLines; ++i) expected << i;
  // On failure the lines seen are printed as a comma-separated list.
  EXPECT_EQ(seen, expected) << [&] { QStringList l; for (int n : seen) l << QString::number(n); return l.join(',').toStdString(); }();

  // Page 2 printed alone is the same page.
  const QString second = folder.filePath("second.pdf");
  // Page 2 drawn alone becomes page 1 of its own file; matching the full file's page 2 shows a
  // page does not depend on which pages were drawn before it.
  WritePdf(second, [&](QPdfWriter&, QPainter& painter) { EXPECT_TRUE(editor.printPage(2, painter)); });
  EXPECT_EQ(LineNumbers(PdfText(second, 1)), LineNumbers(PdfText(all, 2)));
}

TEST(PrintLayout, TheDocumentOnScreenDoesNotChange) {
  QTemporaryDir folder;
  RichTextEditor editor;
  editor.setPlainText(LongText());
  // A widget size gives the screen document a layout width of its own, which printing must leave
  // as it was.
  editor.resize(400, 300);
  const QTextDocument& document = *editor.document();
  const QSizeF pageSize = document.pageSize();
  // revision() changes with each edit, so an equal value shows printing made no edit to the screen
  // document.
  const int revision = document.revision();
  const QString before = DescribeDocument(document);
  const qreal height = document.size().height();

  PageLayout page;
  // Wide side margins give a text width unlike the screen's; the screen document's pageSize and
  // height must still come back unchanged.
  page.marginLeft = page.marginRight = 3000;
  editor.setPageLayout(page);
  editor.setPrintMode(true);
  const int pages = editor.pageCount();
  WritePdf(folder.filePath("out.pdf"), [&](QPdfWriter&, QPainter& painter) { editor.printPage(pages, painter); });
  editor.setPrintMode(false);

  EXPECT_EQ(document.pageSize(), pageSize);
  EXPECT_EQ(document.revision(), revision);
  EXPECT_EQ(document.size().height(), height);
  EXPECT_EQ(DescribeDocument(document), before);
}

TEST(PrintLayout, MarginsIndentsAndTabStopsLandWhereTheySayOnPaper) {
  QTemporaryDir folder;
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}Top\\par\\pard\\li1440 Indented\\par"
                            "\\pard\\tx4320 a\\tab Stop\\par\\pard\\tqr\\tx7200 b\\tab Right\\par"
                            "\\pard\\fi720\\sb1440 First}"));
  PageLayout page;
  page.marginLeft = 1800;
  page.marginTop = 2160;
  editor.setPageLayout(page);
  const QString path = folder.filePath("placed.pdf");
  WritePdf(path, [&](QPdfWriter&, QPainter& painter) { ASSERT_TRUE(editor.printPage(1, painter)); });
  const QString boxes = PdfText(path, 1, true);

  // Twips over 20 are points.
  EXPECT_NEAR(WordBox(boxes, "Top").left(), 1800 / 20.0, 1.5) << boxes.toStdString();
  // The top gets a looser tolerance than the left edges, as a word's box top need not sit exactly
  // on its line's top.
  EXPECT_NEAR(WordBox(boxes, "Top").top(), 2160 / 20.0, 4.0);
  EXPECT_NEAR(WordBox(boxes, "Indented").left(), (1800 + 1440) / 20.0, 1.5);
  EXPECT_NEAR(WordBox(boxes, "Stop").left(), (1800 + 4320) / 20.0, 1.5);
  // A right stop aligns the word's right edge: (1800 + 7200) / 20 = 450 points.
  EXPECT_NEAR(WordBox(boxes, "Right").right(), (1800 + 7200) / 20.0, 1.5);
  EXPECT_NEAR(WordBox(boxes, "First").left(), (1800 + 720) / 20.0, 1.5);
  // The distance between the tops of two consecutive lines is the 72 points of \sb1440 plus one
  // 12-point line, so it is expected between 84 and 88.
  const double spaceAbove = WordBox(boxes, "First").top() - WordBox(boxes, "Right").top();
  EXPECT_GT(spaceAbove, 72 + 12);  // one inch of space before, and a 12-point line
  EXPECT_LT(spaceAbove, 72 + 16);
}

// Of the four paragraphs only "row" is marked as a chart row and short enough to fit the paper; it
// alone must stay on one line running past the text area's right edge. "long", though marked, and
// the unmarked ones must wrap inside it.
TEST(PrintLayout, OnlyChartRowsStayOnOneLineAndOnlyWhileThePaperHoldsThem) {
  const auto words = [](const QString& name, int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i) list << name + QString::number(i);
    return list;
  };
  const struct {
    const char* name;
    int words;
    QString text;
    bool chartRow;
    bool oneLine;
  } cases[] = {
      {"lead", 12, "\t" + words("lead", 1, 12).join(u' '), false, false},
      {"mid", 12, words("mid", 1, 6).join(u' ') + "\t" + words("mid", 7, 12).join(u' '), false, false},
      {"row", 12, "\t" + words("row", 1, 12).join(u' '), true, true},  // runs on into the right margin
      {"long", 40, "\t" + words("long", 1, 40).join(u' '), true, false},  // longer than the paper is wide
  };
  QStringList paragraphs;
  for (const auto& c : cases) paragraphs << c.text;
  RichTextEditor editor;
  editor.setPlainText(paragraphs.join(u'\n'));
  QTextCursor cursor(editor.document());
  for (const auto& c : cases) {
    if (!c.chartRow) continue;
    // Each case is one paragraph in order, so the case's index in `cases` is its block number.
    const QTextBlock block = editor.document()->findBlockByNumber(int(&c - cases));
    QTextBlockFormat format = block.blockFormat();
    MarkChartRow(format);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
  PageLayout page;
  page.marginRight = 5040;  // four inches of text, three and a half of margin
  editor.setPageLayout(page);
  ASSERT_EQ(editor.pageCount(), 1);
  QTemporaryDir folder;
  const QString path = folder.filePath("rows.pdf");
  WritePdf(path, [&](QPdfWriter&, QPainter& painter) { ASSERT_TRUE(editor.printPage(1, painter)); });
  const QString boxes = PdfText(path, 1, true);

  // The right edge of the text area, in points from the paper's left edge, the same frame as
  // pdftotext's boxes.
  const double textRight = (page.width - page.marginRight) / 20.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList list = words(c.name, 1, c.words);
    double right = 0;
    for (const QString& word : list) {
      const QRectF box = WordBox(boxes, word);
      ASSERT_FALSE(box.isEmpty()) << word.toStdString() << " is not printed\n" << boxes.toStdString();
      right = std::max(right, box.right());
    }
    const double firstTop = WordBox(boxes, list.first()).top();
    const double lastTop = WordBox(boxes, list.last()).top();
    if (c.oneLine) {
      EXPECT_NEAR(lastTop, firstTop, 1.0);
      EXPECT_GT(right, textRight);
    } else {
      // A last word more than 6 points below the first means the paragraph wrapped onto a later
      // line.
      EXPECT_GT(lastTop, firstTop + 6);
      EXPECT_LE(right, textRight + 0.5);
    }
  }
}

TEST(PrintLayout, PageCountFollowsThePageLayout) {
  RichTextEditor editor;
  // An empty document still counts as one page.
  EXPECT_EQ(editor.pageCount(), 1);  // an empty document is one page
  editor.setPlainText(LongText());
  const int letter = editor.pageCount();

  PageLayout wideMargins;
  // Three inches of top and bottom margin leave less height per page, so the same text needs more
  // pages.
  wideMargins.marginTop = wideMargins.marginBottom = 4320;
  editor.setPageLayout(wideMargins);
  EXPECT_GT(editor.pageCount(), letter);

  PageLayout nothingLeft;
  // Margins as large as the page leave no text area, yet the document is still laid out and
  // counted.
  nothingLeft.marginTop = nothingLeft.height;
  nothingLeft.marginLeft = nothingLeft.width;
  editor.setPageLayout(nothingLeft);
  EXPECT_GT(editor.pageCount(), letter);  // still laid out, on small pages

  editor.setPageLayout(PageLayout());
  EXPECT_EQ(editor.pageCount(), letter);
  // Appending at the end changes the contents, which drops the cached layout, so the next count
  // reflects the edit.
  editor.setSelectionStart(-1);
  editor.setSelectedText(LongText());
  EXPECT_GT(editor.pageCount(), letter);  // an edit is seen at once
}

TEST(PrintLayout, RefusesPagesThatDoNotExistAndPaintersThatAreNotActive) {
  QTemporaryDir folder;
  RichTextEditor editor;
  editor.setPlainText("one page");
  QPainter idle;
  // A painter never begun on a device is not active, so drawing is refused.
  EXPECT_FALSE(editor.printPage(1, idle));
  WritePdf(folder.filePath("none.pdf"), [&](QPdfWriter&, QPainter& painter) {
    // Pages count from 1; for a one-page document 0 and 2 are both out of range.
    EXPECT_FALSE(editor.printPage(0, painter));
    EXPECT_FALSE(editor.printPage(2, painter));
    EXPECT_TRUE(editor.printPage(1, painter));
  });
}

}  // namespace
