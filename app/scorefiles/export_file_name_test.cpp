/*
 * Tests GetExportFileName against scripted save dialogs and answers. `chooser` returns the queued
 * paths in order and records each proposed path. `prompter` returns the queued answers and records
 * each message. Files are made in the test folder so that NameInUse sees them.
 */
#include "scorefiles/export_file_name.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fstream>

#include "scorefiles/export_fixture.h"

namespace {

class ExportFileNameTest : public ExportFixture {
 protected:
  QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }
  // Any content makes the name an existing file.
  void existing(const char* name) { std::ofstream(path(name).toStdString()) << "x"; }
};

TEST_F(ExportFileNameTest, ANewFileIsTakenAsChosenAndAnExistingOneAfterYes) {
  chooser.answerNext(path("ZANT3.DAT"));
  EXPECT_EQ(GetExportFileName(path("ZANT3.DAT")), path("ZANT3.DAT"));
  // A name not in use is returned with no question.
  EXPECT_EQ(prompter.texts(), QStringList());

  existing("ZANT3.DAT");
  chooser.answerNext(path("ZANT3.DAT"));
  prompter.answerNext(MessageAnswer::Yes);
  EXPECT_EQ(GetExportFileName(path("ZANT3.DAT")), path("ZANT3.DAT"));
  ASSERT_EQ(prompter.asked().size(), 1u);
  const Message& asked = prompter.asked()[0];
  EXPECT_EQ(asked.text, path("ZANT3.DAT") + " already exist.\nDo you wish to overwrite it?");
  EXPECT_EQ(asked.title, QStringLiteral("Exsting File"));
  EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(asked.defaultAnswer, MessageAnswer::No);
  EXPECT_EQ(asked.icon, MessageIcon::Question);
  EXPECT_EQ(chooser.requests()[0].proposedPath, path("ZANT3.DAT"));
  EXPECT_EQ(chooser.unscripted(), 0);
}

TEST_F(ExportFileNameTest, ALinkThatNamesNoFileIsAskedAboutAsAnyExistingName) {
  // The link points at a file that does not exist, and the name is still treated as in use.
  ASSERT_TRUE(QFile::link(path("gone/ZANT3.DAT"), path("ZANT3.DAT")));
  chooser.answerNext(path("ZANT3.DAT"));
  prompter.answerNext(MessageAnswer::Cancel);
  EXPECT_EQ(GetExportFileName(path("ZANT3.DAT")), QString());
  EXPECT_EQ(prompter.texts(), QStringList(path("ZANT3.DAT") + " already exist.\nDo you wish to overwrite it?"));
}

TEST_F(ExportFileNameTest, EachNoProposesTheNameWithAnotherOne) {
  existing("ZANT3.DAT");
  existing("ZANT3_1.DAT");
  // Three dialog answers and two Nos: the third path is free, so it is returned without a third
  // question.
  chooser.answerNext(path("ZANT3.DAT"));
  chooser.answerNext(path("ZANT3_1.DAT"));
  chooser.answerNext(path("ZANT3_1_1.DAT"));
  prompter.answerNext(MessageAnswer::No);
  prompter.answerNext(MessageAnswer::No);
  EXPECT_EQ(GetExportFileName(path("ZANT3.DAT")), path("ZANT3_1_1.DAT"));
  ASSERT_EQ(chooser.requests().size(), 3u);
  // Each proposal is the previous answer with its last four characters replaced by "_1.DAT".
  EXPECT_EQ(chooser.requests()[1].proposedPath, path("ZANT3_1.DAT"));
  EXPECT_EQ(chooser.requests()[2].proposedPath, path("ZANT3_1_1.DAT"));
  EXPECT_EQ(prompter.asked().size(), 2u);
}

TEST_F(ExportFileNameTest, CancelAtTheQuestionOrInTheDialogChoosesNothing) {
  existing("MOX3.DAT");
  chooser.answerNext(path("MOX3.DAT"));
  prompter.answerNext(MessageAnswer::Cancel);
  EXPECT_EQ(GetExportFileName(path("MOX3.DAT")), QString());
  EXPECT_EQ(prompter.asked().size(), 1u);

  prompter.clear();
  // The dialog returns the empty text, so no overwrite question can follow.
  chooser.cancelNext();
  EXPECT_EQ(GetExportFileName(path("MOX3.DAT")), QString());
  EXPECT_EQ(prompter.texts(), QStringList());
}

}  // namespace
