#pragma once

#include <QLineEdit>

class TextFilter;

// A text box that can refuse commas and characters that Latin-1 cannot hold,
// however they arrive: typed, pasted or dropped. Commas are left out without
// a word, as a typed comma has no effect. A character outside Latin-1 is left
// out and the rest of the text is kept where it went; charactersRefused() then
// says which, once the edit is done, so that the screen can tell the user and
// nothing is silently changed.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);
  ~TextBox() override;

  void setRefusesCommas(bool refuse);
  bool refusesCommas() const;
  void setLatin1Only(bool only);
  bool latin1Only() const;

 signals:
  // The characters outside Latin-1 that the last input held, each once.
  void charactersRefused(const QString& characters);

 private:
  TextFilter* filter_;
};
