/*
 * Builds the modal notice dialog. A fixed-width, wrapped label holding the notice text sits above
 * a centred OK button that accepts. Escape is caught before QDialog's own key handling: it rejects
 * the dialog and records that the program should end. Callers read that through endsProgram() once
 * the dialog closes.
 */
#include "shell/notice_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/product.h"
#include "shell/program_texts.h"

NoticeWindow::NoticeWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCopyRite"));
  setModal(true);
  // Asking only for a title hint on a customized window keeps the caption but leaves out the close
  // and other system buttons, so OK and Escape are the ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(kProductName);

  lblMsg = new QLabel(NoticeText(), this);
  lblMsg->setObjectName(QStringLiteral("lblMsg"));
  lblMsg->setWordWrap(true);
  // The fixed width lets word wrap decide the label's height. The fixed size constraint below then
  // sizes the dialog to that wrapped text, and the user cannot resize it.
  lblMsg->setFixedWidth(460);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // As the default button, OK is pressed by Enter; QDialog's own key handling does this.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 16);
  layout->addWidget(lblMsg);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void NoticeWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Set before reject() so the flag is already true when exec() returns Rejected.
    endsProgram_ = true;
    reject();
    return;
  }
  // Every key other than Escape, Enter included, keeps QDialog's behaviour.
  QDialog::keyPressEvent(event);
}
