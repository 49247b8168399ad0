#pragma once

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>
#include <memory>

#include "page_layout.h"

class QColor;
class QPainter;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class PrintLayout;

// The kinds of tab stop, numbered as the callers give them.
enum class TabKind { Left = 1, Right = 2, Center = 3, Decimal = 4 };

// A rich-text editor: a QTextEdit view over a QTextDocument, worked through
// plain-text character positions and RTF.
//
// Positions count the characters of plainText() from 0; a paragraph break and
// a line break count one character each, exactly as the view's cursor counts
// them. Text given to setPlainText or setSelectedText starts a new paragraph
// at every "\n" (a "\r\n" pair counts as one break). Formatting operations act
// on the selection; with nothing selected they set the formatting that the
// next inserted text gets. The selection is the view's own, so what the user
// selects is what these operations see, and Ctrl+C copies it.
class RichTextEditor : public QWidget {
  Q_OBJECT

 public:
  explicit RichTextEditor(QWidget* parent = nullptr);
  ~RichTextEditor() override;

  // --- Content ---
  QString plainText() const;
  // Replaces the whole text, keeping the format of the first paragraph and
  // character; "" empties the document and its formats.
  void setPlainText(const QString& text);
  // The whole document as RTF.
  QByteArray rtf() const;
  // Replaces the whole document by RTF. False, with the document unchanged and
  // `error` telling why, when the input is not RTF.
  bool setRtf(const QByteArray& rtf, QString* error = nullptr);

  // --- Selection, by plain-text position ---
  int selectionStart() const;
  // Moves the insertion point to `position` (-1: the end of the document),
  // leaving nothing selected. Positions beyond the text are taken as its end.
  void setSelectionStart(int position);
  int selectionLength() const;
  // Selects `length` characters from the selection's start (to the end at most).
  void setSelectionLength(int length);
  // Replaces the selection by text, or inserts it at the insertion point, in
  // the format of that place: the first selected character's, else the format
  // the insertion point would give typed text. The inserted text ends up
  // unselected, with the insertion point after it.
  void setSelectedText(const QString& text);
  // The selection as RTF.
  QByteArray selectedRtf() const;
  // Replaces the selection by formatted text read from RTF; at the end of the
  // document this appends it. False, with nothing changed, when the input is
  // not RTF.
  bool setSelectedRtf(const QByteArray& rtf, QString* error = nullptr);

  // --- Character format of the selection (read from its first character) ---
  QString fontName() const;
  void setFontName(const QString& family);
  double fontSize() const;  // points
  void setFontSize(double points);
  bool bold() const;
  void setBold(bool on);
  bool italic() const;
  void setItalic(bool on);
  void setTextColor(const QColor& color);

  // --- Paragraph format of the paragraphs the selection touches ---
  // Line spacing in percent of single spacing; 0 means single spacing.
  void setLineSpacing(int percent);
  // Tab stop `number` (1 to 14, counted from the left) of those paragraphs:
  // a position in twips from the left edge of the text area, or 0 to remove
  // that stop. A stop left of a paragraph's indent is not kept there.
  void setTabStop(int number, TabKind kind, int positionTwips);

  // --- Pages and printing ---
  PageLayout pageLayout() const { return page_; }
  void setPageLayout(const PageLayout& page);
  // The number of pages of the document laid out on pageLayout().
  int pageCount() const;
  // Draws page `page` (counted from 1) of the document laid out on
  // pageLayout() with a painter that is active on a print device. The document
  // on screen is not touched: pages come from a laid-out copy.
  bool printPage(int page, QPainter& painter) const;
  // Set by callers around printing; pages can be printed either way.
  void setPrintMode(bool on) { printMode_ = on; }
  bool printMode() const { return printMode_; }

  // --- Files ---
  // Saves the whole document as RTF, readable by its owner only. The file is
  // replaced only when all of it reached the disk, so a failure never leaves a
  // half-written file; `error` then gets the reason ("No space left on device").
  bool saveToFile(const QString& path, QString* error = nullptr) const;
  // Replaces the document by the RTF file's content.
  bool loadFromFile(const QString& path, QString* error = nullptr);

  // A new editor with a copy of the document (its text and every format) and
  // of the page layout, but a cursor, view and undo history of its own: what
  // is printed or saved changed is changed there, not on screen.
  std::unique_ptr<RichTextEditor> copy() const;

  QTextDocument* document() const;
  QTextEdit* view() const { return view_; }

 private:
  QTextCursor textCursor() const;
  void setTextCursor(const QTextCursor& cursor);
  int endPosition() const;
  QTextCharFormat selectionFormat(const QTextCursor& cursor) const;
  void mergeFormat(const QTextCharFormat& format);
  const PrintLayout& printLayout() const;
  void dropPrintLayout();

  QTextEdit* view_;
  PageLayout page_;
  bool printMode_ = false;
  mutable std::unique_ptr<PrintLayout> printLayout_;
};
