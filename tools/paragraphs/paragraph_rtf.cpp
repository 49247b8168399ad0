/*
 * Lays an entry's paragraphs out in a QTextDocument and exports it as RTF or as plain text. Both
 * paths go through FillEntryDocument, so the stored RTF and EntryText come from the same layout.
 */
#include "paragraph_rtf.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

#include "document_units.h"
#include "rtf_writer.h"

namespace {

void FillEntryDocument(QTextDocument& document, const std::vector<MarkupParagraph>& paragraphs) {
  document.setDefaultFont(QFont(QLatin1String(kParagraphFontFamily), kParagraphFontPoints));
  // The report editor's tab stops, so that tabs line up wherever the paragraph is appended.
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(TwipsToDocumentUnits(kDefaultTabTwips));
  document.setDefaultTextOption(option);
  QTextCursor cursor(&document);
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const MarkupParagraph& paragraph = paragraphs[i];
    QTextBlockFormat block;
    block.setAlignment(paragraph.centered ? Qt::AlignHCenter : Qt::AlignLeft);
    // A fresh document already holds one block, so the first paragraph reformats it; inserting a
    // block here would leave an empty first paragraph.
    if (i == 0) {
      cursor.setBlockFormat(block);
    } else {
      cursor.insertBlock(block, QTextCharFormat());
    }
    for (const MarkupRun& run : paragraph.runs) {
      QTextCharFormat format;
      format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.italic);
      format.setFontUnderline(run.underline);
      cursor.insertText(run.text, format);
    }
  }
  // An entry whose last paragraph is empty, such as a closing <br>, gets no trailing blank.
  if (!paragraphs.empty() && !paragraphs.back().isEmpty()) cursor.insertText(QStringLiteral(" "), QTextCharFormat());
  // The mark that ends the last paragraph: a last, empty paragraph after it.
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

}  // namespace

QByteArray EntryRtf(const std::vector<MarkupParagraph>& paragraphs) {
  QTextDocument document;
  FillEntryDocument(document, paragraphs);
  return WriteRtf(document);
}

QString EntryText(const std::vector<MarkupParagraph>& paragraphs) {
  QTextDocument document;
  FillEntryDocument(document, paragraphs);
  // chopped(1) drops the separator that the final insertBlock added, so "Title\n\nBody text \n"
  // becomes "Title\n\nBody text ".
  return document.toPlainText().chopped(1);
}
