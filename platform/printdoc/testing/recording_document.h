#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "print_document_base.h"

namespace printdoc {

// One call made on a RecordingDocument: the operation's name as in
// PrintDocument and its arguments as texts (numbers plain, colours "#rrggbb",
// flags "true"/"false", an absent shade "none").
struct RecordedCall {
  QString operation;
  QStringList arguments;
  // "operation(argument, argument)"
  QString toString() const;
};

// A stand-in for the document in tests of report code: it records every call
// in order and keeps the settings as a document does, raises the page events
// from startDocument, newPage and endDocument, the cell event for every table
// cell, and the printing start event from the print calls. It lays nothing
// out: measureText gives a rough extent (half the font size per character, 1.2
// times the size per line), each paragraph or table row moves y down by such a
// line, and no page ever breaks by itself.
class RecordingDocument : public PrintDocumentBase {
 public:
  explicit RecordingDocument(PageSize pageSize = PageSize::letter());

  void startDocument() override;
  void endDocument() override;
  void newPage() override;
  int pageCount() const override { return pageCount_; }
  void copyPreviewPage() override;
  void printPages(int from, int to) override;
  void printPreviewPage() override;

  void printParagraph(const QString& text) override;
  void printTextBlock(const QString& text) override;
  TextExtent measureText(const QString& text) const override;

  void addTableRows(const QString& format, const QString& headerText, const QString& bodyText,
                    std::optional<Rgb> headerShade, std::optional<Rgb> bodyShade,
                    bool append) override;
  void printTable(const QString& formatAndRows) override;

  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawRectangle(double x1, double y1, double x2, double y2) override;
  void drawCircle(double x, double y, double radius) override;

  const std::vector<RecordedCall>& calls() const { return calls_; }
  // Every call as text, in order.
  QStringList log() const;
  // The calls of one operation, in order.
  std::vector<RecordedCall> callsTo(const QString& operation) const;
  // The texts of printParagraph and printTextBlock, in order.
  QStringList printedTexts() const;
  void clearCalls() { calls_.clear(); }

  // Raises the key event, as a key pressed in the preview would.
  void pressKey(int keyCode);
  // Makes errorCode() answer code, to act out an unusable printer.
  void setErrorCode(int code) { setErrorCodeValue(code); }

 protected:
  void noteCall(const QString& operation, const QStringList& arguments) override;

 private:
  double roughLineHeight() const;
  void moveDownOneLine(int lines);
  void raiseCellEvents(const TableFormat& format, const std::vector<QStringList>& rows, bool headerRows);

  std::vector<RecordedCall> calls_;
  int pageCount_ = 0;
};

}  // namespace printdoc
