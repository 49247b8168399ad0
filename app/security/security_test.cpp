/*
 * Tests the security routines against ProgramFixture's database, whose user table starts with a
 * single admin row without a password. Messages are checked through the fixture's prompter instead
 * of real message boxes. The helpers read the raw Password column, insert rows with plain
 * passwords as older databases held them, and set the administrator password through the real
 * routine. The tests cover the first start, the login answers and the counting of attempts, adding
 * users, changing passwords, case-insensitive repetition in all three password dialogs, and the
 * six-character limit.
 */
#include "security/security.h"

#include <QLabel>
#include <QPushButton>

#include "security/login_dialog.h"
#include "security/password_hash.h"
#include "testing/program_fixture.h"
#include "text_box.h"

namespace {

class SecurityTest : public ProgramFixture {
 protected:
  // Gives nullopt both when the row is missing and when Password is Null.
  std::optional<QString> storedPassword(const char* user) {
    TableRecordset users = db().openTable("tblSecurity");
    users.setIndex("PrimaryKey");
    if (!users.seek(user)) return std::nullopt;
    std::optional<std::string> text = users.value("Password").text();
    if (!text) return std::nullopt;
    return QString::fromStdString(*text);
  }

  // Writes the password text as given, with no hashing, the way older databases held it.
  void addRow(const char* user, const char* password) {
    db().execute("INSERT INTO tblSecurity (UserName, Password) VALUES (?, ?)", {user, password});
  }

  // Passes the same text twice so that every check passes, and ASSERT_FALSE means the dialog would
  // close. The prompter is then cleared so that each test's own message counts start at zero.
  void setAdministratorPassword(const QString& password) {
    LoginDialog setup(LoginDialog::Mode::SetAdministratorPassword);
    ASSERT_FALSE(SetAdministratorPassword(setup, password, password));
    prompter.clear();
  }
};

TEST_F(SecurityTest, FirstStartAsksForTheAdministratorPasswordAndStoresOnlyItsHash) {
  ASSERT_TRUE(AdministratorPasswordMissing());
  LoginDialog setup(LoginDialog::Mode::SetAdministratorPassword);
  EXPECT_EQ(setup.windowTitle(), QStringLiteral("Set Administrator Password"));
  EXPECT_EQ(setup.lblLabels[0]->text(), QStringLiteral("New &Password:"));
  EXPECT_EQ(setup.txtUserName->echoMode(), QLineEdit::Password);

  // Each refused call returns true and leaves the admin row without a password, which the
  // AdministratorPasswordMissing check further down confirms.
  EXPECT_TRUE(SetAdministratorPassword(setup, QString(), QString()));
  EXPECT_TRUE(SetAdministratorPassword(setup, QStringLiteral("Abc1"), QString()));
  // The boxes are filled because a mismatch clears them, and the two checks after the call find
  // them empty.
  setup.txtUserName->setText(QStringLiteral("Abc1"));
  setup.txtPassword->setText(QStringLiteral("abd1"));
  EXPECT_TRUE(SetAdministratorPassword(setup, QStringLiteral("Abc1"), QStringLiteral("abd1")));
  EXPECT_TRUE(setup.txtUserName->text().isEmpty());
  EXPECT_TRUE(setup.txtPassword->text().isEmpty());
  EXPECT_EQ(prompter.texts(), (QStringList{QStringLiteral("Please enter a Password."),
                                           QStringLiteral("Please Re-enter the Password."),
                                           QStringLiteral("Passwords do not match.")}));
  EXPECT_TRUE(AdministratorPasswordMissing());

  prompter.clear();
  EXPECT_FALSE(SetAdministratorPassword(setup, QStringLiteral("Abc1"), QStringLiteral("Abc1")));
  EXPECT_FALSE(AdministratorPasswordMissing());
  ASSERT_TRUE(storedPassword("admin").has_value());
  EXPECT_TRUE(IsPasswordHash(*storedPassword("admin")));
  EXPECT_EQ(prompter.asked().at(0).title, QStringLiteral("Update Successful"));
  // The first password logs in when typed in a different letter case.
  EXPECT_EQ(CheckLogOn(QStringLiteral("admin"), QStringLiteral("ABC1")), QStringLiteral("-1"));
}

TEST_F(SecurityTest, NobodyLogsInAsTheAdministratorBeforeItsPasswordIsSet) {
  // Even the empty password, and the user name typed as the password, are refused while Password
  // is empty.
  for (const char* typed : {"", "admin", "x"}) {
    EXPECT_EQ(CheckLogOn(QStringLiteral("admin"), QString::fromLatin1(typed)), QStringLiteral("Invalid Password"));
  }
}

TEST_F(SecurityTest, CheckLogOnTellsAWrongUserFromAWrongPassword) {
  setAdministratorPassword(QStringLiteral("pass1"));
  // Cleared so that the check at the end shows that the successful case set it.
  gUserName.clear();
  struct Case {
    const char* user;
    const char* password;
    const char* answer;
  };
  const Case cases[] = {
      {"nobody", "pass1", "Invalid User Name"},
      {"", "pass1", "Invalid User Name"},
      {"admin", "pass2", "Invalid Password"},
      {"admin", "", "Invalid Password"},
      {"ADMIN", "PASS1", "-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckLogOn(QString::fromLatin1(c.user), QString::fromLatin1(c.password)), QLatin1String(c.answer))
        << c.user << " / " << c.password;
  }
  // The name as stored, whatever case was typed, so that the administrator commands recognise it.
  EXPECT_EQ(gUserName, QStringLiteral("admin"));
  EXPECT_TRUE(IsAdministrator(gUserName));
}

TEST_F(SecurityTest, APlainTextPasswordIsAcceptedOnceAndThenReplacedByItsHash) {
  // The plain password is stored in lower case, which the legacy comparison requires.
  addRow("olduse", "secret");
  EXPECT_EQ(CheckLogOn(QStringLiteral("olduse"), QStringLiteral("wrong")), QStringLiteral("Invalid Password"));
  // A wrong try leaves the plain password untouched; only a match rehashes it.
  EXPECT_EQ(storedPassword("olduse"), QStringLiteral("secret"));

  // A differently cased name and password still match, and this login rewrites the row with a
  // hash.
  EXPECT_EQ(CheckLogOn(QStringLiteral("OldUse"), QStringLiteral("Secret")), QStringLiteral("-1"));
  const std::optional<QString> stored = storedPassword("olduse");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(IsPasswordHash(*stored));
  EXPECT_EQ(gUserName, QStringLiteral("olduse"));

  // After the rewrite the same password matches by way of the hash instead.
  EXPECT_EQ(CheckLogOn(QStringLiteral("olduse"), QStringLiteral("SECRET")), QStringLiteral("-1"));
  EXPECT_EQ(CheckLogOn(QStringLiteral("olduse"), QStringLiteral("wrong")), QStringLiteral("Invalid Password"));
  // CheckLogOn itself shows no box for these answers; the messages come from DoLogin.
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(SecurityTest, ThirdFailedLoginEndsTheProgram) {
  setAdministratorPassword(QStringLiteral("pass1"));
  LoginDialog login(LoginDialog::Mode::Login);
  EXPECT_EQ(login.windowTitle(), QStringLiteral("Login ZANT-III-MOX-III Writer"));
  EXPECT_EQ(DoLogin(login, QStringLiteral("nobody"), QStringLiteral("pass1")), LoginOutcome::TryAgain);
  // A wrong name focuses the name box, and a wrong password focuses the password box.
  EXPECT_EQ(login.focusWidget(), login.txtUserName);
  EXPECT_EQ(DoLogin(login, QStringLiteral("admin"), QStringLiteral("nope")), LoginOutcome::TryAgain);
  EXPECT_EQ(login.focusWidget(), login.txtPassword);
  EXPECT_FALSE(login.endsProgram());
  EXPECT_EQ(DoLogin(login, QStringLiteral("admin"), QStringLiteral("nope")), LoginOutcome::EndProgram);
  EXPECT_TRUE(login.endsProgram());
  EXPECT_FALSE(login.OK());

  // One message for each failed attempt: two retries and the final Critical one.
  ASSERT_EQ(prompter.asked().size(), 3u);
  EXPECT_EQ(prompter.asked()[0],
            (Message{QStringLiteral("Invalid User Name, try again."), MessageIcon::Information, MessageButtons::Ok,
                     std::nullopt, QStringLiteral("Login Failed")}));
  EXPECT_EQ(prompter.asked()[1].text, QStringLiteral("Invalid Password, try again."));
  EXPECT_EQ(prompter.asked()[2],
            (Message{QStringLiteral("Invalid Password.\n\nNumber of Login tries has exceeded three.\n"
                                    "Please contact your system administrator for assistance."),
                     MessageIcon::Critical, MessageButtons::Ok, std::nullopt, QStringLiteral("Login Failure")}));
}

TEST_F(SecurityTest, ASuccessfulLoginAdmitsWithoutAMessage) {
  setAdministratorPassword(QStringLiteral("pass1"));
  LoginDialog login(LoginDialog::Mode::Login);
  EXPECT_EQ(DoLogin(login, QStringLiteral("admin"), QStringLiteral("wrong")), LoginOutcome::TryAgain);
  // Success adds no message and no count; the single message and the count of 1 come from the
  // failed try.
  EXPECT_EQ(DoLogin(login, QStringLiteral("Admin"), QStringLiteral("PASS1")), LoginOutcome::Admitted);
  EXPECT_TRUE(login.OK());
  EXPECT_EQ(gLoginTries, 1);
  EXPECT_EQ(prompter.asked().size(), 1u);
}

TEST_F(SecurityTest, AddNewUserRefusesMissingOrMismatchedEntries) {
  struct Case {
    const char* user;
    const char* password;
    const char* repeated;
    const char* message;
    const char* title;
    const char* focus;
  };
  // One case for each refusal, in the order AddNewUser checks them. focus names the box that must
  // hold the focus, matched by the object name set in the dialog's constructor.
  const Case cases[] = {
      {"", "pw", "pw", "Please enter a User Name.", "Missing Data", "txtUserName"},
      {"ann", "", "pw", "Please enter a Password.", "Missing Data", "txtPassword"},
      {"ann", "pw", "", "Please Re-enter the Password.", "Missing Data", "txtReEnterPassword"},
      {"ann", "pw", "pX", "Passwords do not match.", "Password Mismatch", "txtReEnterPassword"},
      {"ADMIN", "pw", "pw", "ADMIN is currently in the database.\n\nPlease enter a different User Name.",
       "Duplicate Data", "txtUserName"},
  };
  for (const Case& c : cases) {
    prompter.clear();
    LoginDialog dialog(LoginDialog::Mode::AddUser);
    EXPECT_TRUE(AddNewUser(dialog, QString::fromLatin1(c.user), QString::fromLatin1(c.password),
                           QString::fromLatin1(c.repeated)))
        << c.message;
    ASSERT_EQ(prompter.asked().size(), 1u) << c.message;
    EXPECT_EQ(prompter.asked()[0].text, QLatin1String(c.message));
    EXPECT_EQ(prompter.asked()[0].title, QLatin1String(c.title));
    ASSERT_NE(dialog.focusWidget(), nullptr);
    EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.focus)) << c.message;
  }
  // Only the admin row remains, so no refused case wrote a user.
  EXPECT_EQ(db().openTable("tblSecurity").recordCount(), 1);
}

TEST_F(SecurityTest, AddNewUserStoresTheUserWithAHashAndTheDefaultsInForce) {
  // These options are set before the add, and the new user's tblOptionsUser row must carry them.
  gOptions.zantTableOptions.fill(1);
  gOptions.dateFormat = 2;
  LoginDialog dialog(LoginDialog::Mode::AddUser);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add New User"));
  EXPECT_TRUE(dialog.txtReEnterPassword->isVisibleTo(&dialog));

  // A name with quotes and SQL words is just a name.
  const QString name = QStringLiteral("o'; --");
  // Answering No to "More?" makes AddNewUser return false, which is the closing case.
  prompter.answerNext(MessageAnswer::No);
  EXPECT_FALSE(AddNewUser(dialog, name, QStringLiteral("Pw9"), QStringLiteral("Pw9")));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0],
            (Message{name + QStringLiteral(" has been successfully added to the database.\n\n"
                                           "Do you wish to add another new user?"),
                     MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No, QStringLiteral("More?")}));

  EXPECT_TRUE(IsPasswordHash(storedPassword("o'; --").value_or(QString())));
  // Logging in with the lower-case form shows that the hash was made from the lower-cased text.
  EXPECT_EQ(CheckLogOn(name, QStringLiteral("pw9")), QStringLiteral("-1"));
  Recordset defaults = db().query("SELECT ZantTableOptions, DateFormat FROM tblOptionsUser WHERE UserName = ?",
                                  {name.toStdString()});
  ASSERT_FALSE(defaults.eof());
  // The filled table options are written as comma-separated text.
  EXPECT_EQ(defaults.value("ZantTableOptions").text(), "1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(defaults.value("DateFormat").integer(), 2);
}

TEST_F(SecurityTest, AnsweringYesToMoreClearsTheBoxesForTheNextUser) {
  LoginDialog dialog(LoginDialog::Mode::AddUser);
  dialog.txtUserName->setText(QStringLiteral("bea"));
  dialog.txtPassword->setText(QStringLiteral("x1"));
  dialog.txtReEnterPassword->setText(QStringLiteral("x1"));
  // Yes keeps the dialog open and clears the boxes, while the user has already been stored.
  prompter.answerNext(MessageAnswer::Yes);
  EXPECT_TRUE(AddNewUser(dialog, QStringLiteral("bea"), QStringLiteral("x1"), QStringLiteral("x1")));
  for (TextBox* box : {dialog.txtUserName, dialog.txtPassword, dialog.txtReEnterPassword}) {
    EXPECT_TRUE(box->text().isEmpty());
  }
  EXPECT_EQ(dialog.focusWidget(), dialog.txtUserName);
  EXPECT_EQ(CheckLogOn(QStringLiteral("bea"), QStringLiteral("X1")), QStringLiteral("-1"));
}

TEST_F(SecurityTest, ChangePasswordChecksBothBoxesThenStoresTheNewHash) {
  setAdministratorPassword(QStringLiteral("old1"));
  gUserName = QStringLiteral("admin");
  LoginDialog dialog(LoginDialog::Mode::ChangePassword);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Password"));
  EXPECT_EQ(dialog.lblLabels[1]->text(), QStringLiteral("&Re-enter Password:"));
  // In change mode the repetition goes in the second box, so the third stays hidden.
  EXPECT_FALSE(dialog.txtReEnterPassword->isVisibleTo(&dialog));

  struct Case {
    const char* password;
    const char* repeated;
    const char* message;
  };
  const Case refused[] = {
      {"", "new1", "Please enter a Password."},
      {"new1", "", "Please Re-enter the Password."},
      {"new1", "new2", "Passwords do not match."},
  };
  for (const Case& c : refused) {
    prompter.clear();
    EXPECT_TRUE(ChangePassword(dialog, QString::fromLatin1(c.password), QString::fromLatin1(c.repeated)));
    ASSERT_EQ(prompter.texts(), QStringList{QLatin1String(c.message)});
    // The first box takes the new password; it gets the focus back.
    EXPECT_EQ(dialog.focusWidget(), dialog.txtUserName) << c.message;
  }
  // None of the refused attempts changed the stored password.
  EXPECT_EQ(CheckLogOn(QStringLiteral("admin"), QStringLiteral("old1")), QStringLiteral("-1"));

  prompter.clear();
  EXPECT_FALSE(ChangePassword(dialog, QStringLiteral("New1"), QStringLiteral("New1")));
  EXPECT_EQ(prompter.asked().at(0),
            (Message{QStringLiteral("The password has been changed."), MessageIcon::Information, MessageButtons::Ok,
                     std::nullopt, QStringLiteral("Update Successful")}));
  // The old password stops working once the new hash is stored.
  EXPECT_EQ(CheckLogOn(QStringLiteral("admin"), QStringLiteral("old1")), QStringLiteral("Invalid Password"));
  EXPECT_EQ(CheckLogOn(QStringLiteral("admin"), QStringLiteral("NEW1")), QStringLiteral("-1"));
}

TEST_F(SecurityTest, ChangePasswordOfAUserWithoutARowSaysSo) {
  // A logged-in name that has no row in tblSecurity.
  gUserName = QStringLiteral("gone");
  LoginDialog dialog(LoginDialog::Mode::ChangePassword);
  // Returns true, so the dialog stays open after the Critical message.
  EXPECT_TRUE(ChangePassword(dialog, QStringLiteral("a1"), QStringLiteral("a1")));
  EXPECT_EQ(prompter.asked().at(0).text,
            QStringLiteral("Password change failed.\nThe password record for gone is missing.\n\n"
                           "Please contact your sytem administrator for assistance."));
  EXPECT_EQ(prompter.asked().at(0).icon, MessageIcon::Critical);
}

TEST_F(SecurityTest, APasswordTypedTwiceIsTheSameWhateverItsLetterCase) {
  struct Pair {
    const char* typed;
    const char* retyped;
    bool same;
  };
  const Pair pairs[] = {
      {"secret", "secreT", true},
      {"\xC4rger", "\xE4RGER", true},  // Latin-1 letters too, as the login lower-cases them
      {"secret", "secrat", false},
      {"secret", "secret ", false},
  };
  using Attempt = bool (*)(const QString& typed, const QString& retyped);
  // Each entry opens a fresh dialog of one mode and returns true when that dialog would close,
  // that is, when the password was accepted.
  const std::pair<const char*, Attempt> dialogs[] = {
      {"first administrator password",
       [](const QString& typed, const QString& retyped) {
         LoginDialog dialog(LoginDialog::Mode::SetAdministratorPassword);
         return !SetAdministratorPassword(dialog, typed, retyped);
       }},
      {"add user",
       [](const QString& typed, const QString& retyped) {
         LoginDialog dialog(LoginDialog::Mode::AddUser);
         return !AddNewUser(dialog, QStringLiteral("bea"), typed, retyped);
       }},
      {"change password",
       [](const QString& typed, const QString& retyped) {
         // ChangePassword finds its row through gUserName, so admin is made the logged-in user.
         gUserName = QStringLiteral("admin");
         LoginDialog dialog(LoginDialog::Mode::ChangePassword);
         return !ChangePassword(dialog, typed, retyped);
       }},
  };
  for (const auto& [name, attempt] : dialogs) {
    for (const Pair& pair : pairs) {
      // Removes the user that an earlier add-user run created, so the next add is not refused as a
      // duplicate.
      db().execute("DELETE FROM tblSecurity WHERE UserName = 'bea'");
      prompter.clear();
      const QString typed = QString::fromLatin1(pair.typed);
      const QString retyped = QString::fromLatin1(pair.retyped);
      EXPECT_EQ(attempt(typed, retyped), pair.same) << name << ": " << pair.typed << " / " << pair.retyped;
      EXPECT_EQ(prompter.texts().contains(QStringLiteral("Passwords do not match.")), !pair.same) << name;
      if (!pair.same) continue;
      // The spelling not stored logs in.
      const QString user = QString::fromLatin1(name == std::string("add user") ? "bea" : "admin");
      // retyped differs from typed only in letter case, so this shows that the stored hash ignores
      // case.
      EXPECT_EQ(CheckLogOn(user, retyped), QStringLiteral("-1")) << name;
    }
  }
}

TEST_F(SecurityTest, BoxesTakeAtMostSixCharacters) {
  LoginDialog dialog(LoginDialog::Mode::AddUser);
  for (TextBox* box : {dialog.txtUserName, dialog.txtPassword, dialog.txtReEnterPassword}) {
    // The limit is set on every box, whatever its role in this mode.
    EXPECT_EQ(box->maxLength(), 6);
  }
  EXPECT_EQ(dialog.txtPassword->echoMode(), QLineEdit::Password);
  // In add mode the name box shows its text, and only the password boxes are masked.
  EXPECT_EQ(dialog.txtUserName->echoMode(), QLineEdit::Normal);
}

}  // namespace
