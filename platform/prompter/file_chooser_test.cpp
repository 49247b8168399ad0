/*
 * Tests QtFileChooser in two ways: it builds dialogs without showing them and checks their
 * settings, and it drives shown dialogs with accept and reject. It also checks that
 * ScriptedFileChooser gives its scripted answers in order, falls back to the proposed path when
 * the script runs out, and records every request.
 */
#include <QFileDialog>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "qt_file_chooser.h"
#include "qt_test_app.h"
#include "scripted_file_chooser.h"
#include "temp_dir.h"

namespace {

QString PathOf(const TempDir& dir, const std::string& name) { return QString::fromStdString((dir / name).string()); }

TEST(QtFileChooser, ProposesTheFolderAndNameAndNeverAsksAboutOverwriting) {
  TempDir dir;
  const FileRequest request{"Save", PathOf(dir, "ZANT3.DAT"), "Text Files (*.Dat);;All Files (*)", "DAT"};
  QtFileChooser chooser;
  // Save and open dialogs are both built from the same request. They differ only in accept mode
  // and file mode, and both skip the overwrite question.
  for (bool save : {true, false}) {
    std::unique_ptr<QFileDialog> dialog = chooser.build(request, save);
    EXPECT_EQ(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // Compared through QFileInfo rather than as text, so that differently written paths to the
    // same folder still match.
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()), QFileInfo(PathOf(dir, "")));
    // Only the first entry of the two-entry filter is selected.
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Text Files (*.Dat)"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("DAT"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save"));
  }
}

TEST(QtFileChooser, AnswersThePathChosenOrTheEmptyTextOnCancel) {
  TempDir dir;
  const QString existing = PathOf(dir, "MOX3.DAT");
  // The open dialog accepts only an existing file, so the test writes one first.
  std::ofstream(existing.toStdString()) << "x";
  QtFileChooser chooser;

  // A rejected dialog answers the empty text, the FileChooser's answer for Cancel.
  OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(chooser.chooseFileToSave({"Save", PathOf(dir, "ZANT3.DAT"), {}, {}}), QString());

  // Accepting with the proposed name already selected returns that path, even though no such file
  // exists yet.
  OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
  EXPECT_EQ(QFileInfo(chooser.chooseFileToSave({"Save", PathOf(dir, "ZANT3.DAT"), {}, {}})),
            QFileInfo(PathOf(dir, "ZANT3.DAT")));

  OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
  EXPECT_EQ(QFileInfo(chooser.chooseFileToOpen({"Open", existing, {}, {}})), QFileInfo(existing));
}

TEST(ScriptedFileChooser, AnswersFromTheScriptAndRecordsEveryRequest) {
  ScriptedFileChooser chooser;
  // The script is used up in order across both kinds of call: this path answers the save, the
  // cancel answers the open.
  chooser.answerNext("/tmp/a.DAT");
  chooser.cancelNext();
  EXPECT_EQ(chooser.chooseFileToSave({"Save", "/p/ZANT3.DAT", {}, {}}), QStringLiteral("/tmp/a.DAT"));
  EXPECT_EQ(chooser.chooseFileToOpen({"Open", "/p/x.DAT", {}, {}}), QString());
  EXPECT_EQ(chooser.unscripted(), 0);
  // With the script used up, the proposed path comes back, and the call counts as unscripted.
  EXPECT_EQ(chooser.chooseFileToSave({"Save", "/p/MOX3.DAT", {}, {}}), QStringLiteral("/p/MOX3.DAT"));
  // The count is one, because only the third call found the script empty.
  EXPECT_EQ(chooser.unscripted(), 1);
  // Every request is recorded, including the unscripted one.
  ASSERT_EQ(chooser.requests().size(), 3u);
  EXPECT_EQ(chooser.requests()[1].proposedPath, QStringLiteral("/p/x.DAT"));
}

}  // namespace
