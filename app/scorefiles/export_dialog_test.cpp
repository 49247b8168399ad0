/*
 * Tests what the export dialog does with its choice. OK must store the score still being typed on
 * the open screen before the export reads it. A screen that cannot be stored must stop the export
 * before any file name is asked for. OK with no option chosen must only close the dialog. SetUp
 * registers the screens, stores and opens case 1 with full ZANT-III scores, and shows screen 1.
 * Each test scripts `chooser` with the file name before the dialog runs, because the export asks
 * for its file through it.
 */
#include "scorefiles/export_dialog.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "cases/case_lifecycle.h"
#include "navigation/data_screen.h"
#include "score_box.h"
#include "scorefiles/export_fixture.h"
#include "screens/registered_screens.h"

namespace {

class ExportDialogTest : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    RegisterScreens(makeScreens());
    area->show();
    QApplication::setActiveWindow(area.get());
    InitializeNewCase();
    store({.caseId = 1, .first = "Ann", .middle = "", .last = "Lee", .id = "1", .sex = "Female",
           .examiner = "Dr. Ann Brook", .birth = {1950, 3, 4}, .zantTest = QDate(2024, 3, 4),
           .zantScores = FullZantScores(), .moxTest = QDate(2024, 3, 5)});
    ASSERT_TRUE(OpenCase(1));
    ASSERT_TRUE(Screens().show(1));
    // Messages raised while the case was opened must not count in the tests' checks of `prompter`.
    prompter.clear();
  }

  // Types into the first raw-score box and stays in it, as a user who goes straight to the menu.
  static void typeWithoutLeaving(const char* keys) {
    ScoreBox* box = Screens().active()->findChild<ScoreBox*>(QStringLiteral("txtRS(0)"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
    // Focus still in the box proves the box was never left, so only the export itself can have
    // stored the typed value.
    ASSERT_TRUE(box->hasFocus());
  }

  static void exportZant() {
    ExportDialog dialog;
    // Option 0 with OK is the choice these tests expect to write the ZANT-III file at path().
    dialog.optExport(0)->click();
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  }

  QString path() const { return QString::fromStdString((folder / "ZANT3.DAT").string()); }
};

TEST_F(ExportDialogTest, TheScoreBeingTypedIsStoredAndExported) {
  typeWithoutLeaving("5");
  chooser.answerNext(path());
  exportZant();
  EXPECT_EQ(prompter.texts(), QStringList{"ZANT-III database records successfully exported to file " + path()});
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Takes the file's second line; index 9 is its tenth field, the first raw score after the nine
  // case fields that open every line.
  const QList<QByteArray> line = file.readAll().split('\n')[1].split(',');
  EXPECT_EQ(line[9], "5");  // slot 0
  // The scoring library must also hold the typed 5 for slot 0 after the export.
  EXPECT_EQ(K32_TEXT(GetZantRawScore, 0), QStringLiteral("5"));
}

TEST_F(ExportDialogTest, AScreenThatCannotBeStoredStopsTheExport) {
  // The trigger aborts every update of the ZANT-III raw-score rows, so storing the typed score
  // fails with the text "refused".
  db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblZantRawScores BEGIN SELECT RAISE(ABORT, 'refused'); END");
  typeWithoutLeaving("5");
  chooser.answerNext(path());
  exportZant();
  // No file request means the export stopped before asking for a name, and the scripted answer was
  // never used.
  EXPECT_TRUE(chooser.requests().empty());
  EXPECT_FALSE(QFile::exists(path()));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.texts()[0].contains("refused")) << prompter.texts()[0].toStdString();
}

TEST_F(ExportDialogTest, OkWithNothingChosenOnlyCloses) {
  ExportDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ZANT-III-MOX-III Writer Export Data"));
  for (int index = 0; index < 3; ++index) EXPECT_FALSE(dialog.optExport(index)->isChecked());
  dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  // OK accepts the dialog even when no option is checked.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(chooser.requests().empty());
  EXPECT_TRUE(prompter.texts().isEmpty());
}

}  // namespace
