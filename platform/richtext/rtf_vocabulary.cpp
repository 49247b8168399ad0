/*
 * Lookup tables for the RTF reader: control words and control symbols that stand for one
 * character, and the destinations whose content is skipped. Each table is a function-local static,
 * built once on first use and then only read. An unknown word gives 0 or false, which callers take
 * to mean "not one of these".
 */
#include "rtf_vocabulary.h"

#include <QHash>
#include <QSet>

namespace {

const QHash<QByteArray, char16_t>& WordCharacters() {
  // \cell and \nestcell map to a tab, which is how table cells become tabs. \line maps to U+2028,
  // the line separator that QTextDocument keeps inside a block.
  static const QHash<QByteArray, char16_t> table = {
      {"tab", u'\t'},        {"cell", u'\t'},       {"nestcell", u'\t'},
      {"line", 0x2028},      {"emdash", 0x2014},    {"endash", 0x2013},
      {"emspace", 0x2003},   {"enspace", 0x2002},   {"qmspace", 0x2005},
      {"bullet", 0x2022},    {"lquote", 0x2018},    {"rquote", 0x2019},
      {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},
      {"zwnj", 0x200C},      {"ltrmark", 0x200E},   {"rtlmark", 0x200F},
  };
  return table;
}

const QSet<QByteArray>& IgnoredDestinations() {
  // "falt" and "panose" let a font table entry yield only the font's name. "fldinst" is here but
  // "fldrslt" is not, so a field shows its result and not its instruction.
  static const QSet<QByteArray> table = {
      "aftncn",   "aftnsep",   "aftnsepc",  "annotation", "atnauthor",   "atnid",
      "author",   "bkmkend",   "bkmkstart", "buptim",     "colorschememapping",
      "comment",  "creatim",   "datastore", "docvar",     "doccomm",     "falt",        "filetbl",
      "fldinst",  "footer",    "footerf",   "footerl",    "footerr",     "footnote",
      "ftncn",    "ftnsep",    "ftnsepc",   "generator",  "header",      "headerf",
      "headerl",  "headerr",   "info",      "keywords",   "latentstyles", "listoverridetable",
      "listtable", "nonshppict", "objclass", "objdata",   "object",      "objname",
      "operator", "panose",    "pgdsctbl",  "pict",      "pn",         "printim",     "private",
      "revtbl",   "revtim",    "rsidtbl",   "rxe",        "shp",         "shpinst",
      "stylesheet", "subject", "tc",        "template",   "themedata",   "title",
      "txe",      "userprops", "xe",        "xmlnstbl",
  };
  return table;
}

}  // namespace

// QHash::value returns the given 0 for a word not in the table.
char16_t RtfWordCharacter(const QByteArray& word) { return WordCharacters().value(word, 0); }

char16_t RtfSymbolCharacter(unsigned char symbol) {
  switch (symbol) {
    case '~': return 0x00A0;  // no-break space
    case '-': return 0x00AD;  // optional hyphen
    case '_': return 0x2011;  // no-break hyphen
    default: return 0;
  }
}

bool IsIgnoredRtfDestination(const QByteArray& word) { return IgnoredDestinations().contains(word); }
