// The ZANT-III part as the reader sees it: built by the dispatcher from the
// program's paragraph database into a real editor, every pass run.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "zant_example_client.h"
#include "zant_test_case.h"

namespace {

// The whole report of code 4; the test fails on any message of the build.
QString ZantReport(ZantTestCase& test) {
  test.scores.setText("GetCaseFirstName", {}, "Ann").setText("GetCaseLastName", {}, "Lee");
  test.scores.setNumber("GetCaseSexValue", {}, 0);
  RichTextEditor editor;
  const NarrativeSources sources{.scores = test.scores, .phrases = test.phrases, .options = test.options};
  EXPECT_TRUE(BuildNarrativeReport({.code = kZantInterpretiveReport, .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb", .baseRateDatabase = {}, .modes = {}}, editor, sources,
                                   RegisteredNarrative(), test.prompter));
  EXPECT_TRUE(test.prompter.asked().empty()) << test.prompter.texts().join('\n').toStdString();
  return editor.plainText();
}

// The ZANT-III part: from its heading to the summary's.
QString ZantPart(const QString& report) {
  const qsizetype start = report.indexOf(QLatin1String("Intellectual Functioning"));
  const qsizetype end = report.indexOf(QLatin1String("\nSummary"));
  EXPECT_GE(start, 0);
  EXPECT_GT(end, start);
  return report.mid(start, end - start);
}

// Whole paragraphs, each after one blank line: no blank line doubled, every
// paragraph but the heading ending with a full stop.
void ExpectWholeParagraphs(const QString& part, const char* client) {
  const QStringList lines = part.split(u'\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty()) {
      EXPECT_FALSE(i + 1 < lines.size() && lines[i + 1].trimmed().isEmpty()) << client << ": two blank lines at " << i;
      continue;
    }
    EXPECT_TRUE(line.endsWith(u'.')) << client << ": " << line.toStdString();
  }
}

TEST(ZantRendered, TheExampleClientReadsWithoutPlaceholders) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  const QString report = ZantReport(test);
  for (const char* placeholder : {"@", "NONE", "True", "False"}) {
    EXPECT_FALSE(report.contains(QLatin1String(placeholder))) << placeholder;
  }
  const QString part = ZantPart(report);
  EXPECT_TRUE(part.contains(QLatin1String("104"))) << "the FSIQ is reported";
  ExpectWholeParagraphs(part, "example");
}

TEST(ZantRendered, AClientWithoutScoresGetsNoClassAndNoScore) {
  ZantTestCase test;
  const QString part = ZantPart(ZantReport(test));
  for (const char* word : {"Extremely Low", "Borderline", "Average", "Superior"}) {
    EXPECT_FALSE(part.contains(QLatin1String(word))) << word;
  }
  // After the opening, which names the ages the norms cover.
  const QString scores = part.mid(part.indexOf(QLatin1String("The Full Scale IQ")));
  EXPECT_FALSE(scores.contains(QRegularExpression(QStringLiteral("[0-9]")))) << part.toStdString();
  ExpectWholeParagraphs(part, "empty");
}

TEST(ZantRendered, OtherClientsReadAsWholeParagraphs) {
  ZantTestCase uneven;
  SetZantUnevenClient(uneven.scores);
  uneven.phrases.setTruth("HasVisionDifficulty", true).setText("GetProblemAffect", "X");
  const QString unevenPart = ZantPart(ZantReport(uneven));
  EXPECT_FALSE(unevenPart.contains(u'@'));
  ExpectWholeParagraphs(unevenPart, "uneven");

  ZantTestCase twoMissing;
  SetZantTwoIndexesMissingClient(twoMissing.scores);
  const QString missingPart = ZantPart(ZantReport(twoMissing));
  EXPECT_FALSE(missingPart.contains(u'@'));
  ExpectWholeParagraphs(missingPart, "two indexes missing");
}

}  // namespace
