/*
 * Turns a QTextDocument into plain text that tests can compare. DescribeDocument walks each block,
 * and each fragment inside it, writing a paragraph line from DescribeParagraph and then one
 * indented run line from DescribeRun. All lengths pass through Twips.
 */
#include "document_probe.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "document_units.h"
#include "rtf_reader.h"

namespace {

QString Twips(double units) { return QString::number(qRound(DocumentUnitsToTwips(units))); }

QString DescribeParagraph(const QTextBlockFormat& f) {
  QString alignment = "left";
  // Center is tested before right and justify, so a format that carries several horizontal flags
  // is reported as the first one that matches.
  if (f.alignment() & Qt::AlignHCenter) alignment = "center";
  else if (f.alignment() & Qt::AlignRight) alignment = "right";
  else if (f.alignment() & Qt::AlignJustify) alignment = "justify";
  QString spacing = "single";
  if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight) spacing = QString::number(f.lineHeight()) + "%";
  if (f.lineHeightType() == QTextBlockFormat::FixedHeight) spacing = "exactly " + Twips(f.lineHeight());
  if (f.lineHeightType() == QTextBlockFormat::MinimumHeight) spacing = "at least " + Twips(f.lineHeight());
  QStringList tabs;
  for (const QTextOption::Tab& tab : f.tabPositions()) {
    const char* kind = tab.type == QTextOption::RightTab    ? "R"
                       : tab.type == QTextOption::CenterTab ? "C"
                       : tab.type == QTextOption::DelimiterTab ? "D"
                                                                : "L";
    tabs << kind + Twips(tab.position + f.leftMargin());  // from the page margin, as RTF counts
  }
  return QString("P %1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6 sl=%7 tabs=%8")
      .arg(alignment, Twips(f.leftMargin()), Twips(f.rightMargin()), Twips(f.textIndent()), Twips(f.topMargin()),
           Twips(f.bottomMargin()), spacing, tabs.join(','));
}

QString DescribeRun(const QString& text, const QTextCharFormat& format, const QFont& defaultFont) {
  // Properties the run leaves unset come from the document's default font, so a run that only sets
  // bold still shows a family and a size.
  const QFont font = format.font().resolve(defaultFont);
  QString shown = text;
  // A line break inside a paragraph is written as RTF's \line, which keeps each run on one output
  // line.
  shown.replace(QChar::LineSeparator, "\\line ");
  QString out = QString("  \"%1\" %2 %3").arg(shown, font.family(), QString::number(font.pointSizeF()));
  if (font.weight() >= QFont::DemiBold) out += " b";
  if (font.italic()) out += " i";
  if (font.underline()) out += " u";
  // A colour is listed only when the run sets a foreground brush; name() writes it as #rrggbb.
  if (format.foreground().style() != Qt::NoBrush) out += " " + format.foreground().color().name();
  return out;
}

}  // namespace

QString DescribeDocument(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    lines << DescribeParagraph(block.blockFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      lines << DescribeRun(it.fragment().text(), it.fragment().charFormat(), document.defaultFont());
    }
  }
  return lines.join('\n');
}

QTextCharFormat FormatAt(const QTextDocument& document, int position) {
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
  // goes one past `position`; position 0 reads the first character.
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

void ReadRtfText(const QString& rtf, QTextDocument& document) {
  QString error;
  // ASSERT_TRUE needs a void function. On failure it returns from this helper with the reader's
  // error in the message, and the calling test carries on.
  ASSERT_TRUE(ReadRtf(rtf.toLatin1(), document, &error)) << error.toStdString();
}
