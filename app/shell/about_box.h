#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Help > About: the product, its version, the platform it runs on, and the
// rights and caution lines. Credits opens the acknowledgements topic.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel* lbl1;
  QLabel* lblRights;
  QLabel* lblWarning;
  QPushButton* cmdCredits;
  QPushButton* cmdOK;
};
