/*
 * Parses one line of paragraph markup into runs of text that share bold, italic and underline. The
 * line is scanned one character at a time. A tag of letters either adds a tab or switches one
 * attribute, and the text gathered so far becomes a run just before any switch. Open attributes
 * are kept as a stack of letters, so closings must mirror openings.
 */
#include "paragraph_markup.h"

namespace {

struct Attributes {
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Maps a tag's single letter to the flag it switches; any other letter gives nullptr, which the
// parser refuses as unknown markup.
bool* AttributeOf(Attributes& attributes, QChar letter) {
  switch (letter.unicode()) {
    case u'b': return &attributes.bold;
    case u'i': return &attributes.italic;
    case u'u': return &attributes.underline;
    default: return nullptr;
  }
}

[[noreturn]] void Refuse(const QString& what) { throw MarkupError(what.toStdString()); }

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The length of a tag of letters ("<b>", "</u>") at the start of the text, or 0.
qsizetype TagLength(QStringView text) {
  if (!text.startsWith(u'<')) return 0;
  qsizetype i = 1;
  if (i < text.size() && text[i] == u'/') ++i;
  const qsizetype nameStart = i;
  while (i < text.size() && IsAsciiLetter(text[i])) ++i;
  // For "</b> rest" this gives 4; for "<25%" the name is empty and it gives 0, as it does for a
  // "<b" at the very end, so such text stays text.
  if (i == nameStart || i >= text.size() || text[i] != u'>') return 0;
  return i + 1;
}

}  // namespace

QString MarkupParagraph::plainText() const {
  QString text;
  for (const MarkupRun& run : runs) text += run.text;
  return text;
}

MarkupParagraph ParseMarkupLine(const QString& line) {
  MarkupParagraph paragraph;
  QStringView rest(line);
  // Only a line that is exactly <br> is an empty paragraph; a <br> with anything beside it is met
  // in the loop and refused.
  if (rest == u"<br>") return paragraph;
  if (rest.startsWith(u"<center>")) {
    paragraph.centered = true;
    rest = rest.mid(8);
  }

  Attributes current;
  QString opened;  // the attribute letters open, innermost last
  QString text;
  const auto flush = [&] {
    if (text.isEmpty()) return;
    paragraph.runs.push_back({text, current.bold, current.italic, current.underline});
    text.clear();
  };

  while (!rest.isEmpty()) {
    const qsizetype length = TagLength(rest);
    if (length == 0) {
      text += rest.front();
      rest = rest.mid(1);
      continue;
    }
    const QString whole = rest.left(length).toString();
    rest = rest.mid(length);
    const bool closing = whole[1] == u'/';
    const QString name = whole.mid(closing ? 2 : 1, whole.size() - (closing ? 3 : 2));
    if (name == u"tab" && !closing) {
      text += u'\t';
      continue;
    }
    if (name == u"center") Refuse(QStringLiteral("<center> may only begin a line"));
    if (name == u"br") Refuse(QStringLiteral("<br> must stand alone on its line"));
    bool* attribute = name.size() == 1 ? AttributeOf(current, name[0]) : nullptr;
    if (attribute == nullptr) Refuse(QStringLiteral("unknown markup ") + whole);
    if (closing) {
      if (opened.isEmpty() || opened.back() != name[0]) Refuse(whole + QStringLiteral(" closes nothing open"));
      // The flush comes before the flag changes, so the text read so far keeps the attributes it
      // was read under.
      flush();
      *attribute = false;
      opened.chop(1);
    } else {
      if (opened.contains(name[0])) Refuse(whole + QStringLiteral(" is already open"));
      flush();
      *attribute = true;
      opened += name[0];
    }
  }
  flush();
  if (!opened.isEmpty()) Refuse(QStringLiteral("<%1> is not closed").arg(opened.back()));
  return paragraph;
}
