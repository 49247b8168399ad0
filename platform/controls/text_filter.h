#pragma once

#include <QValidator>

// The validator behind TextBox: takes commas out of any input when asked to,
// and finds input with characters outside Latin-1 invalid, remembering them.
class TextFilter : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  bool refuseCommas = false;
  bool latin1Only = false;

  State validate(QString& input, int& position) const override;
  // The characters that made the last input invalid, cleared by reading them.
  QString takeRefused() const;

 private:
  mutable QString refused_;
};
