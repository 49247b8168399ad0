// The tblZANT paragraphs against the ZANT-III rules and passes.

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

#include "frame_keys.h"
#include "paragraph_rtf.h"
#include "paragraph_source.h"
#include "qt_test_app.h"
#include "zant_rule_keys.h"
#include "zant_token_pass.h"

namespace {

// Tokens whose value is a code or a placeholder, or that a shorter token of
// the ZANT-III pass takes first: no paragraph may hold them.
const QSet<QString> kRefused = {
    "@FSIQYes", "@VIQYes", "@PIQYes", "@VCIYes", "@POIYes", "@WMIYes", "@PSIYes", "@PROBLEM", "@MOTOR",
    "@VISUAL", "@HEARING", "@bVSS", "@bSSSS", "@bSSS", "@bASS", "@bDSSS", "@bISS", "@bCSS", "@bLNSS", "@bPCSS",
    "@bCDSS", "@bBDSS", "@bMRSS", "@bPASS", "@bOASS", "@VPDiffer", "@VPBRate", "@VCWMBRate", "@POPSBRate",
    "@EDUC", "@PEDUC", "@WMISigif()", "@PSISigif()", "@IndexRanges", "@WMIRANGE", "@PSIRANGE", "@FSIQRange"};

// The case pass's names and pronouns, and the scores the score pass gives.
const QStringList kCaseTokens = {"@LNAME", "@MI", "@FNAME", "@his", "@His", "@he", "@He", "@him", "@himself", "@Mr."};
const QStringList kScoreTokens = {"@RangeFSIQ", "@FSIQ", "@RangeVCI", "@RangePOI", "@PRange", "@PIQ", "@VCI", "@POI"};

QStringList Vocabulary() {
  QStringList tokens = kCaseTokens + kScoreTokens + kRefused.values();
  for (const TokenRow& row : ZantTokenPass().rows) tokens << row.token;
  tokens.removeDuplicates();
  std::stable_sort(tokens.begin(), tokens.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return tokens;
}

TEST(ZantContent, ParagraphsUseOnlyTheTokensMeantForThem) {
  const QStringList vocabulary = Vocabulary();
  QSet<QString> allowed(kCaseTokens.begin(), kCaseTokens.end());
  allowed.unite(QSet<QString>(kScoreTokens.begin(), kScoreTokens.end()));
  for (const TokenRow& row : ZantTokenPass().rows) {
    if (!kRefused.contains(row.token)) allowed.insert(row.token);
  }
  // The report's headings in tblZANT belong to the frame.
  QSet<QString> frameKeys;
  for (const FrameParagraph& paragraph : FrameParagraphs()) frameKeys.insert(paragraph.key);
  QStringList problems;
  for (const ParagraphEntry& entry : ReadParagraphFolder(TORVA_SOURCE_DIR "/data/paragraphs")) {
    if (entry.table != ParagraphTable::Zant || frameKeys.contains(entry.key)) continue;
    const QString text = EntryText(entry.paragraphs);
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
      const auto token = std::find_if(vocabulary.begin(), vocabulary.end(),
                                      [&](const QString& t) { return QStringView(text).mid(at).startsWith(t); });
      const QString found = token == vocabulary.end() ? text.mid(at, 12) : *token;
      if (!allowed.contains(found)) problems << entry.key + ": " + found;
    }
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// tblZANT holds the report's headings, which belong to the frame, the part's
// opening, and a paragraph for each key the rules can append, and nothing else.
TEST(ZantContent, TblZantHoldsEveryKeyTheRulesCanAppendAndNoOther) {
  QSet<QString> frameKeys;
  for (const FrameParagraph& paragraph : FrameParagraphs()) frameKeys.insert(paragraph.key);
  QStringList written;
  for (const ParagraphEntry& entry : ReadParagraphFolder(TORVA_SOURCE_DIR "/data/paragraphs")) {
    if (entry.table == ParagraphTable::Zant && !frameKeys.contains(entry.key)) written << entry.key;
  }
  QStringList reachable = ZantRuleKeys();
  reachable << QStringLiteral("zant0000");
  written.sort();
  reachable.sort();
  EXPECT_EQ(written, reachable);
}

}  // namespace
