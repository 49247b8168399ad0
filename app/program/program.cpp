/*
 * Runs the program's start-up and holds what stays open for the run: the single-instance lock, the
 * splash window and the main window, with the case database in gDB. start() calls the private
 * steps in a fixed order. Each failing step shows its own critical message and returns false,
 * after which end() releases whatever was acquired. The destructor calls end() too, and resetting
 * an already empty pointer does nothing, so a second release is harmless. run() connects system
 * signals and the session's end to the main window, then enters the Qt event loop.
 */
#include "program/program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>

#include "cases/case_lifecycle.h"
#include "db_error.h"
#include "library/scoring_library.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/product.h"
#include "program/shut_down_signals.h"
#include "reports/registered_reports.h"
#include "screens/registered_screens.h"
#include "security/login_dialog.h"
#include "security/security.h"
#include "shell/main_window.h"
#include "shell/notice_window.h"
#include "shell/program_icon.h"
#include "shell/splash_window.h"
#include "single_instance_lock.h"
#include "ui_font.h"

namespace {

// The application id that the schema script writes into every case database.
constexpr std::int64_t kCaseDatabaseId = 1414484566;
// Besides the matching application id, every one of these must exist in the opened file, or it is
// refused as not a client database.
const char* const kRequiredTables[] = {"tblCaseData",      "tblExaminer",     "tblSecurity", "tblOptions",
                                       "tblOptionsUser",   "tblZantRawScores", "tblMoxRawScores", "qryselAll"};

// Shows a critical box; the caller then returns false so that start() ends the run.
void Stop(const QString& text) { Messages().tell(text, MessageIcon::Critical); }

// For example, reason "X" gives "X", a blank line, then the product name and " cannot start."
QString CannotStart(const QString& reason) {
  return reason + QStringLiteral("\n\n") + kProductName + QStringLiteral(" cannot start.");
}

// The program makes its own client database private when it opens it; one of
// another account keeps its permissions, so a database open to others is named.
void WarnOfSharedCaseDatabase() {
  // Stays silent when the file cannot be stat'ed, belongs to the effective user, or grants no
  // group or other bits (mode & 077 is 0).
  struct stat info {};
  if (::stat(QFile::encodeName(gDatabaseFile).constData(), &info) != 0 || info.st_uid == ::geteuid() ||
      (info.st_mode & 077) == 0) {
    return;
  }
  // Permissions show as four octal digits; mode bits 0664 give "664", padded to "0664".
  Messages().tell(QStringLiteral("The client database %1 belongs to another account, and other accounts on this "
                                 "computer may read or change it (permissions %2). %3 does not change another "
                                 "account's file: ask its owner to make it private.")
                      .arg(gDatabaseFile, QString::number(info.st_mode & 0777, 8).rightJustified(4, u'0'),
                           kProductName),
                  MessageIcon::Warning);
}

}  // namespace

// For example, "/opt/torva" becomes "/opt/torva/" while "/opt/torva/" is kept; every path built
// from folder_ relies on the slash.
QString WithTrailingSlash(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

Program::Program(const QString& programFolder) : folder_(WithTrailingSlash(programFolder)) {}

Program::~Program() { end(); }

// Windows go first, then the database, and the lock last, so the lock is held until everything
// else is closed.
void Program::end() {
  mainWindow_.reset();
  splash_.reset();
  gDB.reset();
  lock_.reset();
}

bool Program::refuseSecondCopy() {
  // The lock file lies in the program folder, so copies started from different folders do not see
  // each other's lock.
  lock_ = std::make_unique<SingleInstanceLock>((folder_ + QStringLiteral("TORVA.lock")).toStdString());
  switch (lock_->state()) {
    case SingleInstanceLock::State::Acquired: return false;
    case SingleInstanceLock::State::HeldByAnother:
      Stop(QStringLiteral("An instance of ") + kProductName + QStringLiteral(" is already running!"));
      return true;
    case SingleInstanceLock::State::Unavailable:
      Stop(CannotStart(QStringLiteral("It cannot tell whether another copy is running:\n") +
                       QString::fromStdString(lock_->error())));
      return true;
  }
  // Reached only for a value outside the three states, which is treated as a refusal.
  return true;
}

void Program::setPaths() {
  gProgramFolder = folder_;
  gIniFile = folder_ + QStringLiteral("TORVA.INI");
  gDatabaseFile = folder_ + QStringLiteral("TORVA.MDB");
  gHelpFolder = folder_ + QStringLiteral("help");
  gZantDataPath = folder_ + QStringLiteral("zantdata/");
  gMoxDataPath = folder_ + QStringLiteral("moxdata/");
  // Also makes the program folder the current directory, so relative paths resolve against it.
  QDir::setCurrent(folder_);
}

bool Program::bindLibrary() {
  const QString path = folder_ + QStringLiteral("libKestrin32.so");
  QString error;
  // A library that is already open is reused rather than opened again.
  if (!ScoringLibrary::IsOpen() && !ScoringLibrary::Open(path, &error)) {
    Stop(CannotStart(QStringLiteral("The scoring library could not be loaded:\n") + error));
    return false;
  }
  // A loaded library that lacks any needed export is refused, naming each missing one, before any
  // of its functions is called.
  const std::vector<std::string> missing = ScoringLibrary::MissingExports();
  if (!missing.empty()) {
    QStringList names;
    for (const std::string& name : missing) names << QString::fromStdString(name);
    Stop(CannotStart(QStringLiteral("The scoring library ") + path +
                     QStringLiteral(" lacks functions that the program needs: ") + names.join(QStringLiteral(", ")) +
                     QStringLiteral(".")));
    return false;
  }
  return true;
}

bool Program::loadNorms() {
  // A nonzero return is a failure. The ZANT-III norms load first, so their failure skips the
  // MOX-III ones; both paths end in "/" from setPaths.
  if (K32(LoadZantDataFiles)(ScoringTextArg(gZantDataPath).constData()) != 0) {
    Stop(QStringLiteral("DLL unable to load ZANT Norm Files"));
    return false;
  }
  if (K32(LoadMoxDataFiles)(ScoringTextArg(gMoxDataPath).constData()) != 0) {
    Stop(QStringLiteral("DLL unable to load MOX Norm Files"));
    return false;
  }
  return true;
}

bool Program::openCaseDatabase() {
  try {
    Database db = Database::open(gDatabaseFile.toStdString(), OpenMode::Exclusive);
    // The file counts as ours only when the id matches and every required table exists; one failed
    // check keeps it false.
    bool ours = db.applicationId() == kCaseDatabaseId;
    for (const char* table : kRequiredTables) ours = ours && db.hasTable(table);
    if (!ours) {
      Stop(CannotStart(QStringLiteral("The file ") + gDatabaseFile +
                       QStringLiteral(" is not a client database of this program.")));
      return false;
    }
    // Moved into gDB only after the checks pass, so a foreign file never becomes the global
    // database.
    gDB.emplace(std::move(db));
    // Runs once gDB is set; it only warns and never stops start-up.
    WarnOfSharedCaseDatabase();
    return true;
  } catch (const DbError& error) {
    Stop(CannotStart(QStringLiteral("The client database could not be opened:\n") +
                     QString::fromStdString(error.what())));
    return false;
  }
}

// The main window is still hidden: the start-up dialogs stand on their own,
// centred on the screen.
bool Program::greetAndLogIn() {
  {
    // Scoped so the notice is destroyed before any login dialog opens.
    NoticeWindow notice;
    notice.exec();
    if (notice.endsProgram()) return false;
  }
  try {
    // Reading the user table can throw DbError, which becomes a start-up failure instead of
    // leaving start() as an exception.
    if (AdministratorPasswordMissing()) {
      LoginDialog setup(LoginDialog::Mode::SetAdministratorPassword);
      setup.exec();
      if (!setup.OK()) return false;
    }
  } catch (const DbError& error) {
    Stop(CannotStart(QStringLiteral("The user table could not be read:\n") + QString::fromStdString(error.what())));
    return false;
  }
  LoginDialog login(LoginDialog::Mode::Login);
  login.exec();
  return login.OK();
}

bool Program::start() {
  // Only the lock exists at this point, so end() releases just that.
  if (refuseSecondCopy()) {
    end();
    return false;
  }
  gVersion = BuildVersionText();
  uifont::UseProportionalFont();
  QApplication::setWindowIcon(ProgramIcon());
  splash_ = std::make_unique<SplashWindow>();
  splash_->show();
  setPaths();
  // Short-circuits, so the database is never opened unless the library and both norm sets loaded.
  if (!bindLibrary() || !loadNorms() || !openCaseDatabase()) {
    end();
    return false;
  }
  // Created with screens and reports registered, but shown only after the login succeeds.
  mainWindow_ = std::make_unique<MainWindow>();
  RegisterScreens(mainWindow_->screens());
  RegisterReports();
  mainWindow_->offerRegisteredScreens();
  if (!greetAndLogIn()) {
    end();
    return false;
  }
  // The splash goes only once the login has succeeded, before the main window shows.
  splash_.reset();
  // Where no window manager maximizes it (a bare X server), it still fills the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) mainWindow_->setGeometry(screen->availableGeometry());
  mainWindow_->showMaximized();
  // The run begins on a new unsaved case showing screen 0.
  gCaseID = kNewCaseId;
  InitializeNewCase();
  Screens().show(0);
  return true;
}

int Program::run() {
  // A raw pointer is captured; the handlers only run inside the event loop, while this Program
  // still owns the window.
  MainWindow* window = mainWindow_.get();
  // Lives until the event loop returns. A signal closes the main window, and the destructor puts
  // back the previous handlers.
  ShutDownSignals endSignals([window] { window->close(); });
  // When the desktop session asks for its data, the active screen stores what it shows.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, [] { Screens().commitActiveScreen(); });
  return QApplication::exec();
}
