/*
 * Tests report windows on ReportWindowsFixture: DisplayReport with registered builders, including
 * one that fails, and the narrative window's effect on the main window's five entries and on the
 * report flags. It also covers Back to screen 10 and the texts and answers of
 * ReportWindowOpenWarning. The prompter records each question and returns the answer queued with
 * answerNext.
 */
#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

#include "reports/narrative_window.h"
#include "rich_text_editor.h"
#include "testing/report_windows_fixture.h"

namespace {

// The full question for kind 1, raised when a data screen becomes active.
const QString kScreenWarning = QStringLiteral(
    "The Report Window is open. Changes to data on this screen will not be reflected in your report unless you "
    "generate the report again.\n\nWould you like to close the Report Window now?");
// The full question for kind 2, raised when the options open.
const QString kOptionsWarning = QStringLiteral(
    "The Report Window is open. Changes to the options for the current client will not be reflected in your "
    "report unless you generate the report again.\n\nWould you like to close the Report Window now?");

class ReportWindowsTest : public ReportWindowsFixture {
 protected:
  NarrativeReportWindow* openNarrative(const QString& title) {
    NarrativeReportWindow* window = NarrativeWindow();
    window->setReportTitle(title);
    ShowNarrativeWindow();
    return window;
  }
};

// DisplayReport returns −1 both when a builder ran and when a code has none, including the unknown
// 99; only the statistical builder runs, and it gets its code as the int 3.
TEST_F(ReportWindowsTest, DisplayReportRunsTheBuilderOfItsCodeAndIgnoresOthers) {
  std::vector<int> built;
  RegisterReportBuilder(kStatisticalReport, [&built](int code) { built.push_back(code); });

  EXPECT_EQ(DisplayReport(kStatisticalReport), -1);
  EXPECT_EQ(DisplayReport(kZantInterpretiveReport), -1);
  EXPECT_EQ(DisplayReport(ReportCode(99)), -1);
  EXPECT_EQ(built, std::vector<int>{3});
  EXPECT_TRUE(CanBuildReport(kStatisticalReport));
  EXPECT_FALSE(CanBuildReport(kZantInterpretiveReport));
  EXPECT_TRUE(prompter.asked().empty());
}

// The builder writes into the narrative window and then throws. DisplayReport returns 0 and shows
// one critical message with the exception's text, and no REPORT screen or open flag is left
// behind.
TEST_F(ReportWindowsTest, AFailedBuildIsToldAndLeavesNoHalfMadeWindow) {
  RegisterReportBuilder(kZantInterpretiveReport, [](int) {
    NarrativeWindow()->TxInterpReport->setPlainText(QStringLiteral("half a report"));
    throw std::runtime_error("The paragraph store is missing.");
  });

  EXPECT_EQ(DisplayReport(kZantInterpretiveReport), 0);
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0],
            (Message{QStringLiteral("Error: The paragraph store is missing. (displaying report)"), MessageIcon::Critical,
                     MessageButtons::Ok, std::nullopt, QStringLiteral("Report Error")}));
  EXPECT_EQ(Screens().findByTag(QStringLiteral("REPORT")), nullptr);
  EXPECT_FALSE(gReportWindowOpen);
}

TEST_F(ReportWindowsTest, TheNarrativeWindowSwitchesTheEntriesAndFlagsWhileActive) {
  // Set first, so the test shows that activating the narrative window clears it.
  gStatViewerActive = true;
  NarrativeReportWindow* window = openNarrative(QStringLiteral("ZANT Report"));
  // The window title gets the client's name after the report title.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ZANT Report for Ann Lee"));
  EXPECT_EQ(entries(), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_FALSE(gStatViewerActive);
  EXPECT_TRUE(gReportWindowOpen);
  EXPECT_FALSE(window->cmdExport->isVisible());
  EXPECT_FALSE(window->TxDataReader->isVisible());
  EXPECT_TRUE(window->TxInterpReport->isVisible());

  // Showing data screen 0 raises the kind 1 warning; the queued No keeps the report open while all
  // five entries turn off.
  prompter.answerNext(MessageAnswer::No);
  Screens().show(0);
  EXPECT_EQ(entries(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_TRUE(gReportWindowOpen) << "still open behind the data screen";

  Screens().showScreen(window);
  // Closing from the window asks nothing and brings back DEMOG, the data screen shown before.
  window->cmdClose->click();
  EXPECT_EQ(Screens().findByTag(QStringLiteral("REPORT")), nullptr);
  EXPECT_EQ(entries(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_FALSE(gReportWindowOpen);
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("DEMOG"));
  EXPECT_EQ(prompter.asked().size(), 1u) << "closing the report asks nothing";
}

TEST_F(ReportWindowsTest, BackGoesToTheRecommendationsScreen) {
  // Registering screen 10 makes Back available; its click reaches that screen, and the warning
  // asked on the way is answered No.
  Screens().registerScreen(10, [this] { return new LoggingScreen(10, QStringLiteral("RECOMMEND"), &log); });
  NarrativeReportWindow* window = openNarrative(QStringLiteral("Client Report"));
  ASSERT_TRUE(window->cmdBackViewer->isVisible());
  prompter.answerNext(MessageAnswer::No);
  window->cmdBackViewer->click();
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("RECOMMEND"));
  EXPECT_TRUE(gReportWindowOpen);
}

TEST_F(ReportWindowsTest, WithoutTheRecommendationsScreenThereIsNoBack) {
  EXPECT_TRUE(openNarrative(QStringLiteral("ZANT Report"))->cmdBackViewer->isHidden());
}

// With no report window open, neither kind asks anything.
TEST_F(ReportWindowsTest, TheWarningAsksOnlyWhileAReportWindowIsOpen) {
  ReportWindowOpenWarning(1);
  ReportWindowOpenWarning(2);
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(ReportWindowsTest, TheWarningNamesWhatWouldBeLostAndNoKeepsTheWindow) {
  openNarrative(QStringLiteral("ZANT Report"));
  const struct {
    int kind;
    const QString& text;
  } cases[] = {{1, kScreenWarning}, {2, kOptionsWarning}};
  for (const auto& c : cases) {
    prompter.clear();
    prompter.answerNext(MessageAnswer::No);
    ReportWindowOpenWarning(c.kind);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0], (Message{c.text, MessageIcon::Information, MessageButtons::YesNo,
                                            MessageAnswer::No, QStringLiteral("ZANT-III-MOX-III Writer")}));
    EXPECT_NE(Screens().findByTag(QStringLiteral("REPORT")), nullptr);
    EXPECT_TRUE(gReportWindowOpen);
  }
}

// Answering Yes to the data-screen warning closes the report window, and the data screen becomes
// active.
TEST_F(ReportWindowsTest, YesOnADataScreenClosesTheReportWindowAndTheScreenComesForward) {
  openNarrative(QStringLiteral("ZANT Report"));
  prompter.answerNext(MessageAnswer::Yes);
  Screens().show(0);
  EXPECT_EQ(prompter.texts(), QStringList{kScreenWarning});
  EXPECT_EQ(Screens().findByTag(QStringLiteral("REPORT")), nullptr);
  EXPECT_FALSE(gReportWindowOpen);
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("DEMOG"));
}

}  // namespace
