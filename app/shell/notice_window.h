#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The notice shown before the login. OK goes on; Esc ends the program.
class NoticeWindow : public QDialog {
  Q_OBJECT

 public:
  explicit NoticeWindow(QWidget* parent = nullptr);

  // Esc was pressed: the program ends before the login.
  bool endsProgram() const { return endsProgram_; }

  QLabel* lblMsg;
  QPushButton* cmdOK;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool endsProgram_ = false;
};
