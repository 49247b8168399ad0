#pragma once

#include <QTabWidget>

// A tab control whose tabs stand in a column on its left, their captions
// written across, so that many tabs are all in view at once.
class SideTabWidget : public QTabWidget {
  Q_OBJECT

 public:
  explicit SideTabWidget(QWidget* parent = nullptr);
};
