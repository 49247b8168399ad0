// Paragraphs missing from the paragraph database: collected while the report
// is built and told in one message at its end.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

#include "database.h"
#include "missing_paragraphs.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "zant_example_client.h"
#include "zant_test_case.h"

namespace {

TEST(MissingParagraphs, OneMessageSaysHowManyNamesTheFirstKeysAndThatTheReportIsIncomplete) {
  struct Case {
    QStringList keys;
    const char* expected;
  };
  const Case cases[] = {
      {{"SUM100"},
       "Error: 1 paragraph was not found in the paragraph database /p/ReptData.mdb: SUM100. "
       "The report is incomplete without it."},
      {{"SUM100", "sum100", "ZANT0025"},  // asked for again in another case: one paragraph
       "Error: 2 paragraphs were not found in the paragraph database /p/ReptData.mdb: SUM100, ZANT0025. "
       "The report is incomplete without them."},
      {{"A1", "A2", "A3", "A4", "A5", "A6", "A7"},
       "Error: 7 paragraphs were not found in the paragraph database /p/ReptData.mdb: A1, A2, A3, A4, A5 and 2 more. "
       "The report is incomplete without them."},
  };
  // Every case uses the Summary table, so keys differ only by letter case.
  for (const Case& c : cases) {
    MissingParagraphs missing;
    for (const QString& key : c.keys) missing.add(ParagraphTable::Summary, key);
    EXPECT_EQ(missing.message("/p/ReptData.mdb"), QString::fromUtf8(c.expected));
  }

  // The table is part of each recorded pair, so one key asked for in two tables counts as two
  // paragraphs.
  MissingParagraphs twoTables;
  twoTables.add(ParagraphTable::Summary, "SUM100");
  twoTables.add(ParagraphTable::Zant, "SUM100");
  EXPECT_EQ(twoTables.count(), 2) << "the same key in two tables is two paragraphs";
}

// The program's paragraph database with the rows of the report's frame taken
// out: the report is built from the rest, and one message names what is missing.
TEST(MissingParagraphs, AReportFromADatabaseWithRowsMissingIsBuiltAndToldOnce) {
  QTemporaryDir dir;
  // The rows are deleted from a copy in a temporary directory.
  const std::filesystem::path damaged = std::filesystem::path(dir.path().toStdString()) / "ReptData.mdb";
  std::filesystem::copy_file(TORVA_BIN_DIR "/ReptData.mdb", damaged);
  {
    Database db = Database::open(damaged, OpenMode::Exclusive);
    // execute returns the number of rows deleted. Each expected count proves that every key was
    // present before, so 6 paragraphs are now missing.
    EXPECT_EQ(db.execute(R"(DELETE FROM tblZANT WHERE upper("Doc Nbr") IN ('ZANT0025', 'ZANT0028', 'ZANT0000'))"), 3);
    EXPECT_EQ(db.execute(R"(DELETE FROM tblIntroduction WHERE upper("Doc Nbr") = 'INTR2001')"), 1);
    EXPECT_EQ(db.execute(R"(DELETE FROM tblSummary WHERE upper("Doc Nbr") IN ('SUM100', 'SUM135'))"), 2);
  }

  ZantTestCase test;
  SetZantExampleClient(test.scores);
  test.scores.setText("GetCaseFirstName", {}, "Ann").setNumber("GetCaseSexValue", {}, 0);
  const NarrativeSources sources{.scores = test.scores, .phrases = test.phrases, .options = test.options};
  RichTextEditor editor;
  ASSERT_TRUE(BuildNarrativeReport({.code = kZantInterpretiveReport, .paragraphDatabase = damaged}, editor, sources,
                                   RegisteredNarrative(), test.prompter));

  // Exactly one message is shown for the whole build, and on failure the texts of all messages are
  // printed.
  ASSERT_EQ(test.prompter.asked().size(), 1u) << test.prompter.texts().join('\n').toStdString();
  const Message& message = test.prompter.asked()[0];
  // Keys appear in the order and spelling of their first request: the report asks for "zant0000"
  // in lowercase. SUM135, the sixth key, is only counted.
  EXPECT_EQ(message.text, "Error: 6 paragraphs were not found in the paragraph database " +
                              QString::fromStdString(damaged.string()) +
                              ": ZANT0025, ZANT0028, INTR2001, zant0000, SUM100 and 1 more. "
                              "The report is incomplete without them.");
  EXPECT_EQ(message.icon, MessageIcon::Critical);
  EXPECT_EQ(message.title, "Report Error");
  const QString report = editor.plainText();
  // The deleted paragraphs' text is absent, while the surviving paragraphs and their replaced
  // tokens still make up the report.
  EXPECT_FALSE(report.contains("Intellectual Functioning")) << "the opening is missing";
  EXPECT_TRUE(report.contains("104")) << "the rest of the report is there: " << report.toStdString();
  EXPECT_FALSE(report.contains(u'@')) << "and its tokens are replaced";
}

}  // namespace
