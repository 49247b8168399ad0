// The content checks: the paragraphs in data/paragraphs pass them, and small
// fixtures show each fault they catch.

#include <gtest/gtest.h>

#include "background_pass.h"
#include "case_info_pass.h"
#include "linted_content.h"
#include "paragraph_source.h"
#include "qt_test_app.h"
#include "score_pass.h"

namespace {

// Runs every check, with the registered lint, over all paragraph files in the source tree; on
// failure it prints each finding's text, one per line.
TEST(ContentLint, TheParagraphFilesPassTheChecks) {
  const std::vector<ParagraphEntry> entries = ReadParagraphFolder(TORVA_SOURCE_DIR "/data/paragraphs");
  QStringList findings;
  for (const LintFinding& finding : LintParagraphs(entries, RegisteredLint())) findings << finding.text();
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// Builds a pass holding the given tokens, each valued "v", with an optional home table. The checks
// replace tokens with markers, so the value itself is never compared.
TokenPass PassOf(const char* name, QStringList tokens, std::optional<ParagraphTable> home = std::nullopt) {
  TokenPass pass{.name = name, .homeTable = home};
  for (const QString& token : tokens) {
    pass.rows.push_back({.token = token, .value = [](const PassInputs&) { return TokenValue("v"); }});
  }
  return pass;
}

TEST(ContentLint, TokensOfTheSharedPasses) {
  LintRegistry registry;
  registry.codes.push_back({.code = 2, .passes = {&BackgroundPass(), &ScorePass(), &CaseInfoPass()}});
  const LintedCode& code = registry.codes.front();
  struct Case {
    const char* text;
    const char* finding;  // "" when the text is sound
  };
  // An empty finding requires no problems at all. Otherwise the expected message need only be
  // among the problems, because an unknown token also leaves an "@" behind and adds a second
  // finding. Matching is case-sensitive, so "@fname" is no token.
  const Case cases[] = {
      {"@FNAME @MI @LNAME was seen on @MOXDATE at @MOXAGE; @himself and @His.", ""},
      {"@FNAME has @PERSONAL_CHILDREN_NUMBER children.", ""},
      {"@FNAME's @GM_CLASS memory (@IQSPEC).", ""},
      {"Children: @PERSONAL_CHILDREN_NUMBER.", "\"@PERSONAL_CHILDREN_NUMBER\" is a token of no pass in code 2"},
      {"Written @fname.", "\"@fname\" is a token of no pass in code 2"},
      {"mail me @ home", "\"@\" is left in the text in code 2"},
  };
  for (const Case& c : cases) {
    const QStringList problems = LintTokens(QString::fromUtf8(c.text), ParagraphTable::Summary, code, registry);
    if (*c.finding == '\0') {
      EXPECT_TRUE(problems.isEmpty()) << c.text << ": " << problems.join('\n').toStdString();
    } else {
      EXPECT_TRUE(problems.contains(QString::fromUtf8(c.finding))) << c.text << ": " << problems.join('\n').toStdString();
    }
  }
}

TEST(ContentLint, ATokenThatAnEarlierShorterTokenTakesIsRefused) {
  // The memory pass runs before ScorePass, so its "@FSIQ" and "@WMI" replace the start of the
  // longer tokens the scan meant. No "@" is left over, so the one finding is the mismatch.
  const TokenPass memory = PassOf("memory", {"@FSIQ", "@WMI"});
  LintRegistry registry;
  registry.codes.push_back({.code = 7, .passes = {&memory, &ScorePass()}});
  struct Case {
    const char* text;
    const char* finding;
  };
  const Case cases[] = {
      {"@FSIQRange", "\"@FSIQRange\" is taken as \"@FSIQ\" by the memory pass in code 7"},
      {"@WMIRANGE", "\"@WMIRANGE\" is taken as \"@WMI\" by the memory pass in code 7"},
      {"@RangeFSIQ", ""},
  };
  for (const Case& c : cases) {
    const QStringList problems = LintTokens(c.text, ParagraphTable::Summary, registry.codes[0], registry);
    // Here the list must match exactly: one finding, or none.
    EXPECT_EQ(problems, *c.finding ? QStringList({c.finding}) : QStringList()) << c.text;
  }
}

TEST(ContentLint, ATokenThatTwoPassesValueDifferentlyIsTheHomeTablesPass) {
  // ZANT-III runs first in code 7, so it replaces both tokens wherever they appear.
  const TokenPass zant = PassOf("ZANT-III", {"@SSSS", "@VIQ"}, ParagraphTable::Zant);
  const TokenPass mox = PassOf("MOX-III", {"@SSSS", "@VIQ"}, ParagraphTable::Mox);
  LintRegistry registry;
  registry.codes.push_back({.code = 7, .passes = {&zant, &mox}});
  registry.sameValueTokens = {"@VIQ"};
  struct Case {
    ParagraphTable table;
    const char* text;
    const char* finding;
  };
  // "@SSSS" in tblZANT is ZANT-III's home table and passes. In tblMOX it should have been
  // MOX-III's. In tblSummary no holder is at home. "@VIQ" is same-valued, so any table is fine.
  const Case cases[] = {
      {ParagraphTable::Zant, "@SSSS", ""},
      {ParagraphTable::Mox, "@SSSS",
       "\"@SSSS\" is replaced by the ZANT-III pass in code 7, but a paragraph of tblMOX means the MOX-III pass's value"},
      {ParagraphTable::Summary, "@SSSS",
       "\"@SSSS\" has different values in the ZANT-III and MOX-III passes, and none of them serves tblSummary first"},
      {ParagraphTable::Summary, "@VIQ", ""},
      {ParagraphTable::Mox, "@VIQ", ""},
  };
  for (const Case& c : cases) {
    const QStringList problems = LintTokens(c.text, c.table, registry.codes[0], registry);
    EXPECT_EQ(problems, *c.finding ? QStringList({c.finding}) : QStringList()) << c.text;
  }
}

TEST(ContentLint, KeysCommentsAndTheCodesAParagraphAppearsIn) {
  const TokenPass names = PassOf("names", {"@FNAME"});
  LintRegistry registry;
  registry.codes.push_back({.code = 4, .passes = {&names}});
  // Summary entries without a row of their own appear in code 4; sum130 appears only in code 2,
  // which has no LintedCode.
  registry.paragraphs.push_back({.table = ParagraphTable::Summary, .key = {}, .codes = {4}});
  registry.paragraphs.push_back({.table = ParagraphTable::Summary, .key = "sum130", .codes = {2}});
  registry.requiredKeys.push_back({.table = ParagraphTable::Summary, .key = "SUM100", .appendedBy = "the frame"});
  registry.requiredKeys.push_back({.table = ParagraphTable::Summary, .key = "SUM155", .appendedBy = "the frame"});
  const std::vector<ParagraphEntry> entries = ParseParagraphFile(ParagraphTable::Summary, "s.txt",
                                                                  "[sum100]\n# heading\n@FNAME\n"
                                                                  "[SUM130]\n# code 2 only: no code-2 passes to run\n@X\n"
                                                                  "[SUM140]\n@FNAME @LNAME\n");
  QStringList findings;
  for (const LintFinding& finding : LintParagraphs(entries, registry)) findings << finding.text();
  EXPECT_EQ(findings, QStringList({"tblSummary: tblSummary has no paragraph SUM155, which the frame can append",
                                   "s.txt:7: [SUM140] has no comment line saying when it is used",
                                   "s.txt:7: [SUM140] \"@LNAME\" is a token of no pass in code 4",
                                   "s.txt:7: [SUM140] \"@LNAME\" is left in the text in code 4"}));
}

TEST(ContentLint, AWritersTableHoldsNoParagraphThatNoWriterAppends) {
  LintRegistry registry;
  registry.requiredKeys.push_back({.table = ParagraphTable::Client, .key = "CL103", .appendedBy = "the writer"});
  registry.closedTables.push_back(ParagraphTable::Client);
  // CL999 is in the closed Client table but no writer appends it. SUM999 is in Summary, which is
  // not closed. No paragraph rows are registered, so no text gets token checks.
  std::vector<ParagraphEntry> entries = ParseParagraphFile(ParagraphTable::Client, "c.txt",
                                                           "[cl103]\n# opening\nHello.\n"
                                                           "[CL999]\n# never appended\nBye.\n");
  for (ParagraphEntry& entry : ParseParagraphFile(ParagraphTable::Summary, "s.txt", "[SUM999]\n# open table\nx\n")) {
    entries.push_back(std::move(entry));
  }
  QStringList findings;
  for (const LintFinding& finding : LintParagraphs(entries, registry)) findings << finding.text();
  EXPECT_EQ(findings, QStringList({"c.txt:4: [CL999] is appended by no writer"}));
}

TEST(ContentLint, ARecommendationReadsInTheReportsAndAloneInTheViewer) {
  // The viewer knows the names and pronouns only; the reports know more.
  const std::vector<ParagraphEntry> entries =
      ParseParagraphFile(ParagraphTable::Recommend, "r.txt",
                         "[RECA1]\n# item\n@Mr. @LNAME and @himself.\n"
                         "[RECA2]\n# item\n@FNAME, aged @AGE.\n");
  LintRegistry registry = RegisteredLint();
  // Without clearing, the registered required keys would add missing-key findings for every other
  // paragraph.
  registry.requiredKeys.clear();  // only these two entries are read
  QStringList findings;
  for (const LintFinding& finding : LintParagraphs(entries, registry)) findings << finding.text();
  // Only the viewer is named, so every report code registered for these entries replaces all of
  // their tokens.
  EXPECT_EQ(findings, QStringList({"r.txt:4: [RECA2] \"@AGE\" is a token of no pass in the recommendation viewer",
                                   "r.txt:4: [RECA2] \"@AGE\" is left in the text in the recommendation viewer"}));
}

}  // namespace
