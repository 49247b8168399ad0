#pragma once

#include <QTabWidget>

// A row of tabs that keeps every tab in view on a narrow screen, its captions
// readable: less room beside each caption, and where the row still does not
// fit, the long captions are shortened at their end ("English Language
// Profi...") while short ones stay whole; each tab's tooltip is its caption.
class FittingTabWidget : public QTabWidget {
  Q_OBJECT

 public:
  explicit FittingTabWidget(QWidget* parent = nullptr);

 protected:
  void tabInserted(int index) override;
};
