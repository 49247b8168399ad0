#pragma once

#include <QStringList>
#include <optional>

#include "document_settings.h"
#include "print_document.h"
#include "table_layout.h"

namespace printdoc {

// Keeps the settings and the current position of a document, checks the codes
// it is given, and passes every setter call to noteCall, so that a recording
// document can log them. The operations that lay out or output are left to the
// documents built on it.
class PrintDocumentBase : public PrintDocument {
 public:
  explicit PrintDocumentBase(PageSize pageSize);

  void setEventHandler(DocumentEvents* handler) override { events_ = handler; }

  QString deviceName() const override { return deviceName_; }
  void setDeviceName(const QString& name) override;
  QString devicePort() const override { return devicePort_; }
  void setDevicePort(const QString& port) override;
  int errorCode() const override { return errorCode_; }
  bool previewOn() const override { return settings_.previewOn; }
  void setPreviewOn(bool on) override;
  int previewPage() const override;
  void setPreviewPage(int page) override;
  QString progressCaption() const override { return settings_.progressCaption; }
  void setProgressCaption(const QString& caption) override;

  double pageWidth() const override { return pageSize_.width; }
  double pageHeight() const override { return pageSize_.height; }
  double leftMargin() const override { return settings_.margins.left; }
  void setLeftMargin(double twips) override;
  double rightMargin() const override { return settings_.margins.right; }
  void setRightMargin(double twips) override;
  double topMargin() const override { return settings_.margins.top; }
  void setTopMargin(double twips) override;
  double bottomMargin() const override { return settings_.margins.bottom; }
  void setBottomMargin(double twips) override;
  double currentX() const override;
  void setCurrentX(double twips) override;
  double currentY() const override { return y_; }
  void setCurrentY(double twips) override;

  QString fontName() const override { return settings_.font.name; }
  void setFontName(const QString& name) override;
  double fontSize() const override { return settings_.font.size; }
  void setFontSize(double points) override;
  bool fontBold() const override { return settings_.font.bold; }
  void setFontBold(bool on) override;
  bool fontItalic() const override { return settings_.font.italic; }
  void setFontItalic(bool on) override;
  bool fontUnderline() const override { return settings_.font.underline; }
  void setFontUnderline(bool on) override;
  Rgb textColor() const override { return settings_.textColor; }
  void setTextColor(Rgb color) override;
  int alignment() const override { return settings_.paragraph.alignment; }
  void setAlignment(int code) override;
  int lineSpacing() const override { return settings_.paragraph.lineSpacing; }
  void setLineSpacing(int percent) override;
  double spaceBefore() const override { return settings_.paragraph.spaceBefore; }
  void setSpaceBefore(double twips) override;
  double spaceAfter() const override { return settings_.paragraph.spaceAfter; }
  void setSpaceAfter(double twips) override;
  double leftIndent() const override { return settings_.paragraph.leftIndent; }
  void setLeftIndent(double twips) override;
  double rightIndent() const override { return settings_.paragraph.rightIndent; }
  void setRightIndent(double twips) override;
  double firstLineIndent() const override { return settings_.paragraph.firstLineIndent; }
  void setFirstLineIndent(double twips) override;

  int tableBorder() const override { return settings_.tableBorder; }
  void setTableBorder(int style) override;

  Rgb penColor() const override { return settings_.pen.color; }
  void setPenColor(Rgb color) override;
  double penWidth() const override { return settings_.pen.width; }
  void setPenWidth(double twips) override;
  int penStyle() const override { return settings_.pen.style; }
  void setPenStyle(int style) override;
  Rgb brushColor() const override { return settings_.brush.color; }
  void setBrushColor(Rgb color) override;
  int brushStyle() const override { return settings_.brush.style; }
  void setBrushStyle(int style) override;

  const DocumentSettings& settings() const { return settings_; }

 protected:
  // Every setter and operation reports itself here by name and arguments.
  virtual void noteCall(const QString& operation, const QStringList& arguments) {}

  // Page-event plumbing shared by the documents: raise through these so that
  // a page event is never nested in another and no break happens inside one.
  void raisePageStarted();
  void raisePageEnding();
  bool inPageEvent() const { return pageEventDepth_ > 0; }
  DocumentEvents* events() const { return events_; }

  // The left end of a new line, and the right end of every line.
  double lineStart() const;
  double lineEnd() const;
  // A set x that the next paragraph or table uses, if any; clearing it returns
  // x to the line start.
  std::optional<double> explicitX() const { return explicitX_; }
  void clearExplicitX() { explicitX_.reset(); }
  void moveY(double y) { y_ = y; }
  // The position at the top of a new page.
  void moveToPageTop();

  void setErrorCodeValue(int code) { errorCode_ = code; }

  // Table rows: a call without append (or the first call) starts a table, and
  // header rows are row 0 while body rows count on from 1 through the table.
  void startTable() { bodyRowCount_ = 0; tableStarted_ = true; }
  bool tableStarted() const { return tableStarted_; }
  void forgetTable() { tableStarted_ = false; }
  int nextTableRowNumber(bool headerRow) { return headerRow ? 0 : ++bodyRowCount_; }
  // Raises the cell event for each cell, then gives the cell the font and text
  // colour that stand after it.
  void prepareTableCells(std::vector<TableCell>& cells, int row);

  static QString number(double value);
  static QString flag(bool value);

 private:
  PageSize pageSize_;
  DocumentSettings settings_;
  DocumentEvents* events_ = nullptr;
  QString deviceName_;
  QString devicePort_;
  int errorCode_ = 0;
  int previewPage_ = 0;
  std::optional<double> explicitX_;
  double y_ = 0;
  int pageEventDepth_ = 0;
  int bodyRowCount_ = 0;
  bool tableStarted_ = false;
};

}  // namespace printdoc
