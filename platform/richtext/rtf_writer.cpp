#include "rtf_writer.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <optional>

#include "cp1252.h"
#include "document_units.h"

namespace {

// The defaults are font 0, 24 half-points (12 points) and colour 0, the automatic colour. The
// defaulted == lets runProperties tell whether a run repeats the last one.
struct RunProperties {
  int font = 0;
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;
  bool operator==(const RunProperties&) const = default;
};

// Rounds to the nearest whole number, so 359.6 gives "360".
QByteArray Number(double value) { return QByteArray::number(qRound(value)); }
QByteArray Twips(double documentUnits) { return Number(DocumentUnitsToTwips(documentUnits)); }

// Text with RTF's special characters escaped; characters outside code page
// 1252 as \uN with "?" for readers that do not know them.
QByteArray EscapeText(const QString& text, bool inFontTable = false) {
  QByteArray out;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += char(c);
    } else if (c == u';' && inFontTable) {
      // Inside the font table, ";" ends an entry, so a semicolon in a family name is written as
      // its byte \'3b.
      out += "\\'3b";
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c == 0x2028) {
      out += "\\line ";
    } else if (c == 0x00A0) {
      out += "\\~";
    } else if (c == 0x00AD) {
      out += "\\-";
    } else if (c == 0x2011) {
      out += "\\_";
    } else if (c < 0x20 || (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFC) {
      // control characters and Qt's object and frame marks have no text
    } else if (c < 0x80) {
      out += char(c);
    } else if (const int byte = UnicodeToCp1252(c); byte >= 0) {
      // For example é is byte 0xE9 and is written as \'e9, in lowercase hex.
      out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
    } else {
      out += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
    }
  }
  return out;
}

class RtfWriter {
 public:
  // The default family is entry 0, which \deff0 in the header names, so text in the default font
  // is written with \f0.
  explicit RtfWriter(const QTextDocument& document) : document_(document) {
    fonts_.append(document.defaultFont().family());
  }

  QByteArray write(int start, int end) {
    QByteArray body;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      const int blockStart = block.position();
      // For "ab" followed by "cd", the first block is at 0 with its break at 2 and the second is
      // at 3. A block is skipped only when it lies wholly before start or after end.
      const int blockEnd = blockStart + block.length() - 1;  // where its break stands
      if (blockStart > end || blockEnd < start) continue;
      body += paragraphProperties(block.blockFormat());
      bool wroteText = false;
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int from = std::max(start, fragment.position());
        const int to = std::min(end, fragment.position() + fragment.length());
        if (from >= to) continue;
        body += runProperties(fragment.charFormat());
        body += EscapeText(fragment.text().mid(from - fragment.position(), to - from));
        wroteText = true;
      }
      // An empty paragraph keeps the size and font of its mark.
      if (!wroteText) body += runProperties(block.charFormat());
      // \par is written only when the range covers the block's break. The last block of a whole
      // document, whose break is the excluded end, gets none.
      if (blockEnd < end) body += "\\par\n";
    }
    // The header comes last because the body has to be written first to fill fonts_ and colors_.
    return header() + body + "}\n";
  }

 private:
  QByteArray header() const {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab" +
                     Number(DocumentUnitsToTwips(document_.defaultTextOption().tabStopDistance())) + "\n";
    out += "{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + EscapeText(fonts_[i], true) + ";}";
    }
    // The first ";" is the empty automatic entry, so colors_[0] becomes \cf1.
    out += "}\n{\\colortbl;";
    for (const QColor& color : colors_) {
      out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
             "\\blue" + QByteArray::number(color.blue()) + ';';
    }
    out += "}\n";
    return out;
  }

  QByteArray paragraphProperties(const QTextBlockFormat& format) {
    QByteArray out = "\\pard";
    // Only the horizontal bits count. Centre is tested first, and left alignment writes nothing,
    // which is the RTF default after \pard.
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter) {
      out += "\\qc";
    } else if (alignment & Qt::AlignRight) {
      out += "\\qr";
    } else if (alignment & Qt::AlignJustify) {
      out += "\\qj";
    }
    const auto length = [&](const char* word, double units) {
      const QByteArray twips = Twips(units);
      // Values that round to 0 twips are left out, so a default paragraph is just "\pard ".
      if (twips != "0") out += QByteArray("\\") + word + twips;
    };
    length("li", format.leftMargin());
    length("ri", format.rightMargin());
    length("fi", format.textIndent());
    length("sb", format.topMargin());
    length("sa", format.bottomMargin());
    switch (format.lineHeightType()) {
      case QTextBlockFormat::ProportionalHeight:
        // 150% gives 150 × 240 / 100 = 360, written as \sl360\slmult1.
        out += "\\sl" + Number(format.lineHeight() * 240.0 / 100.0) + "\\slmult1";
        break;
      case QTextBlockFormat::FixedHeight:
        // Exact spacing is a negative \sl and minimum spacing a positive one, both with \slmult0,
        // as the reader expects.
        out += "\\sl-" + Twips(format.lineHeight()) + "\\slmult0";
        break;
      case QTextBlockFormat::MinimumHeight:
        out += "\\sl" + Twips(format.lineHeight()) + "\\slmult0";
        break;
      default:
        break;
    }
    for (const QTextOption::Tab& tab : format.tabPositions()) {
      if (tab.type == QTextOption::RightTab) out += "\\tqr";
      if (tab.type == QTextOption::CenterTab) out += "\\tqc";
      if (tab.type == QTextOption::DelimiterTab) out += "\\tqdec";
      // A stop stored 720 twips after a 720-twip indent is written as \tx1440.
      out += "\\tx" + Twips(tab.position + format.leftMargin());  // RTF counts from the page margin
    }
    last_.reset();  // each paragraph states its character properties again
    return out + ' ';
  }

  QByteArray runProperties(const QTextCharFormat& format) {
    // Properties the format leaves unset, such as family, weight, italic or underline, fall back
    // to the document's default font.
    const QFont font = format.font().resolve(document_.defaultFont());
    RunProperties run;
    run.font = fontIndex(font.family());
    const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                         : document_.defaultFont().pointSizeF();
    // 10.5 points gives \fs21. A size of 0 or below gives 24. A positive size that rounds to 0
    // half-points is raised to 1.
    run.halfPoints = points > 0 ? std::max(1L, std::lround(points * 2)) : 24;
    run.bold = font.weight() >= QFont::DemiBold;
    run.italic = font.italic();
    run.underline = font.underline();
    // With no foreground brush the run keeps colour 0, so no \cf is written and readers use their
    // automatic colour.
    if (format.foreground().style() != Qt::NoBrush) run.color = colorIndex(format.foreground().color());
    // A run equal to the last one writes nothing, so neighbouring fragments that differ only in
    // properties not written here merge into one run.
    if (last_ && *last_ == run) return {};
    last_ = run;
    // \plain first clears every character property, so only the flags that are set need writing
    // and no \b0 or \i0 is ever needed.
    QByteArray out = "\\plain\\f" + QByteArray::number(run.font) + "\\fs" + QByteArray::number(run.halfPoints);
    if (run.bold) out += "\\b";
    if (run.italic) out += "\\i";
    if (run.underline) out += "\\ul";
    if (run.color) out += "\\cf" + QByteArray::number(run.color);
    return out + ' ';
  }

  int fontIndex(const QString& family) {
    // A linear search, so each family keeps the index of its first use and the table has no
    // duplicates.
    qsizetype index = fonts_.indexOf(family);
    if (index < 0) {
      fonts_.append(family);
      index = fonts_.size() - 1;
    }
    return int(index);
  }

  int colorIndex(const QColor& color) {
    // Converted to RGB so that equal colours given in other specs find the same entry, and the
    // header can write their red, green and blue.
    const QColor opaque = color.toRgb();
    qsizetype index = colors_.indexOf(opaque);
    if (index < 0) {
      colors_.append(opaque);
      index = colors_.size() - 1;
    }
    return int(index) + 1;  // entry 0 is the automatic colour
  }

  const QTextDocument& document_;
  QStringList fonts_;
  QList<QColor> colors_;
  std::optional<RunProperties> last_;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) {
  // characterCount() counts the final paragraph separator the document always keeps. Ending one
  // before it keeps the last block from getting a \par.
  return WriteRtf(document, 0, document.characterCount() - 1);
}

QByteArray WriteRtf(const QTextDocument& document, int start, int end) {
  const int last = document.characterCount() - 1;
  // start is clamped first so that end can be clamped to at least start. An end below start gives
  // an empty range.
  start = std::clamp(start, 0, last);
  end = std::clamp(end, start, last);
  return RtfWriter(document).write(start, end);
}
