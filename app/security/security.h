#pragma once

#include <QString>

class LoginDialog;
class QWidget;

// The user table: login, adding users and changing passwords. The system
// administrator is the user whose name, lower-cased, is "admin".

// The module named in the error boxes of the user table's routines and of
// the examiner rows' (examiner_info.h).
inline const QString kSecurityModule = QStringLiteral("modSecurity.BAS");

bool IsAdministrator(const QString& userName);

// "-1" when the user exists and the password matches (gUserName is then set),
// "Invalid User Name", "Invalid Password", or "0" when the table could not be
// read. A matching plain-text password from an older database is replaced by
// its hash.
QString CheckLogOn(const QString& userName, const QString& password);

enum class LoginOutcome { Admitted, TryAgain, EndProgram };

// One login attempt of the dialog in login mode. The third failed attempt of
// the run ends the program (the dialog closes with endsProgram() set).
LoginOutcome DoLogin(LoginDialog& dialog, const QString& userName, const QString& password);

// File > Passwords: mode 1 adds a user, mode 2 changes the logged-in user's password.
void AddChangeUser(int mode, QWidget* parent);

// Answer true to keep the dialog open.
bool AddNewUser(LoginDialog& dialog, const QString& userName, const QString& password,
                const QString& reEnteredPassword);
bool ChangePassword(LoginDialog& dialog, const QString& newPassword, const QString& reEnteredPassword);

// The administrator's row has no password yet (the first start of a new
// database). A DbError when the table cannot be read.
bool AdministratorPasswordMissing();
// Stores the administrator's first password; true keeps the dialog open.
bool SetAdministratorPassword(LoginDialog& dialog, const QString& newPassword, const QString& reEnteredPassword);
// The words above the boxes of the first-password dialog.
QString AdministratorPasswordNote();
