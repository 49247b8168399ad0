/*
 * Checks the program's start-up against a private program folder in a temporary folder. Each test
 * answers the modal windows through a ModalScript and catches message boxes in the
 * ScriptedPrompter installed as the message sink. It then checks the globals gDB, gUserName and
 * gCaseID, and whether the single-instance lock and the case database were let go. The tests cover
 * a first start and later starts, reopening a stored client, cancelling or failing the login, a
 * second copy, damaged or foreign case databases, missing norm folders and a scoring library that
 * cannot be loaded.
 */
#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <unistd.h>

#include "cases/case_record.h"
#include "date_box.h"
#include "library/scoring_library.h"
#include "modal_script.h"
#include "start_steps.h"
#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "qt_test_app.h"
#include "scripted_prompter.h"
#include "security/password_hash.h"
#include "shell/main_window.h"
#include "single_instance_lock.h"

namespace {

using Step = ModalScript::Step;

// Members are built in declaration order, so folder exists before program takes its path.
class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallMessages(&prompter); }
  // Clears the sink before the fixture's prompter is destroyed.
  void TearDown() override { InstallMessages(nullptr); }

  // Runs start-up with the modal windows answered by `steps`.
  bool start(std::vector<Step> steps) {
    // The script must exist before start() so it is in place when the modal windows open; its
    // record is read only after start returns.
    ModalScript script(std::move(steps));
    const bool started = program.start();
    EXPECT_TRUE(script.finished()) << "not every window came";
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    return started;
  }

  // Storing a hash up front makes the start see an administrator password that is already set, so
  // no SetPassword step is needed.
  void storeAdministratorPassword(const QString& password) {
    Database db = Database::open(folder.database(), OpenMode::Exclusive);
    db.execute("UPDATE tblSecurity SET Password = ? WHERE UserName = 'admin'",
               {HashPassword(password, ProgramPasswordHashCost()).value().toStdString()});
  }

  // After a start that ended: nothing is left open or locked.
  void expectNothingLeftOpen() {
    // A start that ended must release everything: gDB is empty, the lock can be taken again and
    // the file opens exclusively.
    EXPECT_FALSE(gDB.has_value());
    SingleInstanceLock again(folder.file("TORVA.lock"));
    EXPECT_EQ(again.state(), SingleInstanceLock::State::Acquired);
    EXPECT_NO_THROW(Database::open(folder.database(), OpenMode::Exclusive));
  }

  ProgramFolder folder;
  ScriptedPrompter prompter;
  Program program{folder.path()};
};

TEST_F(ProgramStartTest, FirstStartSetsTheAdministratorPasswordThenLogsIn) {
  // The password is set as "Top1" and entered as "top1", so this start succeeds only if the login
  // ignores case, as the later-start test also requires.
  ASSERT_TRUE(start({Notice(), SetPassword(QStringLiteral("Top1")), LogIn(QStringLiteral("admin"), QStringLiteral("top1"))}));
  // The only message is the confirmation of the new password.
  EXPECT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked().at(0).title, QStringLiteral("Update Successful"));
  EXPECT_EQ(gUserName, QStringLiteral("admin"));
  // No case has been opened yet, so the new-case id is current.
  EXPECT_EQ(gCaseID, kNewCaseId);
  EXPECT_EQ(gVersion, QStringLiteral("1.1.0.0"));

  MainWindow* window = program.mainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isMaximized());
  ASSERT_NE(Screens().active(), nullptr);
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("DEMOG"));
  EXPECT_TRUE(window->mdiArea()->activeSubWindow()->isMaximized());

  // Closing the main window must close the case database; the check then reads the stored password
  // to prove it was saved as a hash, not as typed.
  window->close();
  EXPECT_FALSE(gDB.has_value());
  Database db = Database::open(folder.database(), OpenMode::Exclusive);
  Recordset admin = db.query("SELECT Password FROM tblSecurity WHERE UserName = 'admin'");
  EXPECT_TRUE(IsPasswordHash(QString::fromStdString(admin.value("Password").text().value_or(""))));
}

TEST_F(ProgramStartTest, AStoredClientOpensAgainAfterARestart) {
  // Holds the id past the scope; leaving the scope destroys the first Program so the second can
  // take the lock and the database.
  std::int16_t stored = 0;
  {
    Program first(folder.path());
    ModalScript script(
        {Notice(), SetPassword(QStringLiteral("top1")), LogIn(QStringLiteral("admin"), QStringLiteral("top1"))});
    ASSERT_TRUE(first.start());
    // The case gets a name and birth date before its record is created.
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseLastName)("Lee");
    Demographics()->txtDOB->setDateText(QStringLiteral("03/14/1970"));
    ASSERT_TRUE(CreateDatabaseCaseRecord());
    stored = gCaseID;
    first.mainWindow()->close();
  }

  Program again(folder.path());
  // No SetPassword step this time, because the first run stored one; the frmOpenCase step is
  // answered only when the menu command runs, after start returns.
  ModalScript script({Notice(), LogIn(QStringLiteral("admin"), QStringLiteral("top1")),
                      {QStringLiteral("frmOpenCase"), ModalScript::Click(QStringLiteral("cmdOK"))}});
  ASSERT_TRUE(again.start());
  // A restart opens no case by itself; only File Open brings back the stored id.
  EXPECT_EQ(gCaseID, kNewCaseId);
  again.mainWindow()->command(QStringLiteral("mnuFileOpen"))->trigger();
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(gCaseID, stored);
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("DEMOG"));
  again.mainWindow()->close();
}

TEST_F(ProgramStartTest, LaterStartsGoStraightToTheLogin) {
  storeAdministratorPassword(QStringLiteral("top1"));
  // Name and password typed in capitals still match the stored lower-case ones.
  ASSERT_TRUE(start({Notice(), LogIn(QStringLiteral("ADMIN"), QStringLiteral("TOP1"))}));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(gUserName, QStringLiteral("admin"));
}

TEST_F(ProgramStartTest, CancellingTheLoginEndsTheProgram) {
  storeAdministratorPassword(QStringLiteral("top1"));
  // Cancel on the login window must end start-up with no main window.
  EXPECT_FALSE(start({Notice(), {QStringLiteral("frmLogin"), ModalScript::Click(QStringLiteral("cmdCancel"))}}));
  EXPECT_EQ(program.mainWindow(), nullptr);
  expectNothingLeftOpen();
}

TEST_F(ProgramStartTest, ThreeFailedLoginsEndTheProgram) {
  storeAdministratorPassword(QStringLiteral("top1"));
  const Step wrong = LogIn(QStringLiteral("admin"), QStringLiteral("nope"));
  // Three wrong passwords in a row; each brings a message, and the last is titled "Login Failure".
  EXPECT_FALSE(start({Notice(), wrong, wrong, wrong}));
  EXPECT_EQ(prompter.asked().size(), 3u);
  EXPECT_EQ(prompter.asked().back().title, QStringLiteral("Login Failure"));
  expectNothingLeftOpen();
}

TEST_F(ProgramStartTest, EscapeOnTheNoticeEndsTheProgramBeforeTheLogin) {
  // The script has no login step, so a login window after Escape would be counted as unexpected.
  EXPECT_FALSE(start({{QStringLiteral("frmCopyRite"), [](QWidget* notice) {
                         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                         QApplication::sendEvent(notice, &escape);
                       }}}));
  expectNothingLeftOpen();
}

TEST_F(ProgramStartTest, ASecondCopyIsRefused) {
  // Holding the lock here stands in for a running copy; the empty script means no window may open.
  SingleInstanceLock running(folder.file("TORVA.lock"));
  ASSERT_EQ(running.state(), SingleInstanceLock::State::Acquired);
  EXPECT_FALSE(start({}));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0].text, QStringLiteral("An instance of ZANT-III-MOX-III Writer is already running!"));
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Critical);
  EXPECT_FALSE(gDB.has_value());
}

TEST_F(ProgramStartTest, ACaseDatabaseThatCannotBeOpenedEndsStartUpWithItsReason) {
  struct Case {
    const char* name;
    std::function<void(ProgramFolder&)> damage;
    const char* reason;
  };
  // Each damage is tried on its own folder and prompter, leaving the fixture's folder untouched.
  const Case cases[] = {
      {"missing", [](ProgramFolder& f) { std::filesystem::remove(f.database()); }, "does not exist"},
      {"not a database", [](ProgramFolder& f) { f.overwrite("TORVA.MDB", std::string(4096, 'x')); },
       "is damaged or is not a database"},
      {"another program's database",
       [](ProgramFolder& f) {
         // A new database with an unrelated table opens as a database but lacks this program's
         // tables.
         std::filesystem::remove(f.database());
         Database::open(f.database(), OpenMode::Create).execute("CREATE TABLE notes (text TEXT)");
       },
       "is not a client database of this program"},
      {"write-protected",
       [](ProgramFolder& f) { std::filesystem::permissions(f.database(), std::filesystem::perms::owner_read); },
       "cannot be written by this account: Permission denied. Nothing could be saved in it."},
  };
  for (const Case& c : cases) {
    ProgramFolder own;
    c.damage(own);
    ScriptedPrompter told;
    InstallMessages(&told);
    Program attempt(own.path());
    EXPECT_FALSE(attempt.start()) << c.name;
    ASSERT_EQ(told.asked().size(), 1u) << c.name;
    // The message must name the reason and end with the sentence that start-up stops.
    EXPECT_TRUE(told.asked()[0].text.contains(QLatin1String(c.reason))) << told.asked()[0].text.toStdString();
    EXPECT_TRUE(told.asked()[0].text.endsWith(QStringLiteral("ZANT-III-MOX-III Writer cannot start.")));
    EXPECT_EQ(told.asked()[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(gDB.has_value()) << c.name;
  }
}

// A client database of another account: one this account may only read ends
// start-up at once; one that others may read or change is used and named in a
// warning, its permissions left as they are.
TEST_F(ProgramStartTest, ACaseDatabaseOfAnotherAccountIsRefusedOrNamedInAWarning) {
  struct Case {
    std::filesystem::perms mode;
    bool starts;
    QString message;
  };
  namespace fs = std::filesystem;
  // readable is mode 0644; everyones adds group and others write, giving the 0666 the warning
  // names.
  const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::others_read;
  const fs::perms everyones = readable | fs::perms::group_write | fs::perms::others_write;
  const Case cases[] = {
      {readable, false,
       "The client database could not be opened:\nThe database %1 cannot be written by this account: Permission "
       "denied. Nothing could be saved in it.\n\nZANT-III-MOX-III Writer cannot start."},
      {everyones, true,
       "The client database %1 belongs to another account, and other accounts on this computer may read or change "
       "it (permissions 0666). ZANT-III-MOX-III Writer does not change another account's file: ask its owner to "
       "make it private."},
  };
  for (const Case& c : cases) {
    ProgramFolder own;
    {
      // The scope closes the database before its mode and owner are changed.
      Database db = Database::open(own.database(), OpenMode::Exclusive);
      db.execute("UPDATE tblSecurity SET Password = ? WHERE UserName = 'admin'",
                 {HashPassword(QStringLiteral("top1")).value().toStdString()});
    }
    fs::permissions(own.database(), c.mode);
    // Gives the file to another user id, leaving the group as it is; without root the chown fails
    // and the rest of the test is skipped.
    if (::chown(own.database().c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0) {
      GTEST_SKIP() << "only root can give the file to another user";
    }
    ScriptedPrompter told;
    InstallMessages(&told);
    Program attempt(own.path());
    std::vector<Step> steps;
    // Only the case that starts shows the notice and login; a refused start must open no window.
    if (c.starts) steps = {Notice(), LogIn(QStringLiteral("admin"), QStringLiteral("top1"))};
    ModalScript script(std::move(steps));
    EXPECT_EQ(attempt.start(), c.starts);
    EXPECT_TRUE(script.finished());
    const QString file = QString::fromStdString(own.database().string());
    // Exactly one message, with %1 replaced by the database path.
    EXPECT_EQ(told.texts(), QStringList(c.message.arg(file)));
    EXPECT_EQ(told.asked().at(0).icon, c.starts ? MessageIcon::Warning : MessageIcon::Critical);
    // The program must leave another account's permissions as they were.
    EXPECT_EQ(fs::status(own.database()).permissions(), c.mode);
    EXPECT_EQ(gDB.has_value(), c.starts);
    // Closing the window releases the database before the next case.
    if (c.starts) attempt.mainWindow()->close();
  }
}

TEST_F(ProgramStartTest, MissingNormFilesEndStartUp) {
  const std::pair<const char*, const char*> cases[] = {{"zantdata", "DLL unable to load ZANT Norm Files"},
                                                       {"moxdata", "DLL unable to load MOX Norm Files"}};
  for (auto [folderName, message] : cases) {
    ProgramFolder own;
    // The norm folder is a link made by ProgramFolder; removing the link and putting an empty
    // folder in its place leaves the build's norms untouched.
    std::filesystem::remove(own.file(folderName));
    std::filesystem::create_directory(own.file(folderName));
    ScriptedPrompter told;
    InstallMessages(&told);
    Program attempt(own.path());
    EXPECT_FALSE(attempt.start()) << folderName;
    EXPECT_EQ(told.texts(), QStringList{QLatin1String(message)});
    EXPECT_EQ(told.asked().at(0).icon, MessageIcon::Critical);
    EXPECT_FALSE(gDB.has_value());
  }
}

TEST_F(ProgramStartTest, AScoringLibraryThatCannotBeLoadedEndsStartUp) {
  // overwrite removes the link first, so only this folder's copy becomes an unloadable file.
  folder.overwrite("libKestrin32.so", "not a library");
  EXPECT_FALSE(start({}));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.asked()[0].text.startsWith(QStringLiteral("The scoring library could not be loaded:")));
  expectNothingLeftOpen();
}

}  // namespace
