#pragma once

#include <QLineEdit>

class NumberFilter;

// A box for a count or a number: typing and pasting take only digits (and,
// for a number, at most one decimal point), up to the typing limit. Input it
// refuses leaves the text as it was, sounds a beep and raises inputRefused().
// setText() takes any text whole, past the typing limit, so that a stored
// number shows written out in full.
class NumberBox : public QLineEdit {
  Q_OBJECT

 public:
  enum class Accepts { Digits, DecimalNumber };

  // `typingLimit` 0: no limit.
  explicit NumberBox(Accepts accepts, int typingLimit = 0, QWidget* parent = nullptr);
  ~NumberBox() override;

  Accepts accepts() const;
  int typingLimit() const;
  // Hides QLineEdit::setText, which would hold the text to the filter.
  void setText(const QString& text);

 signals:
  void inputRefused();

 private:
  NumberFilter* filter_;
};

// Sets the text of any line edit; a NumberBox takes it whole.
void SetBoxText(QLineEdit* box, const QString& text);
