// The recommendation paragraphs as the program has them in the built
// ReptData.mdb: one for every item the lists can tick, each starting with the
// item's caption, and tokens that the viewer replaces whole for any client.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "paragraph_store.h"
#include "recommendation_viewer_pass.h"
#include "recommendations/recommendation_lists.h"
#include "recommendations/recommendations_data.h"
#include "rich_text_editor.h"
#include "screens/recommendations/recommendation_viewer.h"
#include "testing/program_fixture.h"

namespace {

// Opens the built paragraph database and keeps each recommendation paragraph's RTF by key. store
// is optional because the store only opens in SetUp.
class RecommendationParagraphsTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    store.emplace(ParagraphStore::open(TORVA_BIN_DIR "/ReptData.mdb"));
    // A key read twice would keep only the last paragraph.
    for (const StoredParagraph& paragraph : store->all(ParagraphTable::Recommend)) stored[paragraph.key] = paragraph.rtf;
  }

  // Each item's key, with its caption, as the lists and the installed document rows make them.
  std::map<QString, QString> itemCaptions() {
    std::map<QString, QString> captions;
    for (const RecommendationList& list : RecommendationLists()) {
      // Keys are built as the viewer builds them: the list's document stem plus the item number.
      // For example, offset 5 and position 0 give item 6, so a split tab's second list continues
      // the first.
      const QString stem = GetDocumentName(QLatin1String(list.name));
      for (int position = 0; position < static_cast<int>(list.items.size()); ++position) {
        captions[RecommendationKey(stem, RecommendationItemNumber(list.offset, position))] =
            QString::fromLatin1(list.items[position]);
      }
    }
    return captions;
  }

  std::optional<ParagraphStore> store;
  std::map<QString, QByteArray> stored;
};

TEST_F(RecommendationParagraphsTest, EveryItemHasItsParagraphAndNothingElseIsStored) {
  // REC000 and RECCRISIS are stored besides the items. With them the total must be 148, so two
  // lists that made the same key would show as a smaller count.
  std::set<QString> expected = {QStringLiteral("REC000"), QStringLiteral("RECCRISIS")};
  for (const auto& [key, caption] : itemCaptions()) expected.insert(key);
  EXPECT_EQ(expected.size(), 148u);
  std::set<QString> keys;
  for (const auto& [key, rtf] : stored) keys.insert(key);
  // Set equality fails both on a missing paragraph and on an extra stored one.
  EXPECT_EQ(keys, expected);
}

TEST_F(RecommendationParagraphsTest, EachReadsAsRichTextAndAnItemOpensWithItsCaptionInBold) {
  const std::map<QString, QString> captions = itemCaptions();
  for (const auto& [key, rtf] : stored) {
    RichTextEditor editor;
    QString error;
    // Every stored paragraph must parse as RTF, including those without a caption.
    ASSERT_TRUE(editor.setRtf(rtf, &error)) << key.toStdString() << ": " << error.toStdString();
    const QString text = editor.plainText().trimmed();
    EXPECT_FALSE(text.isEmpty()) << key.toStdString();
    const auto caption = captions.find(key);
    // Keys with no item caption are checked only for parsing and non-empty text.
    if (caption == captions.end()) continue;
    EXPECT_TRUE(text.startsWith(caption->second)) << key.toStdString() << ": " << text.left(60).toStdString();
    // Selects exactly the caption's characters from the start, to test that they are bold.
    editor.setSelectionStart(0);
    editor.setSelectionLength(static_cast<int>(caption->second.size()));
    EXPECT_TRUE(editor.bold()) << key.toStdString();
    // One paragraph: no line break inside the text.
    EXPECT_FALSE(text.contains(u'\n')) << key.toStdString();
  }
}

// A report can hold recommendations of every list, under their headings
// alone; no two headings may read as the same, not even by a plural.
TEST_F(RecommendationParagraphsTest, NoTwoHeadingsReadAlike) {
  std::map<QString, QString> keyOfHeading;
  for (const auto& [key, rtf] : stored) {
    // REC000 is left out of the heading comparison.
    if (key == QStringLiteral("REC000")) continue;
    RichTextEditor editor;
    ASSERT_TRUE(editor.setRtf(rtf));
    // The heading is the text before the first colon. Lowercasing it and dropping one trailing "s"
    // per word makes "Reading Skills" and "reading skill" compare equal.
    const QString heading = editor.plainText().section(u':', 0, 0);
    QStringList words = heading.toLower().split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
      if (word.endsWith(u's')) word.chop(1);
    }
    // emplace fails on a heading seen already, and other then points at the key that had it first.
    const auto [other, added] = keyOfHeading.emplace(words.join(u' '), key);
    EXPECT_TRUE(added) << key.toStdString() << " and " << other->second.toStdString() << ": " << heading.toStdString();
  }
}

TEST_F(RecommendationParagraphsTest, EveryAtStartsAWholeTokenOfTheViewer) {
  QStringList tokens;
  for (const TokenRow& row : RecommendationViewerPass().rows) tokens << row.token;
  // Longest tokens first, so a token that is a prefix of a longer one cannot match in its place.
  std::sort(tokens.begin(), tokens.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const auto& [key, rtf] : stored) {
    RichTextEditor editor;
    ASSERT_TRUE(editor.setRtf(rtf));
    const QString text = editor.plainText();
    // Each "@" must start a known token, and the character after that token must not be a letter,
    // digit or underscore, or the token would run into the following text.
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
      const auto token = std::find_if(tokens.begin(), tokens.end(),
                                      [&](const QString& t) { return QStringView(text).mid(at).startsWith(t); });
      ASSERT_NE(token, tokens.end()) << key.toStdString() << ": " << text.mid(at, 12).toStdString();
      const qsizetype after = at + token->size();
      const bool joined = after < text.size() && (text[after].isLetterOrNumber() || text[after] == u'_');
      EXPECT_FALSE(joined) << key.toStdString() << ": " << text.mid(at, 12).toStdString();
    }
  }
}

TEST_F(RecommendationParagraphsTest, TheViewerLeavesNoTokenForAManOrAWoman) {
  // gProgramFolder is pointed at the binary folder, from which ParagraphDatabaseFile() builds its
  // path.
  gProgramFolder = QStringLiteral(TORVA_BIN_DIR "/");
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  // Each paragraph is shown once for sex value 0 and once for 1, with the same name set in the
  // library.
  for (int sex : {0, 1}) {
    K32(SetCaseSexValue)(sex);
    for (const auto& [key, rtf] : stored) {
      RecommendationViewer viewer;
      ASSERT_TRUE(viewer.load());
      viewer.showRecommendation(key);
      const QString text = viewer.TxInterpReport->plainText();
      EXPECT_FALSE(text.contains(u'@')) << key.toStdString() << " for sex " << sex << ": " << text.toStdString();
    }
  }
  // No message box may have been raised by any of the loads or shows.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

}  // namespace
