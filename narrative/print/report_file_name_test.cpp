/*
 * Tests the file name rules case by case, and checks that each narrative report code has its own
 * non-empty kind while the Statistical code has none.
 */
#include "report_file_name.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(ProposedReportFileName, TheClientsNameAndTheKindWithNothingAFileSystemRefuses) {
  struct Case {
    QString last;
    QString first;
    QString kind;
    QString name;
  };
  // In "/..", the slash becomes a blank and the trim removes the blank and dots, and " " empties
  // too, so only the kind remains. With "?", "*" and "." every part empties, which gives
  // "Report.rtf".
  const Case cases[] = {
      {"Lopez", "Maria", "ZANT-MOX Interpretive", "Lopez Maria - ZANT-MOX Interpretive.rtf"},
      {"Müller-Lüdenscheidt", "José", "Client Report", "Müller-Lüdenscheidt José - Client Report.rtf"},
      {"O'Brien", "Ann", "Clinical Review", "O'Brien Ann - Clinical Review.rtf"},
      {"Smith/Jones", "A\\B", "MOX Interpretive", "Smith Jones A B - MOX Interpretive.rtf"},
      {"a:b*c?d\"e<f>g|h", "x", "ZANT Interpretive", "a b c d e f g h x - ZANT Interpretive.rtf"},
      {QStringLiteral("Lee") + QChar(0) + QStringLiteral("x\t\ny") + QChar(0x7f), "Ann", "Client Report",
       "Lee x y Ann - Client Report.rtf"},
      {"  Lee  ", "  Ann   Marie ", "Client Report", "Lee Ann Marie - Client Report.rtf"},
      {"..Lee.", ". Ann .", "Client Report", "Lee Ann - Client Report.rtf"},
      {"Lopez", "", "Clinical Review", "Lopez - Clinical Review.rtf"},
      {"", "Maria", "Clinical Review", "Maria - Clinical Review.rtf"},
      {"/..", " ", "Client Report", "Client Report.rtf"},
      {"Lopez", "Maria", "", "Lopez Maria.rtf"},
      {"", "", "", "Report.rtf"},
      {"?", "*", ".", "Report.rtf"},
  };
  for (const Case& c : cases) {
    // The last name is streamed so that a failure shows which case broke.
    EXPECT_EQ(ProposedReportFileName(c.last, c.first, c.kind), c.name) << c.last.toStdString();
  }
}

TEST(ReportFileKind, EachNarrativeReportHasAKindOfItsOwn) {
  QSet<QString> kinds;
  for (ReportCode code : {kMoxInterpretiveReport, kZantInterpretiveReport, kClinicalReviewReport, kClientReport,
                          kBothInterpretiveReport}) {
    const QString kind = ReportFileKind(code);
    EXPECT_FALSE(kind.isEmpty()) << code;
    // The set catches two codes that share one kind, and so would propose one file name.
    EXPECT_FALSE(kinds.contains(kind)) << code;
    kinds.insert(kind);
  }
  EXPECT_EQ(ReportFileKind(kStatisticalReport), "") << "the Statistical report is not saved as RTF";
}

}  // namespace
