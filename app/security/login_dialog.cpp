/*
 * Builds the modal dialog shared by login, adding a user, changing a password and setting the
 * first administrator password, and sends its OK button to the matching routine of the security
 * module. The constructor picks the labels, the echo modes, whether the third box shows, an
 * optional note and the title from the mode. It keeps the mode in mode_ so that okClicked can
 * dispatch on it. Each routine says whether the dialog must stay open, and okClicked accepts only
 * when told to close. Cancel and endProgram both clear ok_ and reject; endProgram also sets
 * endsProgram_, which the caller reads after exec returns.
 */
#include "security/login_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "program/product.h"
#include "security/security.h"
#include "text_box.h"

namespace {

// Six characters is the longest text any box accepts, user name and passwords alike; the
// first-password note tells the user the same limit.
constexpr int kFieldLength = 6;

// Each box selects its whole text when it gets the focus.
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;
  // Always returns false, so the box still receives and handles its own focus-in. The selection is
  // put off by a zero-delay timer, so it happens after the box has finished processing the
  // focus-in. The timer is tied to the box, so a pending call is dropped if the box is destroyed
  // first.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // The cast relies on the filter being installed on TextBox objects only, which is what the
      // constructor does.
      auto* box = static_cast<TextBox*>(watched);
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return false;
  }
};

// hidden sets password echo; the user-name box gets it only in the two password modes, where it
// holds the new password.
TextBox* MakeBox(QWidget* parent, bool hidden) {
  auto* box = new TextBox(parent);
  box->setMaxLength(kFieldLength);
  if (hidden) box->setEchoMode(QLineEdit::Password);
  return box;
}

}  // namespace

LoginDialog::LoginDialog(Mode mode, QWidget* parent) : QDialog(parent), mode_(mode) {
  setModal(true);
  setObjectName(QStringLiteral("frmLogin"));
  // In the two password modes the first box holds the new password and the second its repetition,
  // so both are masked and relabelled below.
  const bool passwordModes = mode == Mode::ChangePassword || mode == Mode::SetAdministratorPassword;

  txtUserName = MakeBox(this, passwordModes);
  txtPassword = MakeBox(this, true);
  txtReEnterPassword = MakeBox(this, true);
  txtUserName->setObjectName(QStringLiteral("txtUserName"));
  txtPassword->setObjectName(QStringLiteral("txtPassword"));
  txtReEnterPassword->setObjectName(QStringLiteral("txtReEnterPassword"));
  // One filter object, owned by the dialog, serves all three boxes, and the dialog's destruction
  // frees it.
  auto* selecting = new SelectOnFocus(this);
  for (TextBox* box : {txtUserName, txtPassword, txtReEnterPassword}) box->installEventFilter(selecting);

  // The order is fixed: index 0 labels txtUserName, 1 labels txtPassword and 2 labels
  // txtReEnterPassword, and the tests read lblLabels by index. The ampersands mark mnemonic
  // letters, and setBuddy below makes Alt plus that letter move the focus to the paired box.
  lblLabels = {new QLabel(QStringLiteral("&User Name:"), this), new QLabel(QStringLiteral("&Password:"), this),
               new QLabel(QStringLiteral("&Re-enter Password:"), this)};
  // Only the first two labels change; label 2 keeps its text because the third box is hidden in
  // these modes.
  if (passwordModes) {
    lblLabels[0]->setText(QStringLiteral("New &Password:"));
    lblLabels[1]->setText(QStringLiteral("&Re-enter Password:"));
  }
  lblLabels[0]->setBuddy(txtUserName);
  lblLabels[1]->setBuddy(txtPassword);
  lblLabels[2]->setBuddy(txtReEnterPassword);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // As the default button, OK is clicked by Enter in any box.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &LoginDialog::okClicked);
  connect(cmdCancel, &QPushButton::clicked, this, &LoginDialog::cancelClicked);

  auto* fields = new QGridLayout;
  fields->addWidget(lblLabels[0], 0, 0);
  fields->addWidget(txtUserName, 0, 1);
  fields->addWidget(lblLabels[1], 1, 0);
  fields->addWidget(txtPassword, 1, 1);
  fields->addWidget(lblLabels[2], 2, 0);
  fields->addWidget(txtReEnterPassword, 2, 1);
  // Only AddUser takes the password twice in a separate third box. In the password modes the
  // second box already serves as the repetition, and login needs no repetition.
  const bool repetitionShown = mode == Mode::AddUser;
  lblLabels[2]->setVisible(repetitionShown);
  txtReEnterPassword->setVisible(repetitionShown);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  // Only the first-password dialog explains itself, with a note above the fields.
  if (mode == Mode::SetAdministratorPassword) {
    auto* note = new QLabel(AdministratorPasswordNote(), this);
    note->setWordWrap(true);
    layout->addWidget(note);
  }
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // SetFixedSize gives the dialog its layout's size hint and stops resizing, so hiding the third
  // row shrinks the dialog instead of leaving a gap.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  switch (mode) {
    case Mode::Login: setWindowTitle(QStringLiteral("Login ") + kProductName); break;
    case Mode::AddUser: setWindowTitle(QStringLiteral("Add New User")); break;
    case Mode::ChangePassword: setWindowTitle(QStringLiteral("Change Password")); break;
    case Mode::SetAdministratorPassword: setWindowTitle(QStringLiteral("Set Administrator Password")); break;
  }
  // The focus starts in the first box, and the event filter then selects any text it holds.
  txtUserName->setFocus();
}

// Static so the security routines can call it on any box they are handed. They use it to mark the
// field that a failed login or a duplicate name points at.
void LoginDialog::focusAndSelect(TextBox* box) {
  box->setFocus();
  box->selectAll();
}

// Sets ok_ to false even if an earlier attempt set it, then closes with Rejected; the caller tells
// this close apart from Cancel by endsProgram().
void LoginDialog::endProgram() {
  endsProgram_ = true;
  ok_ = false;
  done(QDialog::Rejected);
}

// Login accepts only on Admitted. TryAgain leaves the dialog open, and EndProgram has already
// closed it through endProgram, so no accept follows. The other three routines return true to keep
// the dialog open, so false accepts. Only the first-password mode sets ok_ here: a login sets it
// inside DoLogin, while adding users and changing passwords leave it false.
void LoginDialog::okClicked() {
  switch (mode_) {
    case Mode::Login:
      if (DoLogin(*this, txtUserName->text(), txtPassword->text()) == LoginOutcome::Admitted) accept();
      return;
    case Mode::AddUser:
      if (!AddNewUser(*this, txtUserName->text(), txtPassword->text(), txtReEnterPassword->text())) accept();
      return;
    case Mode::ChangePassword:
      if (!ChangePassword(*this, txtUserName->text(), txtPassword->text())) accept();
      return;
    case Mode::SetAdministratorPassword:
      if (!SetAdministratorPassword(*this, txtUserName->text(), txtPassword->text())) {
        ok_ = true;
        accept();
      }
      return;
  }
}

// Clears ok_ so that a caller checking OK() after Cancel sees no login.
void LoginDialog::cancelClicked() {
  ok_ = false;
  reject();
}
