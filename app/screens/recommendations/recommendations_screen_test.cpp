/*
 * Exercises the recommendations screen through the shared case-screens fixture. Each test starts
 * from a stored case named in the demographics screen. It then shows screen 10, ticks items, and
 * leaves by showing screen 0 or by unloading the screen. The stored row is read back with
 * RecommendationsData_Load, apart from the screen. A trigger that aborts updates to
 * tblRecommendations drives the failure paths, and a table of cases covers Display.
 */
#include "screens/recommendations/recommendations_screen.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include "check_list.h"
#include "recommendations/recommendations_data.h"
#include "screens/demographics/demographics_access.h"
#include "date_box.h"
#include "screens/demographics/demographics_screen.h"
#include "testing/case_screens_fixture.h"
#include "text_box.h"

namespace {

class RecommendationsScreenTest : public CaseScreensFixture {
 protected:
  void SetUp() override {
    CaseScreensFixture::SetUp();
    DemographicsScreen* demographics = Demographics();
    enter(demographics->txtFirst, "Ann");
    enter(demographics->txtLast, "Lee");
    enter(demographics->txtDOB, "03041950");
    // Typing the name and birth date must have stored the case, since a new case has no
    // recommendations row to write.
    ASSERT_NE(gCaseID, kNewCaseId);
    // Drops the demographics prompts so that each test sees only the messages its own steps raise.
    prompter.clear();
  }

  RecommendationsScreen* show() {
    EXPECT_TRUE(Screens().show(10));
    // qobject_cast yields nullptr if the screen registered as 10 were of another type.
    return qobject_cast<RecommendationsScreen*>(Screens().screen(10));
  }

  // For example, Ticks(2, 0b101) ticks items 0 and 2 of list 2 and leaves every other list clear.
  static RecommendationMasks Ticks(int list, std::uint32_t mask) {
    RecommendationMasks masks{};
    masks[list] = mask;
    return masks;
  }

  RecommendationMasks storedMasks() {
    RecommendationMasks masks{};
    EXPECT_TRUE(RecommendationsData_Load(masks));
    return masks;
  }

  // Only UPDATE is refused, so the row must already exist; the failure tests save once before
  // calling this, which adds the row.
  void refuseWrites() {
    db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblRecommendations BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }
};

TEST_F(RecommendationsScreenTest, StoredTicksAreReadOnceWhenTheScreenLoads) {
  RecommendationsData_Save(Ticks(2, 0b101));
  RecommendationsScreen* screen = show();
  EXPECT_EQ(screen->masks(), Ticks(2, 0b101));
  EXPECT_EQ(screen->windowTitle(), QStringLiteral("Recommendations for Ann Lee"));
  EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(255, 255, 192));

  // Showing the screen again only reactivates the loaded screen, so this later row is not read and
  // the earlier ticks stay.
  RecommendationsData_Save(Ticks(3, 0b1));  // written behind the screen's back
  Screens().show(0);
  show();
  EXPECT_EQ(screen->masks(), Ticks(2, 0b101));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationsScreenTest, LeavingOrClosingTheScreenWritesItsTicks) {
  RecommendationsScreen* screen = show();
  // The flag is set as soon as the screen is active, before any tick.
  EXPECT_TRUE(screen->pendingSave());
  screen->list(1)->setSelected(9, true);
  Screens().show(0);
  EXPECT_FALSE(screen->pendingSave());
  EXPECT_EQ(storedMasks(), Ticks(1, 1u << 9));

  show();
  screen->list(1)->setSelected(9, false);
  screen->list(23)->setSelected(0, true);
  // Unloading writes as leaving does; list 1's tick is cleared, so only list 23 remains stored.
  Screens().unload(screen);
  EXPECT_EQ(storedMasks(), Ticks(23, 0b1));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationsScreenTest, ATickAfterACommandsSaveIsWrittenOnLeaving) {
  RecommendationsScreen* screen = show();
  screen->list(4)->setValue(0b10);
  Screens().saveActiveScreen();
  EXPECT_FALSE(screen->pendingSave());
  // The new tick sets the pending-save flag again after the command's save had cleared it.
  screen->list(4)->setValue(0b110);  // a user's tick raises Click as setting the mask does
  EXPECT_TRUE(screen->pendingSave());
  Screens().show(0);
  EXPECT_EQ(storedMasks(), Ticks(4, 0b110));
}

TEST_F(RecommendationsScreenTest, AFailedSaveTellsAndTriesAgainOnTheNextLeave) {
  RecommendationsScreen* screen = show();
  screen->list(0)->setSelected(0, true);
  Screens().show(0);  // the first save adds the row
  show();
  refuseWrites();
  screen->list(0)->setSelected(1, true);
  Screens().show(0);
  // The failed write leaves the flag set, so the next leave tries again, and the row keeps the
  // earlier tick.
  EXPECT_TRUE(screen->pendingSave());
  ASSERT_EQ(prompter.texts().size(), 1);
  EXPECT_TRUE(prompter.texts()[0].startsWith(QStringLiteral("The change to the client could not be saved:\n")))
      << prompter.texts()[0].toStdString();
  EXPECT_TRUE(prompter.texts()[0].contains(QStringLiteral("disk full"))) << prompter.texts()[0].toStdString();
  EXPECT_EQ(storedMasks(), Ticks(0, 0b1));

  db().execute("DROP TRIGGER refuse");
  Screens().unload(screen);
  EXPECT_EQ(storedMasks(), Ticks(0, 0b11));
}

TEST_F(RecommendationsScreenTest, StoreAnswersWhetherTheTicksAreStored) {
  RecommendationsScreen* screen = show();
  screen->list(0)->setSelected(0, true);
  Screens().show(0);  // the first save adds the row
  show();
  refuseWrites();
  screen->list(0)->setSelected(1, true);
  // store() reports the failed write while save() only tells it; the flag stays set for a later
  // try.
  EXPECT_FALSE(screen->store());
  EXPECT_TRUE(screen->pendingSave());

  db().execute("DROP TRIGGER refuse");
  EXPECT_TRUE(screen->store());
  EXPECT_EQ(storedMasks(), Ticks(0, 0b11));
}

TEST_F(RecommendationsScreenTest, LoadedWithoutBeingShownItHoldsTheStoredTicksAndWritesNothing) {
  RecommendationsData_Save(Ticks(13, 0b100001));
  auto* screen = qobject_cast<RecommendationsScreen*>(Screens().load(10));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->masks(), Ticks(13, 0b100001));
  // A screen that is loaded but never activated has nothing pending, so unloading it writes
  // nothing, even with writes refused, and raises no prompt.
  EXPECT_FALSE(screen->pendingSave());
  refuseWrites();
  Screens().unload(screen);
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(RecommendationsScreenTest, TheNewCaseHasNoRow) {
  RecommendationsData_Save(Ticks(5, 0b1));
  const std::int16_t stored = gCaseID;
  gCaseID = kNewCaseId;
  auto* screen = qobject_cast<RecommendationsScreen*>(Screens().load(10));
  EXPECT_EQ(screen->masks(), RecommendationMasks{});
  screen->list(6)->setValue(0b1);
  // Under the new-case id saveLists fails, and the count shows no row was added for it.
  EXPECT_FALSE(screen->saveLists());
  Screens().unload(screen);
  EXPECT_EQ(static_cast<int>(*db().query("SELECT count(*) AS n FROM tblRecommendations").value("n").integer()), 1);
  gCaseID = stored;
  // The stored case's own row is untouched by the new case's ticks.
  EXPECT_EQ(storedMasks(), Ticks(5, 0b1));
}

TEST_F(RecommendationsScreenTest, DisplayShowsTheItemUnderTheCursorOfTheListThatShows) {
  const QString select = QStringLiteral("Please select an item to display.");
  const QString unable = QStringLiteral("Unable to retrieve document.");
  struct Case {
    const char* what;
    int focusTab;   // the tab whose list gets the focus first; -1 none
    int focusList;  // that list (index in the list table)
    int showTab;    // the tab that shows when Display is pressed
    int list;       // the list whose item is put under the cursor
    int position;
    bool docsRow;   // whether that list has its row of document names
    QString shown;  // the viewer's key, or the message
    int current;    // the list that has the focus afterwards; -1 none
  };
  const Case cases[] = {
      {"single list", -1, 0, 1, 2, 2, true, "RECMEMVIS3", 2},
      {"split tab before either list had the focus", -1, 0, 6, 7, 3, true, select, -1},
      {"first list of a split tab", 0, 0, 0, 0, 3, true, "RECMEMAUD4", 0},
      {"second list of a split tab", 0, 1, 0, 1, 0, true, "RECMEMAUD12", 1},
      {"second list, nothing under the cursor", 0, 1, 0, 1, -1, true, select, 1},
      {"second list of the reading tab", 11, 14, 11, 14, 5, true, "RECREAD12", 14},
      {"first list focused, item under the second's cursor", 15, 18, 15, 19, 2, true, select, 18},
      {"tab switched after a list had the focus", 1, 2, 2, 3, 0, true, "RECDELAY1", 3},
      {"a list without document names", -1, 0, 5, 6, 0, false, unable, 6},
  };
  // Each case unloads and shows the screen anew, so no list starts out remembered as focused. A
  // deleted document-names row stays gone for the cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.docsRow) {
      db().execute("DELETE FROM tblRecommendationsDocs WHERE ChkLstName = ?", {RecommendationLists()[c.list].name});
    }
    Screens().unload(Screens().screen(10));
    RecommendationsScreen* screen = show();
    QStringList opened;
    // Records the keys instead of opening the viewer.
    screen->openViewer = [&opened](const QString& key) { opened << key; };
    if (c.focusTab >= 0) {
      screen->tabRecommendations->setCurrentIndex(c.focusTab);
      screen->list(c.focusList)->setFocus(Qt::MouseFocusReason);
    }
    screen->tabRecommendations->setCurrentIndex(c.showTab);
    // Position -1 leaves no item under the cursor.
    screen->list(c.list)->setListIndex(c.position);
    prompter.clear();
    QTest::mouseClick(screen->cmdDisplay, Qt::LeftButton);

    const bool message = c.shown == select || c.shown == unable;
    EXPECT_EQ(opened, message ? QStringList() : QStringList{c.shown});
    EXPECT_EQ(prompter.texts(), message ? QStringList{c.shown} : QStringList());
    if (c.current >= 0) {
      // isAncestorOf is used because the widget holding the focus may be a child of the list.
      EXPECT_TRUE(screen->list(c.current)->isAncestorOf(QApplication::focusWidget()));
    }
  }
}

}  // namespace
