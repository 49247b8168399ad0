/*
 * Builds a QTextDocument from RTF bytes. ReadRtf finds the opening "{\rtf", then RtfParser pulls
 * tokens from RtfLexer and keeps a GroupState that is pushed on each "{" and restored on each "}".
 * Control words change that state or switch the group's destination, so text in a font table or
 * colour table fills fonts_ or colors_ instead of the document. Document characters gather in a
 * pending run while their character state stays equal. The run is inserted through the cursor when
 * that state changes or a paragraph ends, and each block takes the paragraph state in force at its
 * end. Parsing stops when the outermost group closes or input ends.
 */
#include "rtf_reader.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <vector>

#include "cp1252.h"
#include "document_units.h"
#include "rtf_lexer.h"
#include "rtf_vocabulary.h"

namespace {

// Deeper groups share their parent's state instead of stacking more of it.
constexpr std::size_t kMaxGroupDepth = 1024;
// Lengths beyond the largest page a word processor offers are junk.
constexpr int kMaxTwips = 31680;
// 24 half-points give a 12-point font when no \fs applies.
constexpr int kDefaultHalfPoints = 24;
// Caps \fs at 1638 points. For example, \fs99999999999 saturates to INT_MAX in the lexer, then
// drops to 3276 here.
constexpr int kMaxHalfPoints = 3276;

// Qt's table of a document's formats finds a format by a hash that, for a list
// of font families or of tab stops, holds only the list's type or length: a
// document with thousands of fonts or tab-stop sets would compare each new
// format with every earlier one. These texts give each family and each set a
// hash of its own; they mean nothing else.
constexpr int kFontFamilyKey = QTextFormat::UserProperty + 0x5246;
constexpr int kTabStopsKey = QTextFormat::UserProperty + 0x5254;

// Where the current group's tokens go; Ignored drops every token except group braces.
enum class Destination { Document, FontTable, ColorTable, Ignored };

// Equality of two states decides whether consecutive characters share one inserted run.
struct CharacterState {
  int font = -1;  // -1: the default font (\deff)
  int halfPoints = kDefaultHalfPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool hidden = false;
  int color = 0;  // 0: the automatic colour
  bool operator==(const CharacterState&) const = default;
};

// position is in twips, measured from the page margin as RTF gives it.
struct TabStopState {
  int position = 0;
  QTextOption::TabType type = QTextOption::LeftTab;
};

// A negative lineSpacing means an exact height and a positive one a minimum or, with
// lineSpacingIsMultiple, a multiple of 240. nextTabType applies only to the next \tx.
struct ParagraphState {
  Qt::Alignment alignment = Qt::AlignLeft;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstLineIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int lineSpacing = 0;
  bool lineSpacingIsMultiple = false;
  std::vector<TabStopState> tabs;
  QTextOption::TabType nextTabType = QTextOption::LeftTab;
};

struct GroupState {
  CharacterState character;
  ParagraphState paragraph;
  Destination destination = Destination::Document;
  int unicodeSkip = 1;
};

// \li-99999999999 saturates to INT_MIN in the lexer and is clamped here to -31680.
int Twips(const RtfToken& token) { return std::clamp(token.parameter, -kMaxTwips, kMaxTwips); }
// A toggle with no parameter, such as \b, turns the property on; \b0 turns it off, and any other
// number turns it on.
bool SwitchOn(const RtfToken& token) { return !token.hasParameter || token.parameter != 0; }

bool IsUnderlineWord(const QByteArray& word) {
  static const QList<QByteArray> kinds = {"ul",     "uld",  "uldash", "uldashd", "uldashdd", "uldb",
                                          "ulhwave", "ulldash", "ulth", "ulthd",   "ulthdash", "ulw",
                                          "ulwave", "ululdbwave", "ulthdashd", "ulthdashdd", "ulthldash"};
  return kinds.contains(word);
}

// Characters that have no place in a document's text.
bool IsDroppedCharacter(char16_t c) {
  // The tab is the only control character kept, so NUL and other bytes below 0x20 vanish from the
  // text.
  if (c < 0x20) return c != u'\t';
  if (c >= 0x7F && c <= 0x9F) return true;
  if (c >= 0xFDD0 && c <= 0xFDEF) return true;  // Qt uses these for frame boundaries
  return c == 0x2029 || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF;
}

// Surrogates that do not form a pair become the replacement character.
QString WithPairedSurrogates(QString text) {
  // A valid pair is stepped over as a unit; any other surrogate is replaced in place, so the
  // length never changes.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      text[i] = QChar::ReplacementCharacter;
    }
  }
  return text;
}

// Holds all state for one read; run() must be called once, after construction.
class RtfParser {
 public:
  RtfParser(const QByteArray& data, qsizetype start, QTextDocument& document)
      : lexer_(data, start), document_(document), cursor_(&document) {}

  // Starts from an empty document whose default tab distance comes from kDefaultTabTwips, until
  // \deftab changes it. The single edit block groups all insertions as one change. closed keeps
  // finish() from running twice when closeGroup has already called it, and the break ignores any
  // bytes after the outermost group.
  void run() {
    document_.clear();
    QTextOption option = document_.defaultTextOption();
    option.setTabStopDistance(TwipsToDocumentUnits(kDefaultTabTwips));
    document_.setDefaultTextOption(option);
    cursor_ = QTextCursor(&document_);
    cursor_.beginEditBlock();
    bool closed = false;
    for (RtfToken token = lexer_.next(); token.kind != RtfToken::Kind::End; token = lexer_.next()) {
      if (token.kind == RtfToken::Kind::GroupOpen) {
        openGroup();
      } else if (token.kind == RtfToken::Kind::GroupClose) {
        if (closeGroup()) {
          closed = true;
          break;
        }
      } else if (skipFallback_ > 0) {
        --skipFallback_;  // the stand-in for a \uN character
      } else {
        handle(token);
      }
    }
    if (!closed) finish();
    cursor_.endEditBlock();
  }

 private:
  // A group brace always ends a pending fallback. Beyond the depth limit only a counter grows, so
  // 200000 nested braces cost no memory per level.
  void openGroup() {
    skipFallback_ = 0;
    if (stack_.size() >= kMaxGroupDepth) {
      ++overflowDepth_;
      return;
    }
    stack_.push_back(state_);
  }

  // True when the outermost group has closed.
  bool closeGroup() {
    skipFallback_ = 0;
    if (overflowDepth_ > 0) {
      --overflowDepth_;
      return false;
    }
    if (state_.destination == Destination::FontTable) commitFontName();
    if (stack_.size() <= 1) {
      finish();
      return true;
    }
    state_ = stack_.back();
    stack_.pop_back();
    return false;
  }

  // Control words are dropped here too, so a \fonttbl inside an ignored group cannot turn it back
  // on.
  void handle(const RtfToken& token) {
    if (state_.destination == Destination::Ignored) return;
    switch (token.kind) {
      case RtfToken::Kind::Word:
        handleWord(token);
        break;
      case RtfToken::Kind::Symbol:
        handleSymbol(token.byte);
        break;
      case RtfToken::Kind::Byte:
        handleByte(token.byte, false);
        break;
      case RtfToken::Kind::HexByte:
        handleByte(token.byte, true);
        break;
      default:
        break;
    }
  }

  // "\*" marks the group it appears in, and the state restored at "}" returns the parent's
  // destination.
  void handleSymbol(unsigned char symbol) {
    if (symbol == '*') {
      // A destination this reader does not know: its group is skipped.
      state_.destination = Destination::Ignored;
      return;
    }
    // A zero from RtfSymbolCharacter adds nothing, which is how a broken \' escape is dropped:
    // "a\'zzb" gives "azzb".
    if (const char16_t c = RtfSymbolCharacter(symbol)) addCharacter(QChar(c));
  }

  // Only ";" matters in a colour table, since the components arrive as control words.
  void handleByte(unsigned char byte, bool escaped) {
    if (state_.destination == Destination::ColorTable) {
      if (byte == ';') commitColor();
      return;
    }
    if (state_.destination == Destination::FontTable) {
      // An escaped ";" (\'3b) belongs to the font name; a plain one ends it. Characters below 0x20
      // are kept out of names.
      if (byte == ';' && !escaped) {
        commitFontName();
      } else {
        const QChar c = Cp1252ToUnicode(byte);
        if (!c.isNull() && c.unicode() >= 0x20) fontName_.append(c);
      }
      return;
    }
    if (!escaped && byte == '\t') {
      addCharacter(QChar(u'\t'));
      return;
    }
    const QChar c = Cp1252ToUnicode(byte);
    // Bytes for which Cp1252ToUnicode gives a null character are dropped; the test expects
    // "a\'81\'8d\'90b" to read as "ab".
    if (!c.isNull()) addCharacter(c);
  }

  // Destination words are tried first, in every destination. In a table only the table's own words
  // count, so "\par" inside the font table neither ends a paragraph nor splits the name: "{\f0
  // A\par rial;}" records "Arial", because the lexer takes the space after \par.
  void handleWord(const RtfToken& token) {
    const QByteArray& w = token.word;
    if (handleDestinationWord(w)) return;
    if (state_.destination == Destination::ColorTable) {
      const int component = std::clamp(token.parameter, 0, 255);
      if (w == "red") red_ = component, colorGiven_ = true;
      if (w == "green") green_ = component, colorGiven_ = true;
      if (w == "blue") blue_ = component, colorGiven_ = true;
      return;
    }
    if (state_.destination == Destination::FontTable) {
      if (w == "f") fontNumber_ = token.parameter;
      return;
    }
    if (handleCharacterWord(token) || handleParagraphWord(token)) return;
    // Sections, pages and table rows end a paragraph the same way \par does.
    if (w == "par" || w == "sect" || w == "page" || w == "row" || w == "nestrow") {
      endParagraph();
    } else if (w == "u") {
      // Negative parameters wrap into 16 bits: -10179 gives 55357, a high surrogate that
      // WithPairedSurrogates later replaces if no low surrogate follows.
      const int value = token.parameter < 0 ? token.parameter + 0x10000 : token.parameter;
      if (value >= 0 && value <= 0xFFFF) addCharacter(QChar(char16_t(value)));
      // The fallback skip is set even when the value was out of range and nothing was added.
      skipFallback_ = state_.unicodeSkip;
    } else if (w == "uc") {
      state_.unicodeSkip = std::clamp(token.parameter, 0, 255);
    } else if (w == "deff") {
      defaultFont_ = token.parameter;
    } else if (w == "deftab" && token.parameter > 0) {
      QTextOption option = document_.defaultTextOption();
      option.setTabStopDistance(TwipsToDocumentUnits(std::min(token.parameter, kMaxTwips)));
      document_.setDefaultTextOption(option);
    } else if (const char16_t c = RtfWordCharacter(w)) {
      addCharacter(QChar(c));
    }
  }

  // Returns true when the word switched the current group's destination; the switch lasts until
  // that group closes.
  bool handleDestinationWord(const QByteArray& w) {
    if (w == "fonttbl") {
      state_.destination = Destination::FontTable;
    } else if (w == "colortbl") {
      state_.destination = Destination::ColorTable;
    } else if (IsIgnoredRtfDestination(w)) {
      state_.destination = Destination::Ignored;
    } else {
      return false;
    }
    return true;
  }

  bool handleCharacterWord(const RtfToken& token) {
    const QByteArray& w = token.word;
    CharacterState& c = state_.character;
    if (w == "plain") {
      c = CharacterState();
    } else if (w == "b") {
      c.bold = SwitchOn(token);
    } else if (w == "i") {
      c.italic = SwitchOn(token);
    } else if (IsUnderlineWord(w)) {
      c.underline = SwitchOn(token);
    } else if (w == "ulnone") {
      c.underline = false;
    } else if (w == "v") {
      c.hidden = SwitchOn(token);
    } else if (w == "f") {
      // The number is not checked here; charFormat sets no family when fonts_ has no entry for it.
      c.font = token.parameter;
    } else if (w == "fs") {
      // A missing, zero or negative size falls back to 24 half-points.
      c.halfPoints = token.hasParameter && token.parameter > 0
                         ? std::min(token.parameter, kMaxHalfPoints)
                         : kDefaultHalfPoints;
    } else if (w == "cf") {
      // Checked against colors_ only when a format is built, since the table may not exist yet.
      c.color = token.parameter;
    } else {
      return false;
    }
    return true;
  }

  bool handleParagraphWord(const RtfToken& token) {
    const QByteArray& w = token.word;
    ParagraphState& p = state_.paragraph;
    if (w == "pard") {
      // \pard also clears the tab stops and the pending tab type.
      p = ParagraphState();
    } else if (w == "ql") {
      p.alignment = Qt::AlignLeft;
    } else if (w == "qr") {
      p.alignment = Qt::AlignRight;
    } else if (w == "qc") {
      p.alignment = Qt::AlignHCenter;
    } else if (w == "qj" || w == "qd") {
      p.alignment = Qt::AlignJustify;
    } else if (w == "li" || w == "lin") {
      p.leftIndent = Twips(token);
    } else if (w == "ri" || w == "rin") {
      p.rightIndent = Twips(token);
    } else if (w == "fi") {
      p.firstLineIndent = Twips(token);
    } else if (w == "sb") {
      p.spaceBefore = std::max(0, Twips(token));
    } else if (w == "sa") {
      p.spaceAfter = std::max(0, Twips(token));
    } else if (w == "sl") {
      // The sign is kept, because blockFormat reads a negative value as an exact height.
      p.lineSpacing = Twips(token);
    } else if (w == "slmult") {
      p.lineSpacingIsMultiple = SwitchOn(token);
    } else if (w == "tqr") {
      p.nextTabType = QTextOption::RightTab;
    } else if (w == "tqc") {
      p.nextTabType = QTextOption::CenterTab;
    } else if (w == "tqdec") {
      p.nextTabType = QTextOption::DelimiterTab;
    } else if (w == "tx") {
      // The stop takes the type set by a preceding \tqr, \tqc or \tqdec, and the next stop falls
      // back to left-aligned.
      p.tabs.push_back({std::clamp(token.parameter, 0, kMaxTwips), p.nextTabType});
      p.nextTabType = QTextOption::LeftTab;
    } else if (w == "tb") {
      p.nextTabType = QTextOption::LeftTab;  // bar tabs are not kept
    } else {
      return false;
    }
    return true;
  }

  // Characters collect in pendingText_ while the character state stays equal; a change flushes the
  // old run, and the new run records its own state.
  void addCharacter(QChar c) {
    if (state_.destination != Destination::Document || state_.character.hidden) return;
    if (IsDroppedCharacter(c.unicode())) return;
    if (!pendingText_.isEmpty() && !(pendingState_ == state_.character)) flushText();
    if (pendingText_.isEmpty()) pendingState_ = state_.character;
    pendingText_.append(c);
  }

  void flushText() {
    if (pendingText_.isEmpty()) return;
    cursor_.insertText(WithPairedSurrogates(pendingText_), charFormat(pendingState_));
    pendingText_.clear();
  }

  // The block is formatted before insertBlock, so the paragraph that ends takes the paragraph and
  // character state in force at its \par.
  void endParagraph() {
    if (state_.destination != Destination::Document) return;
    flushText();
    formatCurrentBlock();
    cursor_.insertBlock();
  }

  // Closes the last paragraph without adding an empty block after it.
  void finish() {
    flushText();
    formatCurrentBlock();
  }

  void formatCurrentBlock() {
    cursor_.setBlockFormat(blockFormat(state_.paragraph));
    cursor_.setBlockCharFormat(charFormat(state_.character));
  }

  // The first name given for a number wins, and blank names are never stored.
  void commitFontName() {
    const QString name = fontName_.trimmed();
    if (!name.isEmpty() && !fonts_.contains(fontNumber_)) fonts_.insert(fontNumber_, name);
    fontName_.clear();
  }

  // An entry with no components stores an invalid colour, so "{\colortbl;\red1;}" gives [invalid,
  // (1,0,0)]. Index 0 therefore stays the automatic colour, and \cf99 falls outside the table and
  // sets no foreground.
  void commitColor() {
    colors_.append(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
  }

  // A font of -1 uses the \deff number. The size is half the half-points value, so 24 gives 12.0
  // points.
  QTextCharFormat charFormat(const CharacterState& state) const {
    QTextCharFormat format;
    const QString family = fonts_.value(state.font >= 0 ? state.font : defaultFont_);
    if (!family.isEmpty()) {
      format.setFontFamilies({family});
      format.setProperty(kFontFamilyKey, family);
    }
    format.setFontPointSize(state.halfPoints / 2.0);
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    if (state.color > 0 && state.color < colors_.size() && colors_[state.color].isValid()) {
      format.setForeground(colors_[state.color]);
    }
    return format;
  }

  // Only properties that differ from zero or left alignment are set. For line spacing,
  // \sl360\slmult1 gives a proportional height of 360*100/240 = 150, \sl-360 a fixed height of 360
  // twips, and a plain \sl360 a minimum height of 360 twips.
  static QTextBlockFormat blockFormat(const ParagraphState& state) {
    QTextBlockFormat format;
    if (state.alignment != Qt::AlignLeft) format.setAlignment(state.alignment);
    if (state.leftIndent) format.setLeftMargin(TwipsToDocumentUnits(state.leftIndent));
    if (state.rightIndent) format.setRightMargin(TwipsToDocumentUnits(state.rightIndent));
    if (state.firstLineIndent) format.setTextIndent(TwipsToDocumentUnits(state.firstLineIndent));
    if (state.spaceBefore) format.setTopMargin(TwipsToDocumentUnits(state.spaceBefore));
    if (state.spaceAfter) format.setBottomMargin(TwipsToDocumentUnits(state.spaceAfter));
    if (state.lineSpacing < 0) {
      format.setLineHeight(TwipsToDocumentUnits(-state.lineSpacing), QTextBlockFormat::FixedHeight);
    } else if (state.lineSpacing > 0 && state.lineSpacingIsMultiple) {
      format.setLineHeight(state.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    } else if (state.lineSpacing > 0) {
      format.setLineHeight(TwipsToDocumentUnits(state.lineSpacing), QTextBlockFormat::MinimumHeight);
    }
    // The stable sort keeps the first of several stops at the same position, so duplicates are
    // skipped. With \li720 and \tx4320 the stop is placed at 3600 twips. The key string records
    // each kept stop's shifted position and type.
    if (!state.tabs.empty()) {
      std::vector<TabStopState> tabs = state.tabs;
      std::stable_sort(tabs.begin(), tabs.end(),
                       [](const TabStopState& a, const TabStopState& b) { return a.position < b.position; });
      // RTF measures tab stops from the page margin, a document from the
      // paragraph's indent; stops left of the indent never apply.
      QList<QTextOption::Tab> positions;
      QString key;
      int previous = -1;
      for (const TabStopState& tab : tabs) {
        if (tab.position < state.leftIndent || tab.position == previous) continue;
        previous = tab.position;
        positions.append(QTextOption::Tab(TwipsToDocumentUnits(tab.position - state.leftIndent), tab.type,
                                          tab.type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        key += QString::number(tab.position - state.leftIndent) + QLatin1Char(char('0' + tab.type)) + QLatin1Char(' ');
      }
      format.setTabPositions(positions);
      format.setProperty(kTabStopsKey, key);
    }
    return format;
  }

  // The lexer keeps a reference to the bytes, so they must outlive the parser; ReadRtf's argument
  // does.
  RtfLexer lexer_;
  QTextDocument& document_;
  QTextCursor cursor_;
  std::vector<GroupState> stack_;
  GroupState state_;
  // Counts groups opened past kMaxGroupDepth that are not yet closed.
  std::size_t overflowDepth_ = 0;
  int skipFallback_ = 0;

  // Font number to family, filled only by commitFontName.
  QHash<int, QString> fonts_;
  int defaultFont_ = 0;
  int fontNumber_ = 0;
  QString fontName_;

  // Indexed by \cf; an invalid entry means no colour is set.
  QList<QColor> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorGiven_ = false;

  // Text not yet inserted, all of it in pendingState_.
  QString pendingText_;
  CharacterState pendingState_;
};

// Where the outermost group starts: after blanks and a byte-order mark, "{\rtf".
qsizetype RtfStart(const QByteArray& rtf) {
  // Skips a UTF-8 byte-order mark, then blanks, and returns -1 unless "{\rtf" follows.
  qsizetype i = rtf.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\t' || rtf[i] == '\r' || rtf[i] == '\n')) ++i;
  return rtf.mid(i, 5) == "{\\rtf" ? i : -1;
}

}  // namespace

// Input is refused only when it lacks a start. Once a start is found, every input is read, however
// malformed, and the error text is cleared. Empty or blank input gets its own message.
bool ReadRtf(const QByteArray& rtf, QTextDocument& document, QString* error) {
  const qsizetype start = RtfStart(rtf);
  if (start < 0) {
    if (error) {
      *error = rtf.trimmed().isEmpty() ? QStringLiteral("The rich text is empty.")
                                       : QStringLiteral("The text is not rich text: it does not begin with {\\rtf.");
    }
    return false;
  }
  RtfParser(rtf, start, document).run();
  if (error) error->clear();
  return true;
}
