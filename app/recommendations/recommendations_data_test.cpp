/*
 * Tests the recommendations data routines against the fixture's case database, with the case fixed
 * at 7 in every test. Masks are written with RecommendationsData_Save, then read back with
 * RecommendationsData_Load or turned into paragraph keys with FillSelectedDocArray. Helpers
 * rewrite or snapshot tblRecommendationsDocs and count the stored rows. Each test also checks the
 * error boxes shown: none when every step succeeds or a save throws, and one for each failed read.
 */
#include "recommendations/recommendations_data.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "db_error.h"
#include "testing/program_fixture.h"

namespace {

using Masks = std::map<std::string, std::uint32_t>;
using DocsRow = std::tuple<std::string, std::string, int>;

class RecommendationsDataTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Every routine under test works on the row of gCaseID, so each test starts on case 7 with no
    // keys left over from an earlier test.
    gCaseID = 7;
    gSelectedDocs.clear();
  }

  // Builds a full mask array from list names; all other lists stay 0. The name must be a known
  // list, because the optional index is dereferenced unchecked.
  static RecommendationMasks MasksOf(const Masks& ticks) {
    RecommendationMasks masks{};
    for (const auto& [name, mask] : ticks) masks[*RecommendationListIndex(QString::fromStdString(name))] = mask;
    return masks;
  }

  // Replaces every document row in one transaction, so a case can supply its own lists, stems and
  // sort keys.
  void replaceDocs(const std::vector<DocsRow>& rows) {
    Transaction transaction(db());
    db().execute("DELETE FROM tblRecommendationsDocs");
    for (const auto& [name, stem, sortKey] : rows) {
      db().execute("INSERT INTO tblRecommendationsDocs (ChkLstName, DocName, SortKey) VALUES (?, ?, ?)",
                   {name, stem, sortKey});
    }
    transaction.commit();
  }

  // Snapshots the installed document rows so that each case can put them back after replacing
  // them.
  std::vector<DocsRow> docsRows() {
    std::vector<DocsRow> rows;
    for (Recordset r = db().query("SELECT * FROM tblRecommendationsDocs"); !r.eof(); r.moveNext()) {
      rows.emplace_back(*r.value("ChkLstName").text(), *r.value("DocName").text(),
                        static_cast<int>(*r.value("SortKey").integer()));
    }
    return rows;
  }

  int storedRows() { return static_cast<int>(*db().query("SELECT count(*) AS n FROM tblRecommendations").value("n").integer()); }
};

TEST_F(RecommendationsDataTest, AnItemsKeyIsItsListsStemAndItsNumber) {
  struct Case {
    const char* list;
    int position;
    const char* key;
  };
  const Case cases[] = {
      {"chklstMemoryAuditory_2", 0, "RECMEMAUD12"},   {"chklstReadingAchievement_2", 0, "RECREAD7"},
      {"chklstReadingAchievement_2", 5, "RECREAD12"}, {"chklstDistractibility_2", 9, "RECDISTRACT21"},
      {"chklstLearningStudySkills_2", 5, "RECSTUDY12"}, {"chklstMemoryVisual", 0, "RECMEMVIS1"},
      {"chklstMiscellaneous", 0, "RECMISC1"},
  };
  // Each save overwrites case 7's one row, so only the single tick of the current case is present.
  // The keys show that a list's offset shifts the item number: for chklstReadingAchievement_2,
  // position 0 gives RECREAD7 and position 5 gives RECREAD12.
  for (const Case& c : cases) {
    RecommendationsData_Save(MasksOf({{c.list, 1u << c.position}}));
    ASSERT_TRUE(FillSelectedDocArray()) << c.list;
    EXPECT_EQ(gSelectedDocs, QStringList{QLatin1String(c.key)}) << c.list;
  }
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationsDataTest, SelectedKeysFollowTheDocumentRows) {
  const QStringList stale = {QStringLiteral("STALE1")};
  struct Case {
    const char* what;
    bool stored;                // whether the case has a row
    Masks ticks;
    std::vector<DocsRow> docs;  // empty: the installed rows
    bool docsEmpty;
    bool result;
    QStringList keys;
  };
  // In "lists by sort key", Vocational (sort key 1) comes first: 0b1001 sets bits 0 and 3, giving
  // V1 and V4. MemoryVisual's 0b10000 sets bit 4, giving M5.
  const std::vector<Case> cases = {
      {"no row", false, {}, {}, false, false, {}},
      {"every mask 0", true, {}, {}, false, false, stale},
      {"lists by sort key, bits ascending",
       true,
       {{"chklstMemoryVisual", 0b10000}, {"chklstVocational", 0b1001}},
       {{"chklstVocational", "V", 1}, {"chklstMemoryVisual", "M", 2}},
       false,
       true,
       {"V1", "V4", "M5"}},
      {"a row of no list",
       true,
       {{"chklstAnxiety", 0b1}},
       {{"chklstNothing", "X", 1}, {"chklstAnxiety", "A", 2}},
       false,
       true,
       {"A1"}},
      {"a list without a row", true, {{"chklstAnxiety", 0b1}}, {{"chklstDepression", "D", 1}}, false, false, stale},
      {"no document rows", true, {{"chklstAnxiety", 0b1}}, {}, true, false, stale},
  };
  const std::vector<DocsRow> installed = docsRows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db().execute("DELETE FROM tblRecommendations");
    if (c.stored) {
      RecommendationsData_Save(MasksOf(c.ticks));
    }
    // An empty docs vector keeps the installed rows unless docsEmpty asks for a table with no rows
    // at all.
    if (!c.docs.empty() || c.docsEmpty) replaceDocs(c.docs);
    // A stale key shows whether FillSelectedDocArray replaced, cleared or kept gSelectedDocs.
    gSelectedDocs = stale;
    EXPECT_EQ(FillSelectedDocArray(), c.result);
    EXPECT_EQ(gSelectedDocs, c.keys);
    // Put the installed rows back before the next case, which may rely on them.
    replaceDocs(installed);
  }
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationsDataTest, MasksGoRoundTheStoredRowAddedOnceAndChangedAfter) {
  RecommendationMasks masks{};
  // Giving each list a different value (1 to 24) catches masks that are swapped between lists.
  for (int i = 0; i < kRecommendationListCount; ++i) masks[i] = static_cast<std::uint32_t>(i + 1);
  masks[0] = (1u << 10) | 1u;  // the last item of an 11-item list

  RecommendationMasks read{};
  // 99 in every slot shows that a load with no stored row leaves the array as it was.
  read.fill(99);
  ASSERT_TRUE(RecommendationsData_Load(read));  // no row: nothing is read
  EXPECT_EQ(read[3], 99u);

  RecommendationsData_Save(masks);
  EXPECT_EQ(storedRows(), 1);
  ASSERT_TRUE(RecommendationsData_Load(read));
  EXPECT_EQ(read, masks);

  masks[0] = 0;
  masks[23] = 1;
  RecommendationsData_Save(masks);
  // Still one row, so the second save changed the row instead of adding one.
  EXPECT_EQ(storedRows(), 1);
  ASSERT_TRUE(RecommendationsData_Load(read));
  EXPECT_EQ(read, masks);

  gCaseID = 8;  // another case has a row of its own
  RecommendationsData_Save(RecommendationMasks{});
  EXPECT_EQ(storedRows(), 2);
  EXPECT_TRUE(prompter.asked().empty());
}

// The screen that saves tells the user; the row stays as it was.
TEST_F(RecommendationsDataTest, AFailedSaveThrowsAndLeavesTheRowAsItWas) {
  RecommendationMasks masks{};
  masks[5] = 3;
  RecommendationsData_Save(masks);
  // Makes every later update of the row abort, so the second save fails after the edit and field
  // writes.
  db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblRecommendations BEGIN SELECT RAISE(ABORT, 'disk full'); END");

  masks[5] = 1;
  masks[6] = 1;
  EXPECT_THROW(RecommendationsData_Save(masks), DbError);
  // The save shows nothing itself; telling the user is left to the caller.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();

  RecommendationMasks read{};
  ASSERT_TRUE(RecommendationsData_Load(read));
  EXPECT_EQ(read[5], 3u);
  EXPECT_EQ(read[6], 0u);
}

TEST_F(RecommendationsDataTest, AFieldWithoutValueIsToldAndTheOtherTicksAreKept) {
  RecommendationMasks masks{};
  masks[0] = 5;
  RecommendationsData_Save(masks);
  // Empties one field of the stored row, while the other fields keep their values.
  db().execute("UPDATE tblRecommendations SET chklstMiscellaneous = NULL");

  RecommendationMasks read{};
  // read[23] starts at 1, so reading it back as 0 shows the empty field was taken as no tick
  // rather than skipped.
  read[23] = 1;
  EXPECT_FALSE(RecommendationsData_Load(read));
  EXPECT_EQ(read[0], 5u);
  EXPECT_EQ(read[23], 0u);
  gSelectedDocs = {QStringLiteral("STALE1")};
  EXPECT_FALSE(FillSelectedDocArray());
  EXPECT_EQ(gSelectedDocs, QStringList{QStringLiteral("STALE1")});

  // One box from the load and one from FillSelectedDocArray, which stops before building keys and
  // so keeps the stale key.
  ASSERT_EQ(prompter.texts().size(), 2);
  EXPECT_TRUE(prompter.texts()[0].startsWith(
      QStringLiteral("The following error occurred in RecommendationsData_Load (modRecommendations):\n\n")));
  EXPECT_TRUE(prompter.texts()[0].contains(QStringLiteral("chklstMiscellaneous")));
  EXPECT_TRUE(prompter.texts()[1].startsWith(
      QStringLiteral("The following error occurred in FillSelectedDocArray (modRecommendations):\n\n")));
}

TEST_F(RecommendationsDataTest, DocumentNameOfAList) {
  EXPECT_EQ(GetDocumentName(QStringLiteral("chklstMemoryAuditory_2")), QStringLiteral("RECMEMAUD"));
  EXPECT_EQ(GetDocumentName(QStringLiteral("chklstNothing")), QString());
  // With the case database closed, opening tblRecommendationsDocs fails, which gives an empty name
  // and one error box.
  gDB.reset();  // the case database is not open
  EXPECT_EQ(GetDocumentName(QStringLiteral("chklstVocational")), QString());
  ASSERT_EQ(prompter.texts().size(), 1);
  EXPECT_TRUE(prompter.texts()[0].startsWith(
      QStringLiteral("The following error occurred in GetDocumentName (modRecommendations):\n\n")));
}

}  // namespace
