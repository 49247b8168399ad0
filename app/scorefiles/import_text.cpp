#include "scorefiles/import_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <optional>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// A wide encoding, known by its byte-order mark or, without one, by where the
// NUL bytes of plain letters fall in the first four bytes ('x' a letter, '0'
// a NUL byte).
struct WideEncoding {
  const char* name;
  QByteArray mark;
  const char* start;
};

// The four-byte marks first: the UTF-32 little-endian mark begins with the UTF-16 one.
const WideEncoding kWideEncodings[] = {
    {"UTF-32 (little-endian)", QByteArray("\xFF\xFE\x00\x00", 4), "x000"},
    {"UTF-32 (big-endian)", QByteArray("\x00\x00\xFE\xFF", 4), "000x"},
    {"UTF-16 (little-endian)", QByteArray("\xFF\xFE", 2), "x0x0"},
    {"UTF-16 (big-endian)", QByteArray("\xFE\xFF", 2), "0x0x"},
};

const WideEncoding* WideEncodingOf(const QByteArray& bytes) {
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes.startsWith(encoding.mark)) return &encoding;
  }
  if (bytes.size() < 4) return nullptr;
  for (const WideEncoding& encoding : kWideEncodings) {
    bool fits = true;
    for (int i = 0; i < 4 && fits; ++i) fits = (bytes[i] == '\0') == (encoding.start[i] == '0');
    if (fits) return &encoding;
  }
  return nullptr;
}

// The bytes of each line, split as the lines of the text are.
QList<QByteArrayView> SplitLines(QByteArrayView bytes) {
  QList<QByteArrayView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n' && bytes[i] != '\r') continue;
    lines << bytes.sliced(start, i - start);
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines << bytes.sliced(start);
  return lines;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Whether the bytes hold a UTF-8 sequence of two to four bytes: a lead byte
// followed by as many continuation bytes as it announces.
bool HoldsUtf8Sequence(QByteArrayView bytes) {
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int more = lead >= 0xC2 && lead <= 0xDF   ? 1
                     : lead >= 0xE0 && lead <= 0xEF ? 2
                     : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                    : 0;
    if (more == 0 || i + more >= bytes.size()) continue;
    bool whole = true;
    for (int k = 1; k <= more && whole; ++k) whole = IsContinuation(bytes[i + k]);
    if (whole) return true;
  }
  return false;
}

// The text as UTF-8, or nothing when the bytes are no valid UTF-8.
std::optional<QString> AsUtf8(QByteArrayView bytes) {
  // Stateless: a sequence cut off at the end is an error too, not kept for more bytes.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError()) return std::nullopt;
  return text;
}

QStringList Decoded(const QList<QByteArrayView>& lines, bool utf8) {
  QStringList text;
  text.reserve(lines.size());
  for (QByteArrayView line : lines) text << (utf8 ? QString::fromUtf8(line) : QString::fromLatin1(line));
  return text;
}

}  // namespace

ImportText ReadImportText(const QByteArray& bytes) {
  if (const WideEncoding* wide = WideEncodingOf(bytes)) {
    return {.lines = {},
            .refusal = QStringLiteral("This is not a score file: it is written in %1, and a score file is Latin-1 or "
                                      "UTF-8 text.")
                           .arg(QLatin1String(wide->name)),
            .line = 0};
  }
  const bool marked = bytes.startsWith(kUtf8Mark);
  const QByteArrayView body = QByteArrayView(bytes).sliced(marked ? kUtf8Mark.size() : 0);
  const QList<QByteArrayView> lines = SplitLines(body);
  if (AsUtf8(body)) return {.lines = Decoded(lines, true), .refusal = {}, .line = 0};
  int firstUtf8 = -1;  // the first line holding UTF-8, from 0
  for (int i = 0; i < lines.size() && firstUtf8 < 0 && !marked; ++i) {
    if (HoldsUtf8Sequence(lines[i])) firstUtf8 = i;
  }
  if (!marked && firstUtf8 < 0) return {.lines = Decoded(lines, false), .refusal = {}, .line = 0};
  // UTF-8 and something else: read either way, some name would change.
  const QString oneEncoding = QStringLiteral("; a score file is read in one encoding, UTF-8 or Latin-1, throughout");
  for (int i = 0; i < lines.size(); ++i) {
    if (AsUtf8(lines[i])) continue;
    QString reason;
    if (marked) {
      reason = QStringLiteral("it is not in UTF-8, although the file begins with the mark of UTF-8 text");
    } else if (i == firstUtf8) {
      reason = QStringLiteral("it holds letters in UTF-8 and letters in another encoding") + oneEncoding;
    } else {
      reason = QStringLiteral("it is not in UTF-8, as line %1 is").arg(firstUtf8 + 1) + oneEncoding;
    }
    return {.lines = Decoded(lines, false), .refusal = reason, .line = i + 1};
  }
  // Not reached: line ends are plain bytes, so bytes that are no UTF-8 leave a line that is none.
  return {.lines = Decoded(lines, true), .refusal = {}, .line = 0};
}
