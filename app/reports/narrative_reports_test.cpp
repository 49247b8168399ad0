// The narrative reports in the program: built into the narrative window
// through DisplayReport, printed and saved from the main window's entries.

#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>

#include "fixture_paragraphs.h"
#include "navigation/screen_manager.h"
#include "program/file_dialogs.h"
#include "reports/display_report.h"
#include "reports/narrative_reports.h"
#include "reports/narrative_window.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "rich_text_editor.h"
#include "scripted_file_chooser.h"
#include "shell/main_window.h"
#include "testing/print_dialog_user.h"
#include "testing/program_fixture.h"

namespace {

// Each test starts with a freshly shown, active main window, scripted file dialogs, the program
// folder set to the fixture folder, the client Ann Lee, and only the narrative builders
// registered.
class NarrativeReportsTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    window = std::make_unique<MainWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    InstallFileDialogs(&files);
    // The trailing slash matters because the messages add file names straight onto this folder, as
    // in gProgramFolder + "ReptData.mdb".
    gProgramFolder = QString::fromStdString(folder.path().string()) + u'/';
    // Clearing both flags means no test inherits an open report window or an active statistics
    // viewer from an earlier test.
    gStatViewerActive = false;
    gReportWindowOpen = false;
    // The names give the caption ending "for Ann Lee" and the proposed file name starting "Lee Ann
    // - ".
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseLastName)("Lee");
    // Forgetting the builders before registering them keeps a builder left over from another test
    // out of DisplayReport's table.
    ForgetReportBuilders();
    RegisterNarrativeReports();
  }
  void TearDown() override {
    // A null choice puts the program's own print dialog back, so a test's printer lambda cannot
    // outlive the locals it captures.
    SetNarrativePrinterChoice(nullptr);
    ForgetReportBuilders();
    InstallFileDialogs(nullptr);
    window.reset();
    ProgramFixture::TearDown();
  }

  // Tests that skip this helper, or build only the paragraph database, are the ones that check the
  // missing-database messages.
  void buildParagraphs() {
    BuildFixtureParagraphDatabase(folder.path());
    BuildFixtureBaseRates(folder.path());
  }
  NarrativeReportWindow* reportWindow() const {
    // The window is looked up by its tag each time rather than kept, so the result is null
    // whenever no report window is loaded.
    return qobject_cast<NarrativeReportWindow*>(window->screens().findByTag(kReportWindowTag));
  }
  QAction* entry(const char* name) const { return window->command(QLatin1String(name)); }

  std::unique_ptr<MainWindow> window;
  ScriptedFileChooser files;
};

// The four codes must all be buildable once RegisterNarrativeReports has run. Save As is disabled
// before the build and enabled afterwards because the window's activated() calls
// EnableSaveAs(true). A report that is shown makes DisplayReport return -1.
TEST_F(NarrativeReportsTest, TheInterpretiveReportsAreBuiltIntoTheNarrativeWindow) {
  for (ReportCode code : {kMoxInterpretiveReport, kZantInterpretiveReport, kClinicalReviewReport, kBothInterpretiveReport}) {
    EXPECT_TRUE(CanBuildReport(code)) << code;
  }
  buildParagraphs();
  EXPECT_FALSE(entry("cmdSaveAs")->isEnabled());
  EXPECT_FALSE(entry("mnuFileSaveAs")->isEnabled());

  EXPECT_EQ(DisplayReport(kBothInterpretiveReport), -1);
  NarrativeReportWindow* shown = reportWindow();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), "ZANT/MOX Report for Ann Lee");
  // The expected text starts with the markers the fixture paragraphs write, then the client's name
  // with two spaces between first and last name.
  EXPECT_TRUE(shown->TxInterpReport->plainText().startsWith("‹ZANT0026› ‹ZANT0030› Ann  Lee,"))
      << shown->TxInterpReport->plainText().toStdString();
  EXPECT_TRUE(entry("cmdSaveAs")->isEnabled());
  EXPECT_TRUE(entry("mnuFileSaveAs")->isEnabled());
  EXPECT_TRUE(gReportWindowOpen);
  // A successful build asks no question at all.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
}

TEST_F(NarrativeReportsTest, AReportOpensAtItsTitle) {
  buildParagraphs();
  // At 640 by 420 the report is longer than its window, so the scroll bar has a range and a value
  // of 0 really means the top.
  window->resize(640, 420);
  EXPECT_EQ(DisplayReport(kBothInterpretiveReport), -1);
  NarrativeReportWindow* shown = reportWindow();
  ASSERT_NE(shown, nullptr);
  QScrollBar* scroll = shown->TxInterpReport->view()->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0) << "the report is longer than its window";
  EXPECT_EQ(scroll->value(), 0);
  EXPECT_EQ(shown->TxInterpReport->selectionStart(), 0);
}

TEST_F(NarrativeReportsTest, TheClientReportOpensUnderItsCaption) {
  EXPECT_TRUE(CanBuildReport(kClientReport));
  buildParagraphs();
  EXPECT_EQ(DisplayReport(kClientReport), -1);
  NarrativeReportWindow* shown = reportWindow();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowTitle(), "Client Report for Ann Lee");
  EXPECT_TRUE(shown->TxInterpReport->plainText().contains("‹CL103›")) << shown->TxInterpReport->plainText().toStdString();
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
}

// Without buildParagraphs there is no paragraph database. DisplayReport returns 0, shows exactly
// one error naming the full path and the action, titles it "Report Error", and loads no window.
TEST_F(NarrativeReportsTest, AMissingParagraphDatabaseIsOneMessageAndNoWindow) {
  EXPECT_EQ(DisplayReport(kZantInterpretiveReport), 0);
  ASSERT_EQ(prompter.texts().size(), 1);
  EXPECT_EQ(prompter.texts()[0], "Error: The database " + gProgramFolder + "ReptData.mdb does not exist. (displaying report)");
  EXPECT_EQ(prompter.asked()[0].title, "Report Error");
  EXPECT_EQ(reportWindow(), nullptr);
}

// Without its base rates the memory part is still written: the window opens
// and one message says what is wrong with the base-rate database.
TEST_F(NarrativeReportsTest, AMissingBaseRateDatabaseIsOneMessageAndTheReportIsShown) {
  // Only the paragraph database exists, so each build below is missing its base-rate database.
  BuildFixtureParagraphDatabase(folder.path());
  for (ReportCode code : {kMoxInterpretiveReport, kBothInterpretiveReport}) {
    SCOPED_TRACE(code);
    // Clearing the prompter on each pass means only this code's messages are counted.
    prompter.clear();
    EXPECT_EQ(DisplayReport(code), -1);
    ASSERT_NE(reportWindow(), nullptr);
    EXPECT_TRUE(reportWindow()->isVisible());
    // The whole message list is compared, so a second message of any kind would fail the test.
    ASSERT_EQ(prompter.texts(), QStringList("Error: 8 base rates could not be read from the base-rate database " +
                                            gProgramFolder +
                                            "ZantMoxNewTables.mdb: the file does not exist. Where the report would "
                                            "give them, it says that they are not available."));
    EXPECT_EQ(prompter.asked()[0].title, "Report Error");
  }
}

TEST_F(NarrativeReportsTest, SaveAsWritesTheReportShown) {
  buildParagraphs();
  ASSERT_EQ(DisplayReport(kZantInterpretiveReport), -1);
  const QString saved = QString::fromStdString((folder.path() / "report.rtf").string());
  files.answerNext(saved);
  // The toolbar entry runs one file request. Its proposed name is last name, first name and the
  // kind of report, and reading the saved RTF back gives the same plain text as the window.
  entry("cmdSaveAs")->trigger();
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_TRUE(files.requests()[0].proposedPath.endsWith("/Lee Ann - ZANT Interpretive.rtf"))
      << files.requests()[0].proposedPath.toStdString();
  RichTextEditor readBack;
  ASSERT_TRUE(readBack.loadFromFile(saved));
  EXPECT_EQ(readBack.plainText(), reportWindow()->TxInterpReport->plainText());

  // With the statistics viewer marked active, the menu entry must not reach the narrative Save As,
  // so the request count stays at 1.
  gStatViewerActive = true;  // Save As belongs to the narrative report only
  entry("mnuFileSaveAs")->trigger();
  EXPECT_EQ(files.requests().size(), 1u);
}

TEST_F(NarrativeReportsTest, ABuiltReportIsUnchangedUntilEditedAndAgainOnceSaved) {
  buildParagraphs();
  ASSERT_EQ(DisplayReport(kZantInterpretiveReport), -1);
  NarrativeReportWindow* shown = reportWindow();
  ASSERT_NE(shown, nullptr);
  // Writing the report leaves the document unmodified, and typing at the end of it marks the
  // document modified.
  EXPECT_FALSE(shown->holdsUnsavedWork()) << "writing the report is no edit";
  shown->TxInterpReport->setSelectionStart(-1);
  QTest::keyClicks(shown->TxInterpReport->view(), " More.");
  EXPECT_TRUE(shown->holdsUnsavedWork());

  // A cancelled Save As leaves the modified flag set. A successful one clears it, through
  // markUnchanged as the header describes.
  files.cancelNext();
  entry("cmdSaveAs")->trigger();
  EXPECT_TRUE(shown->holdsUnsavedWork()) << "nothing was saved";
  files.answerNext(QString::fromStdString((folder.path() / "report.rtf").string()));
  entry("cmdSaveAs")->trigger();
  EXPECT_FALSE(shown->holdsUnsavedWork());
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
}

TEST_F(NarrativeReportsTest, PrintGoesToThePrinterChosenForTheJob) {
  buildParagraphs();
  ASSERT_EQ(DisplayReport(kMoxInterpretiveReport), -1);
  const QString pdf = QString::fromStdString((folder.path() / "printed.pdf").string());
  int choices = 0;
  // The hook returns a PDF printer so the pages can be read back. The counter shows that
  // PrintReport asks for a printer exactly once per job.
  SetNarrativePrinterChoice([&] {
    ++choices;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
  });
  EXPECT_TRUE(PrintReport());
  EXPECT_EQ(choices, 1);
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  // Waits up to 60000 ms, that is one minute, for pdftotext to finish.
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  // pdftotext ends every page with a form feed, so one form feed means a one-page report.
  EXPECT_EQ(printed.count(u'\f'), 1) << "one page";
  EXPECT_TRUE(printed.contains("‹ZANT0027›")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("ZANT-III-MOX-III Writer version")) << printed.toStdString();

  // A null printer stands for a cancelled dialog: PrintReport returns false and nothing is asked.
  SetNarrativePrinterChoice([] { return std::unique_ptr<QPrinter>(); });
  EXPECT_FALSE(PrintReport());
  EXPECT_TRUE(prompter.asked().empty()) << "cancelling the dialog says nothing";
}

// Printing to a PDF file in the program's print dialog, onto a link that names
// no file: Save As's question first; nothing is made where the link points,
// and the link itself is replaced by the whole PDF, for its owner only.
TEST_F(NarrativeReportsTest, PrintingToAFileOverALinkAsksFirstAndNeverWritesThroughIt) {
  buildParagraphs();
  ASSERT_EQ(DisplayReport(kZantInterpretiveReport), -1);
  SetNarrativePrinterChoice(nullptr);  // the program's own print dialog
  const QString link = QString::fromStdString((folder.path() / "printed.pdf").string());
  const QString pointed = QString::fromStdString((folder.path() / "elsewhere.pdf").string());
  // The link points at a file that does not exist, so anything created through the link would
  // appear at `pointed`.
  ASSERT_TRUE(QFile::link(pointed, link));
  // No comes first: the dialog stays open and PrintReport returns false. Yes then replaces the
  // file, so the checks after the loop see the file Yes produced.
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SCOPED_TRACE(answer == MessageAnswer::Yes ? "replaced" : "kept");
    prompter.clear();
    prompter.answerNext(answer);
    const PrintDialogUser user(link);
    EXPECT_EQ(PrintReport(), answer == MessageAnswer::Yes);
    EXPECT_TRUE(user.shown);
    EXPECT_EQ(user.leftOpen, answer == MessageAnswer::No) << "No leaves the dialog open to choose again";
    ASSERT_EQ(prompter.texts(), QStringList("printed.pdf already exists.\nDo you want to replace it?"));
    EXPECT_EQ(prompter.asked()[0].title, "Print");
    EXPECT_FALSE(QFileInfo::exists(pointed)) << "nothing is made where the link points";
  }
  const QFileInfo printed(link);
  EXPECT_FALSE(printed.isSymLink());
  // st_mode & 0777 keeps only the permission bits, and 0600 means read and write for the owner
  // alone.
  struct stat mode {};
  ASSERT_EQ(::stat(QFile::encodeName(link).constData(), &mode), 0);
  EXPECT_EQ(mode.st_mode & 0777, 0600u);
  QFile pdf(link);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

TEST_F(NarrativeReportsTest, SaveAsAndPrintLeaveTheReportOnScreenAsItWas) {
  buildParagraphs();
  // A small window makes the report scroll, so a changed scroll position after a command would
  // show.
  window->resize(640, 420);
  ASSERT_EQ(DisplayReport(kBothInterpretiveReport), -1);
  RichTextEditor& report = *reportWindow()->TxInterpReport;
  QScrollBar* scroll = report.view()->verticalScrollBar();
  // The examiner spaces the first paragraph their own way, selects a word
  // further on and scrolls down.
  report.setSelectionStart(0);
  // Line spacing 200 applied at the start gives the first paragraph a format of its own, which the
  // RTF comparison then has to find unchanged.
  report.setLineSpacing(200);
  report.setSelectionStart(100);
  report.setSelectionLength(5);
  // Scrolling to a third of the range leaves a position that differs both from the top and from
  // the end.
  scroll->setValue(scroll->maximum() / 3);
  ASSERT_GT(scroll->value(), 0);
  const QByteArray rtf = report.rtf();
  // Any edit a command made and then undid would show as a different undo count or as an available
  // redo.
  const int undoSteps = report.document()->availableUndoSteps();
  const int scrolled = scroll->value();

  const QString saved = QString::fromStdString((folder.path() / "report.rtf").string());
  const QString pdf = QString::fromStdString((folder.path() / "printed.pdf").string());
  SetNarrativePrinterChoice([&] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
  });
  // Each entry returns whether its command succeeded; Save As counts as succeeding when the file
  // exists.
  const struct {
    const char* command;
    std::function<bool()> run;
  } commands[] = {
      {"Save As",
       [&] {
         files.answerNext(saved);
         entry("cmdSaveAs")->trigger();
         return QFile::exists(saved);
       }},
      {"Print", [&] { return PrintReport(); }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(c.run());
    EXPECT_TRUE(report.rtf() == rtf) << "the text and its formats";
    EXPECT_EQ(report.selectionStart(), 100);
    EXPECT_EQ(report.selectionLength(), 5);
    EXPECT_EQ(scroll->value(), scrolled);
    EXPECT_EQ(report.document()->availableUndoSteps(), undoSteps);
    EXPECT_FALSE(report.document()->isRedoAvailable());
  }
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
}

}  // namespace
