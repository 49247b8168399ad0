#pragma once

#include <QValidator>

// The validator behind TextBox: takes commas out of any input when asked to,
// and, when asked to, characters that Latin-1 cannot hold, keeping the rest of
// the input where it was typed or pasted.
class TextFilter : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  bool refuseCommas = false;
  bool latin1Only = false;

  State validate(QString& input, int& position) const override;

 signals:
  // The characters outside Latin-1 that an input held and lost, each once,
  // in the order they came.
  void charactersDropped(const QString& characters) const;
};
