/*
 * Implements the user-table routines behind the login dialog: checking a login, counting failed
 * attempts, adding users with their option defaults, and storing new or first administrator
 * passwords. Each routine seeks a user name in tblSecurity through its PrimaryKey index and writes
 * passwords only through HashPassword at ProgramPasswordHashCost. The dialog routines first check
 * the boxes, show any problem with Messages().tell and return true to keep the dialog open. A
 * DbError from the database or from hashing is caught and shown in an error box. A successful
 * login leaves the stored name in gUserName, which ChangePassword later uses to find its row.
 */
#include "security/security.h"

#include <QApplication>

#include "options/options_store.h"
#include "db_error.h"
#include "program/globals.h"
#include "security/login_dialog.h"
#include "program/messages.h"
#include "security/password_hash.h"
#include "program/std_error.h"
#include "text_box.h"

namespace {

const QString kAdministrator = QStringLiteral("admin");

// A Null field gives nullopt rather than an empty string, and HasStoredPassword treats both Null
// and "" as no password.
std::optional<QString> TextOf(const FieldValue& value) {
  std::optional<std::string> text = value.text();
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

// The error box of the routines that report "(number/line)" after the text.
void RoutineError(const char* routine, const DbError& error) {
  // The routine name and the error text fill %1 and %2 in one arg call, and the error code fills
  // %3 in a second one.
  Messages().tell(QStringLiteral("The following error occurred in %1 (modSecurity):  %2   (%3/0)")
                      .arg(QLatin1String(routine), QString::fromStdString(error.what()))
                      .arg(error.code()));
}

// Stores a password in its hashed form in the current row of tblSecurity.
void StorePassword(TableRecordset& users, const QString& password) {
  // users must already sit on the row to change. The hash is made before edit, so a hashing
  // failure throws with the row untouched.
  std::optional<QString> hashed = HashPassword(password, ProgramPasswordHashCost());
  if (!hashed) throw DbError("The password could not be hashed.");
  users.edit();
  users.setValue("Password", hashed->toStdString());
  users.update();
}

// The checks shared by the two dialogs that take a new password twice. True
// when a problem was shown (the dialog stays open).
bool NewPasswordRefused(LoginDialog& dialog, const QString& newPassword, const QString& reEnteredPassword) {
  if (newPassword.isEmpty()) {
    dialog.txtUserName->setFocus();
    Messages().tell(QStringLiteral("Please enter a Password."), MessageIcon::Information,
                    QStringLiteral("Missing Data"));
    return true;
  }
  if (reEnteredPassword.isEmpty()) {
    dialog.txtUserName->setFocus();
    Messages().tell(QStringLiteral("Please Re-enter the Password."), MessageIcon::Information,
                    QStringLiteral("Missing Data"));
    return true;
  }
  if (!SamePassword(newPassword, reEnteredPassword)) {
    dialog.txtUserName->clear();
    dialog.txtPassword->clear();
    dialog.txtUserName->setFocus();
    Messages().tell(QStringLiteral("Passwords do not match."), MessageIcon::Information,
                    QStringLiteral("Password Mismatch"));
    return true;
  }
  return false;
}

}  // namespace

// Lower-cases the given name only, so "ADMIN" and "Admin" both count as the administrator.
bool IsAdministrator(const QString& userName) { return userName.toLower() == kAdministrator; }

// Callers compare the answer against these exact texts, so changing one here needs the same change
// in DoLogin.
QString CheckLogOn(const QString& userName, const QString& password) {
  try {
    TableRecordset users = CaseDatabase().openTable("tblSecurity");
    users.setIndex("PrimaryKey");
    // An empty name, or one not found, leaves seek false.
    if (!users.seek(userName.toStdString())) return QStringLiteral("Invalid User Name");
    // A Null or empty Password gives NoMatch for any typed text, so an admin row that has no
    // password yet refuses every login until its first password is set.
    const PasswordMatch match = MatchPassword(password, TextOf(users.value("Password")));
    if (match == PasswordMatch::NoMatch) return QStringLiteral("Invalid Password");
    // Takes the name as stored, not as typed, so typing "ADMIN" still sets gUserName to "admin".
    // value_or falls back to the typed name only when the stored name is Null.
    gUserName = TextOf(users.value("UserName")).value_or(userName);
    if (match == PasswordMatch::LegacyMatch) {
      // The row still holds the password as typed: keep only its hash from now on.
      try {
        // A failure to rehash is reported but does not refuse the login. The row keeps its plain
        // password and is tried again at the next login.
        StorePassword(users, password);
      } catch (const DbError& error) {
        StdError(QStringLiteral("CheckLogOn"), kSecurityModule, QString::fromStdString(error.what()), error.code());
      }
    }
    return QStringLiteral("-1");
  } catch (const DbError& error) {
    StdError(QStringLiteral("CheckLogOn"), kSecurityModule, QString::fromStdString(error.what()), error.code());
    // "0" is the answer for a database error, and DoLogin treats it as neither kind of failure, so
    // it is not counted.
    return QStringLiteral("0");
  }
}

// gLoginTries is global, so failures add up across dialogs for the whole run, and a successful
// login does not reset it. For example, one wrong password followed by the right one leaves it at
// 1. The third counted failure shows the Critical message and closes the dialog through
// endProgram.
LoginOutcome DoLogin(LoginDialog& dialog, const QString& userName, const QString& password) {
  const QString answer = CheckLogOn(userName, password);
  if (answer == QStringLiteral("-1")) {
    dialog.setOK(true);
    return LoginOutcome::Admitted;
  }
  if (answer == QStringLiteral("Invalid User Name")) {
    LoginDialog::focusAndSelect(dialog.txtUserName);
  } else if (answer == QStringLiteral("Invalid Password")) {
    LoginDialog::focusAndSelect(dialog.txtPassword);
  } else {
    return LoginOutcome::TryAgain;  // the table could not be read; the error is shown already
  }
  ++gLoginTries;
  if (gLoginTries < 3) {
    Messages().tell(answer + QStringLiteral(", try again."), MessageIcon::Information, QStringLiteral("Login Failed"));
    return LoginOutcome::TryAgain;
  }
  Messages().tell(answer + QStringLiteral(".\n\nNumber of Login tries has exceeded three.\n"
                                         "Please contact your system administrator for assistance."),
                  MessageIcon::Critical, QStringLiteral("Login Failure"));
  dialog.endProgram();
  return LoginOutcome::EndProgram;
}

void AddChangeUser(int mode, QWidget* parent) {
  // Any mode other than 1 opens the change-password dialog.
  LoginDialog dialog(mode == 1 ? LoginDialog::Mode::AddUser : LoginDialog::Mode::ChangePassword, parent);
  dialog.exec();
}

// Returns true for each refused entry, after focusing the box concerned, and also after a
// successful add when the user wants to add another. Returning false closes the dialog, which also
// happens after a database error has been shown.
bool AddNewUser(LoginDialog& dialog, const QString& userName, const QString& password,
                const QString& reEnteredPassword) {
  const QString missing = QStringLiteral("Missing Data");
  if (userName.isEmpty()) {
    dialog.txtUserName->setFocus();
    Messages().tell(QStringLiteral("Please enter a User Name."), MessageIcon::Information, missing);
    return true;
  }
  if (password.isEmpty()) {
    dialog.txtPassword->setFocus();
    Messages().tell(QStringLiteral("Please enter a Password."), MessageIcon::Information, missing);
    return true;
  }
  if (reEnteredPassword.isEmpty()) {
    dialog.txtReEnterPassword->setFocus();
    Messages().tell(QStringLiteral("Please Re-enter the Password."), MessageIcon::Information, missing);
    return true;
  }
  if (!SamePassword(password, reEnteredPassword)) {
    dialog.txtPassword->clear();
    dialog.txtReEnterPassword->clear();
    dialog.txtReEnterPassword->setFocus();
    Messages().tell(QStringLiteral("Passwords do not match."), MessageIcon::Information,
                    QStringLiteral("Password Mismatch"));
    return true;
  }
  try {
    Database& db = CaseDatabase();
    TableRecordset users = db.openTable("tblSecurity");
    users.setIndex("PrimaryKey");
    // The duplicate check comes before hashing, so a duplicate name costs no hash. The tests show
    // "ADMIN" being found when admin exists.
    if (users.seek(userName.toStdString())) {
      Messages().tell(userName + QStringLiteral(" is currently in the database.\n\nPlease enter a different User Name."),
                      MessageIcon::Warning, QStringLiteral("Duplicate Data"));
      LoginDialog::focusAndSelect(dialog.txtUserName);
      return true;
    }
    std::optional<QString> hashed = HashPassword(password, ProgramPasswordHashCost());
    if (!hashed) throw DbError("The password could not be hashed.");

    // The user and the user's defaults for new clients are stored together or not at all.
    Transaction transaction(db);
    users.addNew();
    users.setValue("UserName", userName.toStdString());
    users.setValue("Password", hashed->toStdString());
    users.update();

    TableRecordset defaults = db.openTable("tblOptionsUser");
    defaults.setIndex("PrimaryKey");
    // A defaults row already held under this name is overwritten rather than duplicated.
    if (defaults.seek(userName.toStdString())) {
      defaults.edit();
    } else {
      defaults.addNew();
      defaults.setValue("UserName", userName.toStdString());
    }
    // The handler rethrows, so a failing option field aborts the whole add through the catch
    // below.
    WriteOptionFields(defaults, gOptions, [](const DbError& error) { throw error; });
    defaults.update();
    transaction.commit();
  } catch (const DbError& error) {
    RoutineError("AddNewUser", error);
    return false;
  }

  // The default answer is No. Answering Yes clears all three boxes and keeps the dialog open for
  // the next user.
  const bool another = Messages().confirm(
      userName + QStringLiteral(" has been successfully added to the database.\n\nDo you wish to add another new user?"),
      MessageIcon::Question, MessageAnswer::No, QStringLiteral("More?"));
  if (!another) return false;
  dialog.txtUserName->clear();
  dialog.txtPassword->clear();
  dialog.txtReEnterPassword->clear();
  dialog.txtUserName->setFocus();
  return true;
}

// Finds the row through gUserName, so it needs an earlier login. A missing row keeps the dialog
// open with a Critical box, a database error closes it after the error box, and success shows a
// confirmation and closes it.
bool ChangePassword(LoginDialog& dialog, const QString& newPassword, const QString& reEnteredPassword) {
  if (NewPasswordRefused(dialog, newPassword, reEnteredPassword)) return true;
  try {
    TableRecordset users = CaseDatabase().openTable("tblSecurity");
    users.setIndex("PrimaryKey");
    if (!users.seek(gUserName.toStdString())) {
      Messages().tell(QStringLiteral("Password change failed.\nThe password record for ") + gUserName +
                          QStringLiteral(" is missing.\n\nPlease contact your sytem administrator for assistance."),
                      MessageIcon::Critical);
      return true;
    }
    StorePassword(users, newPassword);
  } catch (const DbError& error) {
    RoutineError("ChangePassword", error);
    return false;
  }
  Messages().tell(QStringLiteral("The password has been changed."), MessageIcon::Information,
                  QStringLiteral("Update Successful"));
  return false;
}

// Returns false when there is no admin row at all, so only an existing row with a Null or empty
// Password asks for the first password. There is no try block, so a DbError reaches the caller.
bool AdministratorPasswordMissing() {
  TableRecordset users = CaseDatabase().openTable("tblSecurity");
  users.setIndex("PrimaryKey");
  if (!users.seek(kAdministrator.toStdString())) return false;
  return !HasStoredPassword(TextOf(users.value("Password")));
}

bool SetAdministratorPassword(LoginDialog& dialog, const QString& newPassword, const QString& reEnteredPassword) {
  if (NewPasswordRefused(dialog, newPassword, reEnteredPassword)) return true;
  try {
    TableRecordset users = CaseDatabase().openTable("tblSecurity");
    users.setIndex("PrimaryKey");
    // A missing admin row is turned into a DbError so that it reaches the same error box.
    if (!users.seek(kAdministrator.toStdString())) throw DbError("The user table has no row for admin.");
    StorePassword(users, newPassword);
  } catch (const DbError& error) {
    RoutineError("SetAdministratorPassword", error);
    // Unlike ChangePassword, an error here keeps the dialog open so the first password can be
    // tried again.
    return true;
  }
  Messages().tell(QStringLiteral("The password of the system administrator (admin) has been set. "
                                 "Log in as admin with it to add users."),
                  MessageIcon::Information, QStringLiteral("Update Successful"));
  return false;
}

QString AdministratorPasswordNote() {
  return QStringLiteral(
      "This is the first start of the program with this client database. "
      "The system administrator (user name admin) has no password yet.\n\n"
      "Please choose one now, at most six characters, and type it twice. "
      "Letter case does not matter.");
}
