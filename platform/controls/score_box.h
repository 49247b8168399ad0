#pragma once

#include <QLineEdit>

// A masked raw-score box of two or three digits with "_" in untyped
// positions: typing 5 shows "5_". Only digits can be typed.
class ScoreBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ScoreBox(int digits = 2, QWidget* parent = nullptr);

  int digits() const { return digits_; }
  // The digits typed, in their order; "" for an empty box.
  QString entry() const { return text(); }
  // The box as shown: "5_", "12", "___".
  QString shownText() const { return displayText(); }
  // Shows the digits that `text` begins with ("7_" and "7" both show "7_");
  // a text that does not begin with a digit ("", "___", "-1") empties the box.
  void setEntry(const QString& text);

 private:
  int digits_;
};
