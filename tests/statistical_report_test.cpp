// A new user's Statistical report: a client entered, the report asked for
// from the toolbar, paged, printed to a PDF file, and the report window
// closed by the warning when the user goes back to the client's data.

#include <QLabel>
#include <gtest/gtest.h>

#include "check_list.h"
#include "modal_script.h"
#include "option_list.h"
#include "pdf_text.h"
#include "preview_widget.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "qt_test_app.h"
#include "reports/report_state.h"
#include "reports/statistical_viewer.h"
#include "reports/viewer_print.h"
#include "score_box.h"
#include "scripted_prompter.h"
#include "shell/main_window.h"
#include "start_steps.h"
#include "user_steps.h"

namespace {

// The report dialog: Statistical for the ZANT-III, then OK.
ModalScript::Step ChooseStatisticalZant() {
  // Sets the report type by its text and the test-type check list to `1`, which ticks only its
  // first item under the bit-per-item values the check lists use, then presses `cmdReport(0)`.
  return {QStringLiteral("frmReportDlg"), [](QWidget* dialog) {
            dialog->findChild<OptionList*>(QStringLiteral("optlstTypeReport"))->setValue(QStringLiteral("Statistical"));
            dialog->findChild<CheckList*>(QStringLiteral("chklstTestType"))->setValue(1);
            ModalScript::Click(QStringLiteral("cmdReport(0)"))(dialog);
          }};
}

TEST(StatisticalReport, ANewUserGetsPagesPrintsAndClosesTheReport) {
  ProgramFolder folder;
  ScriptedPrompter prompter;
  InstallMessages(&prompter);
  Program program(folder.path());
  {
    ModalScript start({Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
    // On a fresh folder, start-up asks for the administrator's password before the log-in.
    ASSERT_TRUE(program.start());
  }
  MainWindow* window = program.mainWindow();
  QApplication::setActiveWindow(window);
  // Cleared so the final `asked()` checks count only messages from the report and the printing.
  prompter.clear();

  Type("txtFirst", QStringLiteral("Maria"));
  Type("txtLast", QStringLiteral("Okafor"));
  Type("txtZantDOT", QStringLiteral("06102024"));
  Type("txtDOB", QStringLiteral("02141961"));
  // The typed name and dates create a case, so `gCaseID` leaves `kNewCaseId`.
  ASSERT_NE(gCaseID, kNewCaseId);
  ClickNext();
  ASSERT_EQ(Screens().active()->tag(), QStringLiteral("ZANT1"));
  // Six slots get raw scores; slots 3 to 5 stay empty.
  for (const auto& [slot, score] : {std::pair{0, "18"}, {1, "45"}, {2, "77"}, {6, "22"}, {7, "40"}, {8, "15"}}) {
    Type<ScoreBox>(qPrintable(QStringLiteral("txtRS(%1)").arg(slot)), QLatin1String(score));
  }

  {
    ModalScript dialog({ChooseStatisticalZant()});
    Trigger(window, "cmdReport");
    EXPECT_TRUE(dialog.finished());
    EXPECT_TRUE(dialog.unexpected().isEmpty()) << dialog.unexpected().join(u',').toStdString();
  }
  // `nullptr` means no viewer opened; the recorded messages are printed to show why.
  StatisticalViewer* viewer = OpenStatisticalViewer();
  ASSERT_NE(viewer, nullptr) << prompter.texts().join(u'|').toStdString();
  const int pages = viewer->document().pageCount();
  // At least three pages are needed, so that paging down reaches page 2 and the page-2 check of
  // the PDF is meaningful.
  ASSERT_GT(pages, 2);
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Statistical Report for Maria Okafor"));
  EXPECT_EQ(viewer->lblPageNum->text(), QStringLiteral("Page 1 of %1").arg(pages));
  QTest::keyClick(viewer->vp, Qt::Key_PageDown);
  EXPECT_EQ(viewer->lblPageNum->text(), QStringLiteral("Page 2 of %1").arg(pages));
  EXPECT_TRUE(window->command(QStringLiteral("cmdPrint"))->isEnabled());

  const QString pdf = QString::fromStdString(folder.file("printed.pdf").string());
  // The print dialog is replaced by a function that returns a high-resolution PDF printer with
  // `to` set to the page count. Printing then runs without a window, and the PDF can be compared
  // page by page with the viewer.
  SetViewerPrintDialog([pdf](int pageCount) {
    ViewerPrintChoice choice;
    choice.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    choice.printer->setOutputFormat(QPrinter::PdfFormat);
    choice.printer->setOutputFileName(pdf);
    choice.to = pageCount;
    return std::optional<ViewerPrintChoice>(std::move(choice));
  });
  Trigger(window, "mnuFilePrint");
  // Reset straight away so later prints do not reuse this choice.
  SetViewerPrintDialog({});
  const QStringList printed = PdfPageTexts(pdf);
  // `PdfPageTexts` gives one text per PDF page, so the sizes must match the viewer's page count.
  ASSERT_EQ(printed.size(), pages);
  EXPECT_TRUE(printed[0].contains(QStringLiteral("NAME: Maria Okafor")));
  EXPECT_TRUE(printed[1].contains(QStringLiteral("Page 2")));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(u'|').toStdString();

  // Back to the client's data: the report would not follow, so the program offers to close it.
  prompter.answerNext(MessageAnswer::Yes);
  Trigger(window, "mnuWindowScreen0");
  // Exactly one message: the warning that the report window is open.
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.texts()[0].startsWith(QStringLiteral("The Report Window is open. Changes to data on this screen")));
  // Answering Yes closed the viewer, moved to the data screen and disabled `cmdPrint`, since no
  // report remains to print.
  EXPECT_EQ(OpenStatisticalViewer(), nullptr);
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("DEMOG"));
  EXPECT_FALSE(window->command(QStringLiteral("cmdPrint"))->isEnabled());
  window->close();
  // The hook is reset because the prompter goes out of scope when the test ends.
  InstallMessages(nullptr);
}

}  // namespace
