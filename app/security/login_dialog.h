#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class TextBox;

// The one dialog of the user table: logging in, adding a user, changing the
// logged-in user's password, and setting the administrator's first password.
class LoginDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { Login, AddUser, ChangePassword, SetAdministratorPassword };

  explicit LoginDialog(Mode mode, QWidget* parent = nullptr);

  Mode mode() const { return mode_; }

  // True after a successful login (or a stored first password).
  bool OK() const { return ok_; }
  void setOK(bool ok) { ok_ = ok; }
  // The third failed login ends the program; the dialog closes and says so here.
  bool endsProgram() const { return endsProgram_; }
  void endProgram();

  // In the password modes txtUserName takes the new password and txtPassword its repetition.
  TextBox* txtUserName;
  TextBox* txtPassword;
  TextBox* txtReEnterPassword;
  std::array<QLabel*, 3> lblLabels;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  // Focuses a box and selects its text.
  static void focusAndSelect(TextBox* box);

 private:
  void okClicked();
  void cancelClicked();

  Mode mode_;
  bool ok_ = false;
  bool endsProgram_ = false;
};
