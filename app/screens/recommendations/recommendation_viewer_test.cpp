/*
 * Tests the recommendation viewer against a paragraph database built in a temporary folder from
 * kParagraphs. Each test sets the case's demographic values and calls shown(), which loads and
 * fills a viewer the way ShowRecommendation does, but without exec. The tests cover pronouns by
 * sex, name tokens, the crisis paragraph after mood and worry keys, the font kept through a
 * replacement, the message for a missing key or an unopenable database, and reading while another
 * store holds the database open.
 */
#include "screens/recommendations/recommendation_viewer.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

#include "fixture_paragraphs.h"
#include "rich_text_editor.h"
#include "testing/program_fixture.h"

namespace {

// Each [KEY] line starts a paragraph. The expected texts show that the # line under it is not part
// of the shown paragraph.
const char* kParagraphs =
    "[RECPRONOUNS]\n"
    "# every pronoun token\n"
    "@Mr. @LNAME: @He said that @his plan suits @him. @His, @he, @himself.\n"
    "[RECNAMES]\n"
    "# the name tokens\n"
    "@FNAME @MI @MI @LNAME\n"
    "[RECDEPRESS2]\n"
    "# a recommendation for mood\n"
    "Talk with @FNAME.\n"
    "[RECANXIETY6]\n"
    "# a recommendation for worry\n"
    "Walk with @him.\n"
    "[RECCRISIS]\n"
    "# help in a crisis\n"
    "Tell @FNAME whom to call.\n";

class RecommendationViewerTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    BuildParagraphDatabaseFromText(folder.path(), {{ParagraphTable::Recommend, kParagraphs}});
    // ParagraphDatabaseFile is read after this, so the viewer opens the database just built in the
    // test folder.
    gProgramFolder = QString::fromStdString(folder.path().string()) + QLatin1Char('/');
  }

  // The viewer's text for the key; nullopt when the viewer would not open.
  std::optional<QString> shown(const QString& key) {
    RecommendationViewer viewer;
    if (!viewer.load()) return std::nullopt;
    viewer.showRecommendation(key);
    // Trimming removes only the outer whitespace; the inner "\n\n" before the crisis text stays.
    return viewer.TxInterpReport->plainText().trimmed();
  }
};

TEST_F(RecommendationViewerTest, NamesAndPronounsOfTheClient) {
  struct Case {
    const char* what;
    std::optional<int> sex;  // none: never set
    const char* first;
    const char* initial;
    const char* last;
    const char* key;
    const char* text;
  };
  // A sex never set after the reset reads as male, the same as 1. With no middle initial, "@FNAME
  // @MI @MI @LNAME" becomes "Ann" + " " + "" + " " + "" + " " + "Lee", which gives three spaces.
  // Names that themselves look like tokens are shown as they are, not replaced again.
  const Case cases[] = {
      {"female", 0, "Ann", "Q", "Lee", "RECPRONOUNS", "Ms. Lee: She said that her plan suits her. Her, she, herself."},
      {"male", 1, "Bo", "", "Lee", "RECPRONOUNS", "Mr. Lee: He said that his plan suits him. His, he, himself."},
      {"sex never set", std::nullopt, "Bo", "", "Lee", "RECPRONOUNS",
       "Mr. Lee: He said that his plan suits him. His, he, himself."},
      {"middle initial", 0, "Ann", "Q", "Lee", "RECNAMES", "Ann Q Q Lee"},
      {"no middle initial", 0, "Ann", "", "Lee", "RECNAMES", "Ann   Lee"},
      {"names that hold tokens", 0, "@FNAME", "", "@his", "RECNAMES", "@FNAME   @his"},
  };
  for (const Case& c : cases) {
    // Each case starts from reset demographics so that no value carries over from the case before.
    K32(ResetDemografData)();
    if (c.sex) K32(SetCaseSexValue)(*c.sex);
    K32(SetCaseFirstName)(c.first);
    K32(SetCaseMiddleInitial)(c.initial);
    K32(SetCaseLastName)(c.last);
    EXPECT_EQ(shown(QString::fromLatin1(c.key)), QString::fromLatin1(c.text)) << c.what;
  }
  // No message box may be raised in any case.
  EXPECT_TRUE(prompter.asked().empty());
}

// With a blank line between them, as in the report.
TEST_F(RecommendationViewerTest, ARecommendationForMoodOrWorryIsFollowedByTheCrisisHelp) {
  K32(SetCaseSexValue)(0);
  K32(SetCaseFirstName)("Ann");
  EXPECT_EQ(shown(QStringLiteral("RECDEPRESS2")), QStringLiteral("Talk with Ann. \n\nTell Ann whom to call."));
  EXPECT_EQ(shown(QStringLiteral("RECANXIETY6")), QStringLiteral("Walk with her. \n\nTell Ann whom to call."));
  EXPECT_FALSE(shown(QStringLiteral("RECNAMES"))->contains(QStringLiteral("whom to call"))) << "no other recommendation";
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationViewerTest, TheValueKeepsTheFontOfItsToken) {
  K32(SetCaseFirstName)("Ann");
  RecommendationViewer viewer;
  // Positions 3 to 8 select "@FNAME", and the font is set on that token only.
  viewer.TxInterpReport->setPlainText(QStringLiteral("To @FNAME."));
  viewer.TxInterpReport->setSelectionStart(3);
  viewer.TxInterpReport->setSelectionLength(6);
  viewer.TxInterpReport->setFontName(QStringLiteral("Liberation Mono"));
  viewer.DetokenizeCaseNames();
  EXPECT_EQ(viewer.TxInterpReport->plainText(), QStringLiteral("To Ann."));
  // After replacement, the three characters of "Ann" at position 3 must carry the token's font.
  viewer.TxInterpReport->setSelectionStart(3);
  viewer.TxInterpReport->setSelectionLength(3);
  EXPECT_EQ(viewer.TxInterpReport->fontName(), QStringLiteral("Liberation Mono"));
}

TEST_F(RecommendationViewerTest, AKeyWithoutParagraphIsToldAndShowsNothing) {
  // A missing key raises exactly one message and leaves the editor empty.
  EXPECT_EQ(shown(QStringLiteral("RECNONE9")), QString());
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0], (Message{"Error: No Match for RECNONE9 (adding paragraph)", MessageIcon::Critical,
                                          MessageButtons::Ok, std::nullopt, "Report Error"}));
  // Keys are found without regard to letter case.
  prompter.clear();
  EXPECT_TRUE(shown(QStringLiteral("recnames")).has_value());
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationViewerTest, AParagraphDatabaseThatCannotBeOpenedIsNamedAndNoViewerOpens) {
  // A folder that does not exist and a database file of 4096 'x' bytes are the two unopenable
  // cases; each must raise one message that names the path and must open no viewer.
  const std::filesystem::path damaged = folder.path() / "damaged";
  std::filesystem::create_directories(damaged);
  QFile file(QString::fromStdString((damaged / "ReptData.mdb").string()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, 'x'));
  file.close();
  for (const std::filesystem::path& programFolder : {folder.path() / "missing", damaged}) {
    gProgramFolder = QString::fromStdString(programFolder.string()) + QLatin1Char('/');
    const QString path = ParagraphDatabaseFile();
    prompter.clear();
    EXPECT_EQ(shown(QStringLiteral("RECNAMES")), std::nullopt) << path.toStdString();
    ASSERT_EQ(prompter.asked().size(), 1u);
    const Message& box = prompter.asked()[0];
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Error: ")) && box.text.contains(path) &&
                box.text.endsWith(QStringLiteral(" (adding paragraph)")))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Report Error"));
  }
}

TEST_F(RecommendationViewerTest, ItReadsWhileAReportHoldsTheParagraphDatabaseOpen) {
  // This store stays open while shown() opens its own store on the same file.
  ParagraphStore report = ParagraphStore::open(ParagraphDatabaseFile().toStdString());
  ASSERT_TRUE(report.find(ParagraphTable::Recommend, QStringLiteral("RECNAMES")).has_value());
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  EXPECT_EQ(shown(QStringLiteral("RECNAMES")), QStringLiteral("Ann   Lee"));
}

}  // namespace
