/*
 * Builds the About dialog entirely in its constructor: a bold heading with the product name,
 * version and platform, then the rights and warning texts split by a sunken rule, and a Credits
 * and an OK button. Credits opens the help topic named Acknowledgements and leaves the dialog
 * open; OK accepts it.
 */
#include "shell/about_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/globals.h"
#include "program/product.h"
#include "shell/program_help.h"
#include "shell/program_texts.h"

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  // Modal to the main window only, so that the help it opens stays usable.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("About ") + kProductName);

  lbl1 = new QLabel(kProductName + QStringLiteral(" version ") + gVersion + QStringLiteral("\n") + PlatformName(),
                    this);
  lbl1->setObjectName(QStringLiteral("lbl1"));
  QFont bold = lbl1->font();
  bold.setBold(true);
  lbl1->setFont(bold);
  lblRights = new QLabel(AboutRightsText(), this);
  lblRights->setWordWrap(true);
  lblWarning = new QLabel(AboutWarningText(), this);
  lblWarning->setWordWrap(true);
  // All three labels share one fixed width, so the word-wrapped rights and warning texts break
  // inside the same column as the heading.
  for (QLabel* label : {lbl1, lblRights, lblWarning}) label->setFixedWidth(400);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  cmdCredits = new QPushButton(QStringLiteral("&Credits"), this);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdCredits->setObjectName(QStringLiteral("cmdCredits"));
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // OK is the default button, so Enter accepts the dialog from any control.
  cmdOK->setDefault(true);
  connect(cmdCredits, &QPushButton::clicked, this, [] { ShowKeywordHelp(QStringLiteral("Acknowledgements")); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCredits);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 16);
  layout->addWidget(lbl1);
  layout->addSpacing(8);
  layout->addWidget(lblRights);
  layout->addWidget(line);
  layout->addWidget(lblWarning);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  // The dialog takes the layout's size hint and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
