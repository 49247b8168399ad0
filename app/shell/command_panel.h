#pragma once

#include <QWidget>

#include <functional>
#include <map>

class QToolButton;

// The strip at the left of the main window: one icon with an underlined label
// per screen; a click goes to that screen.
class CommandPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CommandPanel(std::function<void(int)> goToScreen, QWidget* parent = nullptr);

  // Shows the entries of the screens for which `offered` is true.
  void offerScreens(const std::function<bool(int)>& offered);
  QToolButton* entry(int screen) const;

 private:
  std::map<int, QToolButton*> entries_;
};
