#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

// One line of a paragraph file read as a paragraph: its runs of text with
// their character attributes, and whether it is centred.
//
// Markup: <b>...</b> bold, <i>...</i> italic, <u>...</u> underline (these may
// nest, each closed in the reverse order it was opened), <tab> a tab, and
// <center> at the very start of the line for a centred paragraph. A line that
// holds only <br> is an empty paragraph. A "<" that does not begin a tag of
// letters ("p < .05", "<25%") is text. Anything else in angle brackets, a
// misplaced <center> or <br>, or an attribute left open is refused.
struct MarkupRun {
  QString text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const MarkupRun&) const = default;
};

struct MarkupParagraph {
  bool centered = false;
  std::vector<MarkupRun> runs;  // none for an empty paragraph
  bool operator==(const MarkupParagraph&) const = default;

  bool isEmpty() const { return runs.empty(); }
  QString plainText() const;
};

// Thrown for a line whose markup is refused; the text says what is wrong.
class MarkupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

MarkupParagraph ParseMarkupLine(const QString& line);
