#pragma once

#include <QWidget>

class QLabel;

// The picture shown while the program starts: borderless, centred, without
// caption or taskbar entry.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  QLabel* lblVersion;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
