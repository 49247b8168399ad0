#pragma once

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// File > Export Database: the choice of ZANT-III, MOX-III or both, then the
// export of each file chosen.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ExportDialog(QWidget* parent = nullptr);

  QRadioButton* optExport(int index) const;

 private:
  void ok();

  QButtonGroup* choices_;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
};

// Shows the dialog modally over `parent`.
void ShowExportDialog(QWidget* parent);
