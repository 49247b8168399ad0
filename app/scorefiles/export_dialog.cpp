/*
 * Offers to export every stored client's scores for ZANT-III, MOX-III or both. OK stores every
 * loaded screen first, then runs each chosen export and tells the file it wrote. ShowExportDialog
 * runs the dialog modally and gives the focus back to its parent when it closes.
 */
#include "scorefiles/export_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "scorefiles/score_export.h"
#include "shell/program_help.h"

namespace {

// The index of each text is also its Choice value and its radio button's id in the group.
const char* const kChoiceTexts[] = {"ZANT-III", "MOX-III", "ZANT-III and MOX-III"};
enum Choice { kZantOnly = 0, kMoxOnly = 1, kBoth = 2 };

QPushButton* AddButton(QBoxLayout* row, const char* name, const char* text) {
  auto* button = new QPushButton(QLatin1String(text));
  button->setObjectName(QLatin1String(name));
  row->addWidget(button);
  return button;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExport"));
  // Modal to the main window only, so that the help it opens stays usable.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("ZANT-III-MOX-III Writer Export Data"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* frame = new QGroupBox(QStringLiteral("Export the scores of every stored client"));
  auto* frameLayout = new QVBoxLayout(frame);
  choices_ = new QButtonGroup(this);
  // Each button's id is its index, so checkedId gives a Choice directly, or -1 when no option is
  // checked.
  for (int index = 0; index < 3; ++index) {
    auto* option = new QRadioButton(QLatin1String(kChoiceTexts[index]));
    option->setObjectName(QStringLiteral("optExport(%1)").arg(index));
    choices_->addButton(option, index);
    frameLayout->addWidget(option);
  }

  auto* buttons = new QHBoxLayout;
  cmdOK = AddButton(buttons, "cmdOK", "&OK");
  cmdCancel = AddButton(buttons, "cmdCancel", "&Cancel");
  cmdHelp = AddButton(buttons, "cmdHelp", "&Help");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &ExportDialog::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [] { ShowKeywordHelp(QStringLiteral("Export")); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  // The dialog is kept at its natural size, but never narrower than 340 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centred on the primary screen when there is one; otherwise it stays where Qt placed it.
    move(screen->availableGeometry().center() - rect().center());
  }
}

QRadioButton* ExportDialog::optExport(int index) const {
  return qobject_cast<QRadioButton*>(choices_->button(index));
}

void ExportDialog::ok() {
  const int choice = choices_->checkedId();
  // Pressing OK with no option checked closes the dialog as accepted without exporting anything.
  if (choice < 0) {
    accept();
    return;
  }
  // Every loaded screen is stored first, so that the export writes what the screens show.
  if (!Screens().storeLoadedScreens()) {
    // If storing fails, nothing is exported and the dialog closes as rejected.
    reject();
    return;
  }
  struct Export {
    bool chosen;
    const char* battery;
    QString (*run)();
  };
  // Both, that is choice 2, marks both entries, so ZANT-III always runs before MOX-III.
  const Export exports[] = {{choice == kZantOnly || choice == kBoth, "ZANT-III", ExportZantFile},
                            {choice == kMoxOnly || choice == kBoth, "MOX-III", ExportMoxFile}};
  for (const Export& e : exports) {
    if (!e.chosen) continue;
    const QString path = e.run();
    // An empty path means that export wrote no file, so no message is shown for it.
    if (path.isEmpty()) continue;
    // The dialog is hidden before the first success message; with both exports, it stays hidden
    // for the second message too.
    hide();
    Messages().tell(QLatin1String(e.battery) + QStringLiteral(" database records successfully exported to file ") + path,
                    MessageIcon::Information);
  }
  accept();
}

void ShowExportDialog(QWidget* parent) {
  ExportDialog dialog(parent);
  dialog.exec();
  // Once the modal dialog closes, the parent window is activated again.
  if (parent != nullptr) parent->activateWindow();
}
