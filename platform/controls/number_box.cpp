/*
 * Restricts a line edit to digits, or to digits with one point, through a validator that judges
 * the whole text after each edit; refused input brings a beep and inputRefused. The box tracks the
 * length it shows, so a text set past the limit can be edited but not made longer.
 */
#include "number_box.h"

#include <QApplication>
#include <QValidator>

#include <algorithm>

class NumberFilter : public QValidator {
 public:
  NumberFilter(NumberBox::Accepts accepts, int limit, QObject* parent)
      : QValidator(parent), accepts(accepts), limit(limit) {}

  State validate(QString& input, int&) const override {
    if (takeAnything) return Acceptable;
    // A text set whole past the limit may be edited, but not made longer.
    if (limit > 0 && input.size() > std::max<qsizetype>(limit, shownLength)) return Invalid;
    bool point = false;
    for (QChar c : input) {
      if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
      // A second point, or any point in a digits-only box, refuses the edit.
      if (c != QLatin1Char('.') || point || accepts == NumberBox::Accepts::Digits) return Invalid;
      point = true;
    }
    return Acceptable;
  }

  const NumberBox::Accepts accepts;
  const int limit;
  bool takeAnything = false;
  qsizetype shownLength = 0;
};

NumberBox::NumberBox(Accepts accepts, int typingLimit, QWidget* parent)
    : QLineEdit(parent), filter_(new NumberFilter(accepts, typingLimit, this)) {
  setValidator(filter_);
  // With limit 2 and "1.5" shown, a 3-character edit passes and a 4-character one is refused.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { filter_->shownLength = text.size(); });
  connect(this, &QLineEdit::inputRejected, this, [this] {
    QApplication::beep();
    emit inputRefused();
  });
}

NumberBox::~NumberBox() = default;

NumberBox::Accepts NumberBox::accepts() const { return filter_->accepts; }

int NumberBox::typingLimit() const { return filter_->limit; }

void NumberBox::setText(const QString& text) {
  filter_->takeAnything = true;
  QLineEdit::setText(text);
  filter_->takeAnything = false;
}

void SetBoxText(QLineEdit* box, const QString& text) {
  // Needed because setText is not virtual: called through a QLineEdit pointer it would skip the
  // flag.
  if (auto* number = qobject_cast<NumberBox*>(box)) {
    number->setText(text);
  } else {
    box->setText(text);
  }
}
