/*
 * Seeds a fresh program folder's database with one client and stored raw scores for both tests,
 * then runs the program and exports the database through File Export. A `ScriptedPrompter` and a
 * `ScriptedFileChooser` are installed as the message and file-dialog hooks before the program
 * starts and are removed at the end. The chooser's answers are queued in order: the ZANT-III file
 * first, then the MOX-III file. After the program closes, the test checks the success messages,
 * the paths the program proposed, and the lines and commas of each written file.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "database.h"
#include "modal_script.h"
#include "program/file_dialogs.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "qt_test_app.h"
#include "scripted_file_chooser.h"
#include "scripted_prompter.h"
#include "shell/main_window.h"
#include "start_steps.h"

namespace {

// One stored client with both test dates and a few raw scores, as the program would have stored it.
void StoreClient(const std::filesystem::path& file) {
  // The rows are written before any `Program` exists, so the database is not opened by the program
  // at the same time.
  Database db = Database::open(file, OpenMode::Exclusive);
  db.execute("INSERT INTO tblCaseData (CaseID, FirstName, MI, LastName, id, sex, BirthDate) "
             "VALUES (1, 'Maria', 'T', 'Okafor', '77', 'Female', '04/12/1971')");
  db.execute("INSERT INTO tblExaminer (CaseID, name) VALUES (1, 'Dr. Ann Brook')");
  // The options row is copied from the admin user's row rather than written column by column. A
  // temp table takes the row, its `CaseID` becomes `1`, and it is inserted into `tblOptions`. With
  // no admin row in `tblOptionsUser`, no options row would be inserted.
  db.execute("CREATE TEMP TABLE defaults AS SELECT * FROM tblOptionsUser WHERE UserName = 'admin'");
  db.execute("UPDATE defaults SET CaseID = 1");
  db.execute("INSERT INTO tblOptions SELECT * FROM defaults");
  db.execute("INSERT INTO tblZantRawScores (CaseID, TestDate, ScoresString) VALUES (1, '03/04/2024', "
             "'18,45,77,-1,-1,-1,22,40,15,17,9,7,20,12,21,30,11,30,6,5,16,')");
  db.execute("INSERT INTO tblMoxRawScores (CaseID, TestDate, ScoresString) VALUES (1, '03/05/2024', "
             "'12,14,4,15,5,16,5,36,4,5,6,7,40,6,8,9,10,5,8,11,9,8,25,10,8,13,4,14,5,22,35,6,20,38,8,20,40,6,"
             "7,7,12,20,20,6,6,10,18,18,10,10,18,34,30,')");
}

TEST(ScoreExportCommand, FileExportDatabaseWritesBothFilesWhereTheUserChose) {
  ProgramFolder folder;
  StoreClient(folder.database());
  ScriptedPrompter prompter;
  ScriptedFileChooser chooser;
  InstallMessages(&prompter);
  InstallFileDialogs(&chooser);
  // The answered paths lie in a subfolder, unlike the proposed paths checked later, so the files
  // show the program writes where the user chose.
  const QString zant = QString::fromStdString(folder.file("client scores/ZANT3.DAT").string());
  const QString mox = QString::fromStdString(folder.file("client scores/MOX3.DAT").string());
  // The subfolder must exist before the program writes into it.
  std::filesystem::create_directory(folder.file("client scores"));
  // Answers are handed out in the order the program asks: ZANT-III, then MOX-III.
  chooser.answerNext(zant);
  chooser.answerNext(mox);
  {
    Program program(folder.path());
    {
      // The start-up script lives only in this block, so it stops answering once the program has
      // started.
      ModalScript script({Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
      ASSERT_TRUE(program.start());
    }
    // Clearing leaves `texts()` holding only the export messages compared below.
    prompter.clear();
    ModalScript script({{QStringLiteral("frmExport"), [](QWidget* dialog) {
                           dialog->findChild<QRadioButton*>(QStringLiteral("optExport(2)"))->click();
                           ModalScript::Click(QStringLiteral("cmdOK"))(dialog);
                         }}});
    program.mainWindow()->command(QStringLiteral("mnuFileExport"))->trigger();
    EXPECT_TRUE(script.finished());
    // An empty `unexpected()` means no other modal window appeared during the export.
    EXPECT_TRUE(script.unexpected().isEmpty());
    EXPECT_FALSE(program.mainWindow()->command(QStringLiteral("mnuFileImport"))->isVisible());
    program.mainWindow()->close();
  }
  EXPECT_EQ(prompter.texts(),
            (QStringList{"ZANT-III database records successfully exported to file " + zant,
                         "MOX-III database records successfully exported to file " + mox}));
  ASSERT_EQ(chooser.requests().size(), 2u);
  // The proposed paths sit in the program folder's root, while the chosen ones are in the
  // subfolder.
  EXPECT_EQ(chooser.requests()[0].proposedPath, folder.path() + "/ZANT3.DAT");
  EXPECT_EQ(chooser.requests()[1].proposedPath, folder.path() + "/MOX3.DAT");
  // Each file is paired with the comma count expected on its client line: 65 for ZANT-III, 192 for
  // MOX-III.
  for (const auto& [file, fields] : {std::pair{zant, 65}, std::pair{mox, 192}}) {
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    // Splitting on `'\n'` gives four pieces: the header, the client line, an empty line, and the
    // empty piece after the final newline.
    ASSERT_EQ(lines.size(), 4);  // header, client, empty line, end
    // The stored month/day/year birth date appears as year-month-day digits. The prefix stops
    // before the test date's last digit so one check fits both files.
    EXPECT_TRUE(lines[1].startsWith("Maria,T,Okafor,77,19710412,2024030")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count(','), fields);
  }
  // The hooks are reset because the prompter and chooser go out of scope when the test ends.
  InstallFileDialogs(nullptr);
  InstallMessages(nullptr);
}

}  // namespace
