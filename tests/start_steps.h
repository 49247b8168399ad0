#pragma once

#include "modal_script.h"

// The windows of start-up, answered as a user would.

// The notice screen: OK.
inline ModalScript::Step Notice() {
  return {QStringLiteral("frmCopyRite"), ModalScript::Click(QStringLiteral("cmdOK"))};
}

// The login dialog: a user name and a password, then OK.
inline ModalScript::Step LogIn(const QString& user, const QString& password) {
  return {QStringLiteral("frmLogin"),
          ModalScript::Fill({{QStringLiteral("txtUserName"), user}, {QStringLiteral("txtPassword"), password}},
                            QStringLiteral("cmdOK"))};
}

// The first start: the administrator's new password, typed twice.
inline ModalScript::Step SetPassword(const QString& password) { return LogIn(password, password); }

// The open-client dialog: OK on the client in the first row.
inline ModalScript::Step ChooseFirstClient() {
  return {QStringLiteral("frmOpenCase"), ModalScript::Click(QStringLiteral("cmdOK"))};
}
