// Printing the narrative report to PDF files read back with the poppler
// tools, the page layout maths, and Save As.

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "case_date_text.h"
#include "chart_row.h"
#include "export_report.h"
#include "full_folder.h"
#include "narrative_page_setup.h"
#include "narrative_report.h"
#include "page_header.h"
#include "print_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_file_chooser.h"
#include "scripted_prompter.h"

namespace {

// Waits up to 60 seconds. On a timeout or a non-zero exit it records a non-fatal failure with the
// program's error output and returns empty text, so the caller's own checks fail next.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF file.
QStringList PdfPages(const QString& file) {
  // With -layout, pdftotext separates pages by form feeds. The form feed after the last page
  // leaves an empty piece, which the next line drops.
  QStringList pages = Run("pdftotext", {"-layout", file, "-"}).split(u'\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// A Letter sheet is 612 by 792 points, or 12240 by 15840 twips. An 18-point margin is 360 twips on
// each side, which leaves a printable 11520 by 15120.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  printer->setPageSize(QPageSize(QPageSize::Letter));
  printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);  // a quarter inch it cannot print on
  return printer;
}

// True only when every block has proportional line height at kDisplayLineSpacing. The tests use it
// to show that printing or saving left the screen report untouched.
bool AtScreenSpacing(const RichTextEditor& report) {
  for (QTextBlock block = report.document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().lineHeightType() != QTextBlockFormat::ProportionalHeight ||
        block.blockFormat().lineHeight() != kDisplayLineSpacing) {
      return false;
    }
  }
  return true;
}

// The three footer lines are looked for on the last page only.
const NarrativePrintJob kJob{.clientName = "Ann Lee",
                             .today = QDate(2024, 1, 2),
                             .pageHeader = true,
                             .footerLines = {"Reproduction notice line", "Rights line", "Writer version 1.0.0.0"}};

TEST(NarrativePageSetup, LayoutFromThePrintersSheet) {
  struct Case {
    PrinterSheet sheet;
    PageLayout report, header, footer;
  };
  // In the first case 360 twips are unprintable on each side, 720 in all, so the right margin is
  // 720 and the bottom margin 1440. The footer's top is 15120 + 720 - 1800 = 14040. A sheet
  // printable to the edge keeps the full 1440 and 2160.
  const Case cases[] = {
      {{12240, 15840, 11520, 15120},
       {11520, 15120, 1800, 1800, 720, 1440},
       {11520, 1800, 1800, 720, 720, 0},
       {11520, 15120, 1800, 14040, 720, 1}},
      {{12240, 15840, 12240, 15840},  // a device that prints to the edge
       {12240, 15840, 1800, 1800, 1440, 2160},
       {12240, 1800, 1800, 720, 1440, 0},
       {12240, 15840, 1800, 14040, 1440, 1}},
      {{11906.4, 16838.4, 11546.6, 16477.9},  // A4; halves taken to the nearest twip
       {11547, 16478, 1800, 1800, 1080, 1799},
       {11547, 1800, 1800, 720, 1080, 0},
       {11547, 16478, 1800, 15039, 1080, 1}},
  };
  for (const Case& c : cases) {
    const NarrativePageSetup setup = SetPageLayout(c.sheet);
    EXPECT_EQ(setup.report, c.report) << c.sheet.width;
    EXPECT_EQ(setup.header, c.header) << c.sheet.width;
    EXPECT_EQ(setup.footer, c.footer) << c.sheet.width;
  }
  // 11520 - 1800 - 720 = 9000.
  EXPECT_EQ(SetPageLayout(cases[0].sheet).textWidth(), 9000);
}

TEST(NarrativePageSetup, ThePrintersSheetInTwips) {
  const std::unique_ptr<QPrinter> printer = PdfPrinter("unused.pdf");
  const PrinterSheet sheet = SheetOf(*printer);
  // A tolerance of one twip absorbs the point-to-twip floating arithmetic.
  EXPECT_NEAR(sheet.width, 12240, 1);
  EXPECT_NEAR(sheet.height, 15840, 1);
  EXPECT_NEAR(sheet.printableWidth, 12240 - 720, 1);
  EXPECT_NEAR(sheet.printableHeight, 15840 - 720, 1);
}

TEST(PageHeader, NameDateAndPageBetweenTabStops) {
  RichTextEditor header;
  // The Letter sheet gives a text width of 9000, so the stops fall at 4500 and 8999.
  PreparePageHeader(header, SetPageLayout({12240, 15840, 11520, 15120}));
  SetPageHeaderText(header, "Ann Lee", CaseDateText(QDate(2024, 1, 2), 0), 3);
  EXPECT_EQ(header.plainText(), "Ann Lee\t01/02/2024\tPage 3");
  const QList<QTextOption::Tab> tabs = header.document()->begin().blockFormat().tabPositions();
  // Exactly two stops must be left after the first fourteen are reset.
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_EQ(tabs[0].type, QTextOption::CenterTab);
  EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
  EXPECT_LT(tabs[0].position, tabs[1].position);
}

class PrintTest : public ::testing::Test {
 protected:
  // A report of about the given number of pages at single spacing.
  void fill(int pages) {
    QStringList paragraphs;
    // Each page's worth is eight paragraphs of one sentence repeated twelve times. The page count
    // is approximate, yet the tests below rely on fill(3) giving three pages.
    for (int i = 1; i <= pages * 8; ++i) {
      paragraphs << QStringLiteral("Paragraph %1 of the report. ").arg(i).repeated(12);
    }
    report.setPlainText(paragraphs.join(u'\n'));
    // The report starts at screen spacing, so the tests can check that printing leaves it there.
    SetDisplayLineSpacing(report);
  }
  // Paths inside the temporary folder, which is removed with the fixture.
  QString file(const char* name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  RichTextEditor report;
  ScriptedPrompter prompter;
};

TEST_F(PrintTest, HeadersFromPageTwoAndTheFooterOnTheLastPage) {
  fill(3);
  const std::unique_ptr<QPrinter> printer = PdfPrinter(file("three.pdf"));
  EXPECT_TRUE(PrintReport(report, *printer, kJob, prompter));
  const QStringList pages = PdfPages(file("three.pdf"));
  ASSERT_EQ(pages.size(), 3) << pages.join("\n----\n").toStdString();
  EXPECT_FALSE(pages[0].contains("Page 1"));
  EXPECT_FALSE(pages[0].contains("Ann Lee"));
  for (int page : {2, 3}) {
    // simplified() collapses the blanks that pdftotext lays out for the tab gaps, so the first
    // line reads as single-spaced words.
    const QString first = pages[page - 1].trimmed().section(u'\n', 0, 0).simplified();
    EXPECT_EQ(first, QStringLiteral("Ann Lee 01/02/2024 Page %1").arg(page));
  }
  for (int page : {1, 2}) EXPECT_FALSE(pages[page - 1].contains("Rights line")) << page;
  EXPECT_TRUE(pages[2].contains("Reproduction notice line"));
  EXPECT_TRUE(pages[2].contains("Rights line"));
  EXPECT_TRUE(pages[2].contains("Writer version 1.0.0.0"));
  // No message means no question and no failure.
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_TRUE(AtScreenSpacing(report));
  EXPECT_FALSE(report.printMode());
}

TEST_F(PrintTest, AOnePageReportHasTheFooterAndNoHeader) {
  report.setPlainText("A short report.");
  const std::unique_ptr<QPrinter> printer = PdfPrinter(file("one.pdf"));
  EXPECT_TRUE(PrintReport(report, *printer, kJob, prompter));
  const QStringList pages = PdfPages(file("one.pdf"));
  ASSERT_EQ(pages.size(), 1);
  // The header starts on page 2, so a one-page report carries only the footer.
  EXPECT_FALSE(pages[0].contains("Page 1"));
  EXPECT_TRUE(pages[0].contains("A short report."));
  EXPECT_TRUE(pages[0].contains("Rights line"));

  NarrativePrintJob noHeader = kJob;
  noHeader.pageHeader = false;
  fill(2);
  const std::unique_ptr<QPrinter> second = PdfPrinter(file("two.pdf"));
  PrintReport(report, *second, noHeader, prompter);
  // Turning pageHeader off keeps the client's name off every page.
  EXPECT_FALSE(PdfPages(file("two.pdf")).join("").contains("Ann Lee")) << "the header option is off";
}

TEST_F(PrintTest, AFailedJobIsToldWithTheFileAndTheReasonAndTheReportIsBackAtScreenSpacing) {
  fill(1);
  // The folder does not exist, so the file is not ready and the job stops at its first check.
  const std::unique_ptr<QPrinter> printer = PdfPrinter(file("no/such/folder/out.pdf"));
  EXPECT_FALSE(PrintReport(report, *printer, kJob, prompter));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0].title, "Report Error");
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Critical);
  EXPECT_EQ(prompter.texts()[0], "Error the printer could not start the document (" + file("no/such/folder/out.pdf") +
                                     ": No such file or directory) printing report");
  EXPECT_TRUE(AtScreenSpacing(report));
  EXPECT_FALSE(report.printMode());
}

TEST_F(PrintTest, APdfOnAFullDiskIsToldAndTheEarlierFileStays) {
  fill(3);
  FullFolder full;
  full.put("report.pdf", "an earlier report");
  const std::unique_ptr<QPrinter> printer = PdfPrinter(full.filePath("report.pdf"));
  bool printed = true;
  // whileFull runs the print while the folder's storage is full, so the failure comes when the
  // document is finished.
  full.whileFull([&] { printed = PrintReport(report, *printer, kJob, prompter); });
  EXPECT_FALSE(printed);
  EXPECT_EQ(prompter.texts(), QStringList("Error the printer did not finish the document (" +
                                          full.filePath("report.pdf") + ": " + full.reason() + ") printing report"));
  EXPECT_EQ(full.read("report.pdf"), "an earlier report");
  // Only the earlier file remains, with nothing left over by the failed job.
  EXPECT_EQ(full.entries(), QStringList("report.pdf"));
  EXPECT_TRUE(AtScreenSpacing(report));
}

TEST_F(PrintTest, SaveAsWritesTheReportAsRtf) {
  report.setPlainText("The report.\nIts second paragraph.");
  ScriptedFileChooser files;
  files.answerNext(file("saved.rtf"));
  EXPECT_TRUE(ExportReport(report, dir.path(), "Lee Ann - Client Report.rtf", files, prompter));
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(files.requests()[0].proposedPath, file("Lee Ann - Client Report.rtf"));
  EXPECT_EQ(files.requests()[0].filter, "Rich Text Format (*.rtf);;All Files (*)");
  RichTextEditor readBack;
  ASSERT_TRUE(readBack.loadFromFile(file("saved.rtf")));
  EXPECT_EQ(readBack.plainText(), report.plainText());

  files.cancelNext();
  // Cancelling returns false and asks nothing.
  EXPECT_FALSE(ExportReport(report, dir.path(), "Lee Ann - Client Report.rtf", files, prompter));
  EXPECT_TRUE(prompter.asked().empty()) << "cancelling says nothing";

  files.answerNext(file("saved.rtf"));
  // saved.rtf now exists, so the replace question is asked and answered No.
  prompter.answerNext(MessageAnswer::No);
  report.setPlainText("changed");
  EXPECT_FALSE(ExportReport(report, dir.path(), "Lee Ann - Client Report.rtf", files, prompter));
  ASSERT_TRUE(readBack.loadFromFile(file("saved.rtf")));
  EXPECT_EQ(readBack.plainText(), "The report.\nIts second paragraph.") << "an existing file is kept unless replaced";

  // Clears the question recorded by the previous part, so only the write error is compared.
  prompter.clear();
  files.answerNext(file("no/such/folder/x.rtf"));
  EXPECT_FALSE(ExportReport(report, dir.path(), "Lee Ann - Client Report.rtf", files, prompter));
  EXPECT_EQ(prompter.texts(), QStringList({"Error: The file " + file("no/such/folder/x.rtf") +
                                           " could not be written: No such file or directory (exporting report)"}));
}

// Save As asks before it replaces any name that is there, a link that names
// no file too; a file the user may not change is then refused with its reason.
TEST_F(PrintTest, SaveAsAsksForEveryExistingNameAndRefusesAProtectedFile) {
  report.setPlainText("The report.");
  // The link points into a folder that does not exist, yet its name counts as in use, so the
  // question is asked.
  ASSERT_TRUE(QFile::link(file("gone/old.rtf"), file("link.rtf")));
  QFile protectedFile(file("protected.rtf"));
  ASSERT_TRUE(protectedFile.open(QIODevice::WriteOnly));
  protectedFile.write("{\\rtf1 kept}");
  protectedFile.close();
  // The file is left readable only by its owner, so writing it fails with "Permission denied".
  ASSERT_TRUE(protectedFile.setPermissions(QFileDevice::ReadOwner));
  struct Case {
    const char* name;
    bool saved;
    QStringList told;  // after the question
  };
  const Case cases[] = {
      {"link.rtf", true, {}},
      {"protected.rtf", false,
       {"Error: The file " + file("protected.rtf") + " could not be written: Permission denied (exporting report)"}},
  };
  for (const Case& c : cases) {
    prompter.clear();
    ScriptedFileChooser files;
    files.answerNext(file(c.name));
    prompter.answerNext(MessageAnswer::Yes);
    EXPECT_EQ(ExportReport(report, dir.path(), "Export.rtf", files, prompter), c.saved) << c.name;
    // Each save asks its question first, followed by whatever failure is told.
    EXPECT_EQ(prompter.texts(),
              QStringList(QString::fromUtf8(c.name) + " already exists.\nDo you want to replace it?") + c.told);
  }
  // After the save, the link's name holds a regular file with the report.
  EXPECT_FALSE(QFileInfo(file("link.rtf")).isSymLink());
  RichTextEditor readBack;
  ASSERT_TRUE(readBack.loadFromFile(file("link.rtf")));
  EXPECT_EQ(readBack.plainText(), "The report.");
  ASSERT_TRUE(protectedFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(protectedFile.readAll(), "{\\rtf1 kept}");
  struct stat mode {};
  ASSERT_EQ(stat(QFile::encodeName(file("protected.rtf")).constData(), &mode), 0);
  EXPECT_EQ(mode.st_mode & 0777, 0400u) << "the protection stays";
}

TEST_F(PrintTest, SaveAsOnAFullDiskIsToldAndTheEarlierFileStays) {
  fill(2);
  FullFolder full;
  const QByteArray earlier = "{\\rtf1 An earlier report.}";
  full.put("Export.rtf", earlier);
  ScriptedFileChooser files;
  files.answerNext(full.filePath("Export.rtf"));
  prompter.answerNext(MessageAnswer::Yes);  // replace the earlier file
  bool saved = true;
  full.whileFull([&] { saved = ExportReport(report, full.filePath(""), "Export.rtf", files, prompter); });
  EXPECT_FALSE(saved);
  // Two texts are expected: the replace question and the write error.
  ASSERT_EQ(prompter.texts().size(), 2) << prompter.texts().join("|").toStdString();
  EXPECT_EQ(prompter.texts()[1], "Error: The file " + full.filePath("Export.rtf") + " could not be written: " +
                                     full.reason() + " (exporting report)");
  EXPECT_EQ(full.read("Export.rtf"), earlier);
  EXPECT_EQ(full.entries(), QStringList("Export.rtf"));
}

}  // namespace

namespace {

TEST_F(PrintTest, EachLineIsPrintedOnceWhateverThePrintersResolution) {
  QStringList paragraphs;
  // Each word is unique, w<paragraph*100+word>, so paragraph 3 word 7 is w307. No line can repeat
  // unless it is printed twice.
  for (int paragraph = 0; paragraph < 40; ++paragraph) {
    QStringList words;
    for (int word = 0; word < 90; ++word) words << QStringLiteral("w%1").arg(paragraph * 100 + word);
    paragraphs << words.join(u' ');
  }
  report.setPlainText(paragraphs.join(u'\n'));
  SetDisplayLineSpacing(report);
  for (int dpi : {72, 96, 150, 300, 600, 1200}) {
    const std::unique_ptr<QPrinter> printer = PdfPrinter(file("lines.pdf"));
    printer->setResolution(dpi);
    NarrativePrintJob job = kJob;
    // Without header or footer, every non-blank line of the PDF is report text.
    job.pageHeader = false;
    job.footerLines = {};
    ASSERT_TRUE(PrintReport(report, *printer, job, prompter)) << dpi;
    const QStringList pages = PdfPages(file("lines.pdf"));
    ASSERT_GE(pages.size(), 3) << dpi;
    QStringList lines;
    for (const QString& line : pages.join(u'\n').split(u'\n')) {
      if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    QStringList twice;
    for (const QString& line : lines) {
      // A line found more than once is collected once into twice.
      if (lines.count(line) > 1 && !twice.contains(line)) twice << line;
    }
    EXPECT_TRUE(twice.isEmpty()) << dpi << " dpi: " << twice.join(" | ").toStdString();
  }
}

}  // namespace

namespace {

// Marks the paragraphs as rows of a chart, as the report's builder does.
void MarkChartRows(RichTextEditor& report, const QList<int>& paragraphs) {
  // setBlockFormat applies to the block that holds the cursor, so the cursor is moved to each
  // marked paragraph's start.
  QTextCursor cursor(report.document());
  for (int paragraph : paragraphs) {
    const QTextBlock block = report.document()->findBlockByNumber(paragraph);
    QTextBlockFormat format = block.blockFormat();
    MarkChartRow(format);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

// Charts set out in tab columns between paragraphs of one to five lines, so
// that page ends fall where a chart would be split.
void FillWithCharts(RichTextEditor& report, int charts) {
  QStringList paragraphs;
  QList<int> rows;
  for (int chart = 1; chart <= charts; ++chart) {
    // The repeat count is chart % 5 * 7 + 1, so chart 1 gives 8 sentences, chart 4 gives 29 and
    // chart 5 gives 1. Page ends therefore fall at different places relative to the charts.
    paragraphs << QStringLiteral("Paragraph before chart %1. ").arg(chart).repeated(chart % 5 * 7 + 1);
    // Eight rows are marked per chart: the heading and seven value rows, each value row ending in
    // a unique c<chart>r<row> tag.
    rows << int(paragraphs.size());
    paragraphs << "A\t\tB\t\tC\t\tRange";
    for (int row = 1; row <= 7; ++row) {
      rows << int(paragraphs.size());
      paragraphs << QStringLiteral("\t\t\t\t\t\t130+ Very Superior (about 2 in 100 people) c%1r%2").arg(chart).arg(row);
    }
  }
  report.setPlainText(paragraphs.join(u'\n'));
  MarkChartRows(report, rows);
}

TEST_F(PrintTest, AChartIsOnOnePageAndItsRowsDoNotWrap) {
  FillWithCharts(report, 12);
  SetDisplayLineSpacing(report);
  const std::unique_ptr<QPrinter> printer = PdfPrinter(file("charts.pdf"));
  ASSERT_TRUE(PrintReport(report, *printer, kJob, prompter));
  const QStringList pages = PdfPages(file("charts.pdf"));
  ASSERT_GE(pages.size(), 3);
  for (int chart = 1; chart <= 12; ++chart) {
    QList<int> pagesOfRows;
    for (int row = 1; row <= 7; ++row) {
      const QString whole = QStringLiteral("130+ Very Superior (about 2 in 100 people) c%1r%2").arg(chart).arg(row);
      for (int page = 0; page < pages.size(); ++page) {
        if (pages[page].contains(QStringLiteral("c%1r%2").arg(chart).arg(row))) pagesOfRows << page;
      }
      // The whole row text is found only if pdftotext shows it unbroken on one line.
      EXPECT_TRUE(pages.join("").contains(whole)) << "a row wraps: " << whole.toStdString();
    }
    // Each tag must be found exactly once, and all seven on the same page.
    ASSERT_EQ(pagesOfRows.size(), 7) << chart;
    EXPECT_EQ(pagesOfRows.count(pagesOfRows.front()), 7) << "chart " << chart << " is split between pages";
  }
}

TEST_F(PrintTest, AParagraphWithATabWrapsAndPrintsEveryWord) {
  const auto words = [](const QString& name, int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i) list << name + QString::number(i);
    return list;
  };
  // One paragraph begins with a tab and the other has a tab in its middle. Each has 90 numbered
  // words that must wrap over several lines.
  const std::pair<const char*, QString> cases[] = {
      {"lead", "\t" + words("lead", 1, 90).join(u' ')},
      {"mid", words("mid", 1, 45).join(u' ') + "\t" + words("mid", 46, 90).join(u' ')},
  };
  QStringList paragraphs;
  for (const auto& [name, text] : cases) paragraphs << text;
  report.setPlainText(paragraphs.join(u'\n'));
  SetDisplayLineSpacing(report);
  const std::unique_ptr<QPrinter> printer = PdfPrinter(file("tabs.pdf"));
  ASSERT_TRUE(PrintReport(report, *printer, kJob, prompter));
  const QString printed = PdfPages(file("tabs.pdf")).join(u'\n');
  for (const auto& [name, text] : cases) {
    QStringList found;
    const QRegularExpression word(QStringLiteral("\\b%1\\d+\\b").arg(name));
    for (auto it = word.globalMatch(printed); it.hasNext();) found << it.next().captured();
    // Every word must be found exactly once and in order, so none is lost or repeated at a wrap.
    EXPECT_EQ(found, words(name, 1, 90)) << name << ":\n" << printed.toStdString();
  }
}

}  // namespace

namespace {

TEST_F(PrintTest, SaveAsWritesTheLineSpacingOfThePrintedReport) {
  fill(1);
  ScriptedFileChooser files;
  files.answerNext(file("spacing.rtf"));
  ASSERT_TRUE(ExportReport(report, dir.path(), "Lee Ann - Client Report.rtf", files, prompter));
  QFile saved(file("spacing.rtf"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray rtf = saved.readAll();
  // The saved file must not carry the screen's spacing.
  EXPECT_FALSE(rtf.contains("\\sl360")) << "the screen's 150 % spacing";
  EXPECT_FALSE(rtf.contains("\\slmult1"));
  EXPECT_TRUE(AtScreenSpacing(report)) << "the report on screen keeps its spacing";
  SetWholeTextLineSpacing(report, kPrintedLineSpacing);
  // Once the report itself is set to printed spacing, its RTF must equal the saved bytes.
  EXPECT_EQ(rtf, report.rtf()) << "the file holds the report itself at single spacing";
}

TEST_F(PrintTest, ThePagesAreTheReportItselfAtSingleSpacing) {
  fill(2);
  report.setSelectionStart(0);
  report.setLineSpacing(200);  // the examiner's own spacing of a paragraph
  const auto printed = [&](const char* name) {
    const std::unique_ptr<QPrinter> printer = PdfPrinter(file(name));
    EXPECT_TRUE(PrintReport(report, *printer, kJob, prompter));
    // The -bbox output gives each word's position, and only what follows the <doc> tag is
    // compared.
    return ::Run("pdftotext", {"-bbox", file(name), "-"}).section("<doc>", 1);
  };
  const QString fromTheCopy = printed("copy.pdf");
  SetWholeTextLineSpacing(report, kPrintedLineSpacing);
  // The pages printed from the copy match those printed from the report itself at single spacing,
  // so the copy overrides the paragraph's own 200 spacing.
  EXPECT_EQ(fromTheCopy, printed("itself.pdf"));
  EXPECT_TRUE(fromTheCopy.contains("Paragraph")) << fromTheCopy.toStdString();
}

}  // namespace
