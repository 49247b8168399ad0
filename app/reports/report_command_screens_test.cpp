// The report command over the program's own screens, for a stored client.

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "check_list.h"
#include "recommendations/recommendations_data.h"
#include "reports/display_report.h"
#include "reports/report_command.h"
#include "reports/report_state.h"
#include "screens/recommendations/recommendations_screen.h"
#include "testing/history_screens_fixture.h"

namespace {

// SetUp enters a date in the demographics field and starts with no report builders and an empty
// prompter; TearDown resets gReportSelection so that no choice carries into the next test.
class ReportCommandScreensTest : public HistoryScreensFixture {
 protected:
  void SetUp() override {
    HistoryScreensFixture::SetUp();
    enter(Demographics()->txtZantDOT, "05022020");
    ForgetReportBuilders();
    prompter.clear();
  }
  void TearDown() override {
    gReportSelection = ReportSelection{};
    HistoryScreensFixture::TearDown();
  }

  // Runs the command and cancels its dialog; the names of the modal windows that came.
  QStringList runAndCancel(const std::function<void()>& command = ReportSelectAndRun) {
    QStringList dialogs;
    // Each modal that appears is recorded by name; a dialog is then rejected, so the command
    // returns right after its report dialog.
    OnNextModal([&dialogs](QWidget* modal) {
      dialogs << modal->objectName();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    command();
    return dialogs;
  }

  // The first text field of a table.
  static std::string_view TextField(HistoryTableId id) {
    for (const HistoryField& field : HistoryTableOf(id).fields) {
      // Fields of length 2 or less are passed over; a table with no longer text field gives an
      // empty name.
      if (field.kind == HistoryControlKind::Text && field.length > 2) return field.name;
    }
    return {};
  }

  // A row of the table whose first text field holds `answer`.
  static HistoryRow RowWithText(HistoryTableId id, const char* answer) {
    HistoryRow row(HistoryTableOf(id));
    row.setValue(TextField(id), std::string(answer));
    return row;
  }

  static QString Shown(int screen, HistoryTableId id) {
    return qobject_cast<HistoryScreen*>(Screens().screen(screen))->shownRow().text(TextField(id));
  }
};

// Screen 4 was never loaded, so the command loads it from the stored row and leaves it hidden.
// Screen 5 was shown and then left, so it keeps its old text even though the stored row changed.
// DEMOG stays active throughout.
TEST_F(ReportCommandScreensTest, HistoryScreensAreFilledFromTheirRowsAndLoadedOnesKeepWhatTheyShow) {
  store(RowWithText(HistoryTableId::Referral, "stored referral"));
  store(RowWithText(HistoryTableId::Personal, "personal as shown"));
  show<HistoryScreen>(5);
  leave();
  // Changed behind the loaded screen's back: the screen keeps what it shows.
  store(RowWithText(HistoryTableId::Personal, "personal changed since"));

  EXPECT_EQ(runAndCancel(), QStringList{"frmReportDlg"});
  // Every history screen, 4 to 9, must exist after the command.
  for (int number = 4; number <= 9; ++number) EXPECT_NE(Screens().screen(number), nullptr) << number;
  EXPECT_EQ(Shown(4, HistoryTableId::Referral), QStringLiteral("stored referral"));
  EXPECT_FALSE(Screens().screen(4)->isVisible());
  EXPECT_EQ(Shown(5, HistoryTableId::Personal), QStringLiteral("personal as shown"));
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("DEMOG"));
}

// Ticks made on a loaded screen reach the database before the dialog: item 1 of list 0 is stored
// as mask bit 1, which is 2.
TEST_F(ReportCommandScreensTest, TheTicksOfALoadedRecommendationsScreenAreStoredFirst) {
  auto* recommendations = show<RecommendationsScreen>(10);
  leave();
  recommendations->list(0)->setSelected(1, true);
  runAndCancel();
  RecommendationMasks stored{};
  ASSERT_TRUE(RecommendationsData_Load(stored));
  EXPECT_EQ(stored[0], 2u);
}

// The button's caption is checked as well as its effect, which is that the report dialog comes.
TEST_F(ReportCommandScreensTest, TheRecommendationsScreensNextRunsTheCommand) {
  auto* recommendations = show<RecommendationsScreen>(10);
  EXPECT_EQ(recommendations->cmdReport->text(), QStringLiteral("&Next -->"));
  EXPECT_EQ(runAndCancel([recommendations] { recommendations->cmdReport->click(); }), QStringList{"frmReportDlg"});
}

}  // namespace
