/*
 * Tests the three raw-score screens: screen 1 holds the ZANT-III scores and screens 2 and 3 are
 * the two MOX-III pages. Each test first stores a client with dates of testing, because a new case
 * opens no score screen. It then shows a screen by number, types into its boxes and checks four
 * things: the box text, the library's score, the prompter's messages and the case's ScoresString
 * row. An entry is judged when its box is left, which the tests force with commitFocusedField, or
 * when the screen is left or unloaded. The row is rewritten only when the screen is left.
 */
#include "screens/scores/raw_score_screen.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <set>
#include <tuple>

#include "cases/case_lifecycle.h"
#include "date_box.h"
#include "full_folder.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/registered_screens.h"
#include "score_box.h"
#include "testing/case_screens_fixture.h"
#include "text_box.h"

namespace {

class RawScoreScreenTest : public CaseScreensFixture {
 protected:
  // A stored client with the given dates of testing (empty: none).
  void storeClient(const char* zantDate, const char* moxDate) {
    // The dates are set and then passed through the lost-focus handler, as if each date box had
    // been left. The empty assertion shows that neither date, not even an empty one, raised a
    // message.
    DemographicsScreen* demographics = Demographics();
    demographics->txtZantDOT->setDateText(QLatin1String(zantDate));
    demographics->txtMoxDOT->setDateText(QLatin1String(moxDate));
    demographics->TextDateEntry_LostFocus(kZantTestDate);
    demographics->TextDateEntry_LostFocus(kMoxTestDate);
    ASSERT_TRUE(prompter.asked().empty());
    // Entering the names and date of birth stores the case, so gCaseID leaves kNewCaseId. The
    // score screens need that before they can load.
    enter(demographics->txtFirst, "Ann");
    enter(demographics->txtLast, "Lee");
    enter(demographics->txtDOB, "03041950");
    ASSERT_NE(gCaseID, kNewCaseId);
    // Messages from storing the client are dropped so that every test starts with none asked.
    prompter.clear();
  }

  // Returns null when the screen at that number is not a RawScoreScreen, such as screen 0.
  RawScoreScreen* show(int number) {
    EXPECT_TRUE(Screens().show(number));
    return qobject_cast<RawScoreScreen*>(Screens().screen(number));
  }

  // The query names its column v for stored(). The row is the battery's comma-ended list of slot
  // scores.
  QString storedZant() { return stored("SELECT ScoresString AS v FROM tblZantRawScores WHERE CaseID = ?"); }
  QString storedMox() { return stored("SELECT ScoresString AS v FROM tblMoxRawScores WHERE CaseID = ?"); }
};

// One typed entry and its expected outcome. Shown text pads unfilled digits with underscores, so
// "5" in a two-digit box reads "5_".
struct EntryCase {
  int screen;
  int slot;
  const char* before;  // the library's score before the entry
  const char* keys;    // "" clears the box
  const char* shown;   // the box afterwards
  const char* score;   // the library's score afterwards
  const char* message;  // nullptr: accepted
};

// An accepted entry reaches the library and focus moves on. A refused one warns, restores the
// previous entry and keeps focus.
TEST_F(RawScoreScreenTest, EachBoxIsJudgedByTheLibraryWhenItIsLeft) {
  storeClient("05/01/2020", "05/02/2020");
  const char* zantRefused = "Invalid raw score entered";
  const char* moxRefused = "Invalid Raw Score Entered.";
  // {1, 0, "12", "26", ...}: 26 is above Picture Completion's 25, so the box returns to "12" and
  // the library keeps 12. Slot 18 takes "0, 2 to 9", so 1 is refused. Slot 5 has three digits, so
  // "9" shows as "9__".
  const EntryCase cases[] = {
      {1, 0, "", "25", "25", "25", nullptr},
      {1, 0, "", "5", "5_", "5", nullptr},
      {1, 0, "", "26", "__", "", zantRefused},
      {1, 0, "12", "26", "12", "12", zantRefused},
      {1, 0, "12", "", "__", "", nullptr},
      {1, 2, "", "133", "133", "133", nullptr},
      {1, 2, "", "134", "___", "", zantRefused},
      {1, 5, "7", "9", "9__", "9", nullptr},
      {1, 18, "", "1", "__", "", zantRefused},
      {1, 18, "", "0", "0_", "0", nullptr},
      {1, 19, "3", "9", "3_", "3", zantRefused},
      {2, 0, "", "7", "7_", "7", nullptr},
      {2, 0, "", "15", "__", "", moxRefused},
      {3, 24, "", "14", "14", "14", nullptr},
      {3, 24, "10", "15", "10", "10", moxRefused},
      {3, 52, "", "32", "32", "32", nullptr},
  };
  for (const EntryCase& c : cases) {
    RawScoreScreen* screen = show(c.screen);
    ScoreBox* box = screen->box(c.slot);
    ASSERT_NE(box, nullptr) << c.slot;
    const bool zant = c.screen == 1;
    if (zant) {
      // The library is seeded first. Its setters return 1 on acceptance, including for the empty
      // text.
      ASSERT_EQ(K32(SetZantRawScore)(c.slot, c.before), 1);
    } else {
      ASSERT_EQ(K32(SetMoxDetailScore)(c.slot, c.before), 1);
    }
    // The box is given the same entry the library holds, so both start alike.
    box->setEntry(QLatin1String(c.before));
    prompter.clear();

    // Selecting all makes the keys replace the whole entry. For empty keys, Backspace over the
    // selection clears the box.
    box->setFocus();
    box->selectAll();
    if (*c.keys == '\0') {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(box, c.keys);
    }
    // Judges the focused box as if focus had left it.
    Screens().commitFocusedField();

    const std::string what = std::to_string(c.screen) + "/" + std::to_string(c.slot) + " " + c.keys;
    EXPECT_EQ(box->shownText(), QLatin1String(c.shown)) << what;
    EXPECT_EQ(zant ? K32_TEXT(GetZantRawScore, c.slot) : K32_TEXT(GetMoxDetailScore, c.slot), QLatin1String(c.score))
        << what;
    if (c.message == nullptr) {
      EXPECT_TRUE(prompter.asked().empty()) << what;
      EXPECT_FALSE(box->hasFocus()) << what;
    } else {
      // The message keeps its text; its second line tells what the box takes.
      EXPECT_EQ(prompter.texts(), QStringList{QLatin1String(c.message) + QLatin1Char('\n') + screen->range(c.slot)})
          << what;
      EXPECT_EQ(prompter.asked().at(0).icon, MessageIcon::Warning);
      EXPECT_TRUE(box->hasFocus()) << what;
    }
  }
}

// The range line is built from captions. Slot 18 joins the frame "8. Digit Span", the heading
// "Longest Digits" and the row "Forward (0, 2 to 9)".
TEST_F(RawScoreScreenTest, ARefusedEntryNamesItsSubtestAndTheScoresItTakes) {
  storeClient("05/01/2020", "05/02/2020");
  const std::tuple<int, int, const char*> cases[] = {
      {1, 0, "Picture Completion, Total Raw Score: valid scores are 0 to 25."},
      {1, 4, "Digit Symbol, Free Recall: valid scores are 0 to 9."},
      {1, 18, "Digit Span, Longest Digits Forward: valid scores are 0, 2 to 9."},
      {1, 16, "Letter-Number Sequencing, Total Raw Score: valid scores are 0 to 21."},
      {2, 8, "Verbal Paired Associates I, List A Recall: valid scores are 0 to 8."},
      {3, 43, "Visual Reproduction II, Design A, VR II: valid scores are 0 to 10."},
  };
  for (const auto& [screen, slot, range] : cases) {
    EXPECT_EQ(show(screen)->range(slot), QLatin1String(range)) << slot;
  }
}

// The ranges the screens tell are the ones the library keeps: each box takes
// its largest score and refuses one more.
TEST_F(RawScoreScreenTest, EveryBoxTellsTheRangeTheLibraryKeeps) {
  storeClient("05/01/2020", "05/02/2020");
  // Captures the last number of the range: "0, 2 to 9." gives 9 and "0 to 25." gives 25.
  static const QRegularExpression largest(QStringLiteral("to (\\d+)\\.$"));
  int boxes = 0;
  for (int number : {1, 2, 3}) {
    RawScoreScreen* screen = show(number);
    // 53 covers the MOX slots. A slot with no box on a screen yields null and is skipped.
    for (int slot = 0; slot < 53; ++slot) {
      if (screen->box(slot) == nullptr) continue;
      ++boxes;
      const QRegularExpressionMatch found = largest.match(screen->range(slot));
      ASSERT_TRUE(found.hasMatch()) << number << "/" << slot << " " << screen->range(slot).toStdString();
      const QByteArray top = found.captured(1).toLatin1();
      // One above the largest: for a top of 25, over is "26".
      const QByteArray over = QByteArray::number(found.captured(1).toInt() + 1);
      auto set = [number](int s, const char* text) {
        return number == 1 ? K32(SetZantRawScore)(s, text) : K32(SetMoxDetailScore)(s, text);
      };
      EXPECT_EQ(set(slot, top.constData()), 1) << number << "/" << slot;
      EXPECT_EQ(set(slot, over.constData()), 0) << number << "/" << slot;
    }
  }
  // 20 ZANT boxes (21 slots less the hidden total) plus the 53 MOX boxes across both pages.
  EXPECT_EQ(boxes, 20 + 53);
}

TEST_F(RawScoreScreenTest, StoredScoresLoadAndAValueTheLibraryRefusesIsTold) {
  storeClient("05/01/2020", "05/02/2020");
  // Resetting the library means every score checked afterwards comes from the stored row.
  K32(ResetZantData)();
  K32(ResetMoxData)();
  // Slot 0 holds a score above its largest; slot 20, the computed total, is never read.
  db().execute("UPDATE tblZantRawScores SET ScoresString = ? WHERE CaseID = ?",
               {"26,40,-1,3,-1,-1,-1,-1,-1,-1,9,8,-1,-1,-1,-1,-1,-1,-1,-1,99,", int{gCaseID}});
  // Loading refuses slot 0's 26 with one warning and leaves that box and score empty. The total
  // reads 17, which is 9 + 8 from slots 10 and 11, not the stored 99. Slot 20 has no box.
  RawScoreScreen* zant = show(1);
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Loading ZANT invalid raw score from database.")});
  EXPECT_EQ(prompter.asked().at(0).icon, MessageIcon::Warning);
  EXPECT_EQ(zant->box(0)->shownText(), QStringLiteral("__"));
  EXPECT_EQ(zant->box(1)->shownText(), QStringLiteral("40"));
  EXPECT_EQ(zant->box(3)->shownText(), QStringLiteral("3_"));
  EXPECT_EQ(K32_TEXT(GetZantRawScore, 0), QString());
  EXPECT_EQ(K32_TEXT(GetZantRawScore, 20), QStringLiteral("17"));
  EXPECT_EQ(zant->box(20), nullptr);

  prompter.clear();
  // 53 entries, -1 meaning no score. Slot 30's 49 lies on the second page (slots 23 to 52). So the
  // refusal names Mox2 even though screen 2 was the one shown.
  QStringList mox(53, QStringLiteral("-1"));
  mox[0] = "14";
  mox[30] = "49";
  mox[52] = "32";
  db().execute("UPDATE tblMoxRawScores SET ScoresString = ? WHERE CaseID = ?",
               {(mox.join(',') + ',').toStdString(), int{gCaseID}});
  show(2);
  // The first page loads the second, unseen, so that the library holds every score.
  DataScreen* second = Screens().screen(3);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(K32_TEXT(GetMoxDetailScore, 0), QStringLiteral("14"));
  EXPECT_EQ(K32_TEXT(GetMoxDetailScore, 52), QStringLiteral("32"));
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Loading Mox2 invalid raw score from database.")});
}

// Entries reach the row only when the screen is left. Until then it holds 21 empty slots. On
// leaving, the computed total 17 is written into slot 20, and the ZANT date of testing and the
// library's age are written with it.
TEST_F(RawScoreScreenTest, LeavingAScreenRewritesItsBatterysRow) {
  storeClient("05/01/2020", "05/02/2020");
  RawScoreScreen* zant = show(1);
  enter(zant->box(0), "12");
  enter(zant->box(10), "9");
  enter(zant->box(11), "8");
  EXPECT_EQ(storedZant(), QStringLiteral("-1,").repeated(21));
  Screens().show(0);
  EXPECT_EQ(storedZant(), QStringLiteral("12,") + QStringLiteral("-1,").repeated(9) + QStringLiteral("9,8,") +
                              QStringLiteral("-1,").repeated(8) + QStringLiteral("17,"));
  EXPECT_EQ(stored("SELECT ZantAge AS v FROM tblZantRawScores WHERE CaseID = ?"), K32_TEXT(GetZantAge));
  EXPECT_EQ(stored("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?"),
            QStringLiteral("05/01/2020"));

  // A cleared box is stored as no score.
  show(1);
  // Delete over the selection clears slot 0. Leaving for screen 2 then stores -1 in that slot.
  zant->box(0)->setFocus();
  zant->box(0)->selectAll();
  QTest::keyClick(zant->box(0), Qt::Key_Delete);
  Screens().commitFocusedField();
  RawScoreScreen* mox = show(2);
  EXPECT_TRUE(storedZant().startsWith(QStringLiteral("-1,")));
  enter(mox->box(7), "40");
  // Unloading the MOX page writes all 53 slots, with 40 in slot 7.
  Screens().unload(mox);
  EXPECT_EQ(storedMox(), QStringLiteral("-1,").repeated(7) + QStringLiteral("40,") + QStringLiteral("-1,").repeated(45));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

// The database is moved into a folder that whileFull makes full.
TEST_F(RawScoreScreenTest, ScoresTheFullDiskRefusesAreToldOnceInWords) {
  storeClient("05/01/2020", "05/02/2020");
  FullFolder full;
  moveDatabaseTo(full.filePath("TORVA.MDB").toStdString());
  RawScoreScreen* zant = show(1);
  enter(zant->box(0), "12");
  // The failed store() reports once. Leaving and unloading afterwards add no second message, and
  // the row keeps its 21 empty slots.
  full.whileFull([&] {
    EXPECT_FALSE(zant->store());
    Screens().show(0);
    Screens().unloadAll();
  });
  ASSERT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
  EXPECT_TRUE(prompter.texts()[0].startsWith("The change to the client could not be saved:\n"));
  EXPECT_TRUE(prompter.texts()[0].endsWith("Nothing of the change was saved; the client stays as it was stored."));
  EXPECT_EQ(storedZant(), QStringLiteral("-1,").repeated(21));
}

// Boxes typed into while no focus comes or goes (the main window not active
// again yet after a dialog) are judged and stored when the screen is left or
// closed, as if they had been left in tab order.
TEST_F(RawScoreScreenTest, BoxesTypedIntoButNeverLeftAreTakenWhenTheScreenIsSaved) {
  storeClient("05/01/2020", "05/02/2020");
  // Typing over a box without its focus ever coming or going.
  const auto typeInto = [](ScoreBox* box, const char* keys) {
    box->selectAll();
    QTest::keyClicks(box, keys);
  };
  RawScoreScreen* zant = show(1);
  typeInto(zant->box(10), "9");
  typeInto(zant->box(0), "26");  // above the slot's largest
  typeInto(zant->box(1), "12");
  ASSERT_EQ(K32_TEXT(GetZantRawScore, 1), QString());
  // Leaving judges every typed box. Slot 0's 26 is refused and cleared, yet the screen still
  // leaves for screen 0. The stored total is -1 because slot 11 is empty.
  Screens().show(0);
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Invalid raw score entered\n") + zant->range(0)});
  EXPECT_EQ(Screens().active(), Screens().screen(0));
  EXPECT_EQ(zant->box(0)->shownText(), QStringLiteral("__"));
  EXPECT_EQ(zant->box(10)->shownText(), QStringLiteral("9_"));
  EXPECT_EQ(storedZant(), QStringLiteral("-1,12,") + QStringLiteral("-1,").repeated(8) + QStringLiteral("9,") +
                              QStringLiteral("-1,").repeated(10));

  // Taken once: saving again tells nothing.
  prompter.clear();
  // The typed boxes were taken on leaving, so a second store has nothing to judge or report.
  EXPECT_TRUE(zant->store());
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();

  // The second MOX page, shown directly, takes its typed box when unloaded: slot 52 ends the
  // 53-entry row.
  RawScoreScreen* mox = show(3);
  typeInto(mox->box(52), "32");
  Screens().unload(mox);
  EXPECT_EQ(storedMox(), QStringLiteral("-1,").repeated(52) + QStringLiteral("32,"));
}

TEST_F(RawScoreScreenTest, WithoutAValidDateOfTestingTheRowIsNeverRewritten) {
  // The MOX date of testing is empty, so the MOX row is left as 'kept' after both leaving and
  // unloading.
  storeClient("05/01/2020", "");
  db().execute("UPDATE tblMoxRawScores SET ScoresString = 'kept' WHERE CaseID = ?", {int{gCaseID}});
  RawScoreScreen* mox = show(2);
  enter(mox->box(7), "40");
  Screens().show(0);
  Screens().unload(mox);
  EXPECT_EQ(storedMox(), QStringLiteral("kept"));
}

// Without storeClient the case is new. Each show fails, creates no screen and asks one plain Ok
// message.
TEST_F(RawScoreScreenTest, ANewCaseHasNoScoreScreens) {
  const std::pair<int, const char*> screens[] = {
      {1, "Attempting to load form Zant1 from db for caseid = new case."},
      {2, "Attempting to load form MOX1 from db for caseid = new case."},
      {3, "Attempting to load form Mox2 from db for caseid = new case."},
  };
  for (const auto& [number, message] : screens) {
    prompter.clear();
    EXPECT_FALSE(Screens().show(number));
    EXPECT_EQ(Screens().screen(number), nullptr);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0], (Message{QLatin1String(message), MessageIcon::None, MessageButtons::Ok}));
  }
}

TEST_F(RawScoreScreenTest, EverySlotHasOneBoxOfItsWidthAndTheLabelOfItsRow) {
  storeClient("05/01/2020", "05/02/2020");
  std::set<int> zantSlots;
  RawScoreScreen* zant = show(1);
  for (int slot = 0; slot < 21; ++slot) {
    if (ScoreBox* box = zant->box(slot)) {
      zantSlots.insert(slot);
      // Slots 2 and 5 run to 133 and take three digits; every other ZANT box takes two.
      EXPECT_EQ(box->digits(), slot == 2 || slot == 5 ? 3 : 2) << slot;
    }
  }
  EXPECT_EQ(zantSlots.size(), 20u);
  EXPECT_EQ(zantSlots.count(20), 0u);

  std::multiset<int> moxSlots;
  // Page 2 holds slots 0 to 22 and page 3 holds 23 to 52. The multiset shows that no slot has a
  // box on both pages.
  for (int number : {2, 3}) {
    RawScoreScreen* mox = show(number);
    for (int slot = 0; slot < 53; ++slot) {
      if (ScoreBox* box = mox->box(slot)) {
        moxSlots.insert(slot);
        EXPECT_EQ(box->digits(), 2);
        EXPECT_EQ(number == 2, slot <= 22) << slot;
      }
    }
  }
  EXPECT_EQ(moxSlots.size(), 53u);
  EXPECT_EQ(std::set<int>(moxSlots.begin(), moxSlots.end()).size(), 53u);

  // Labels are found by object name on any loaded screen. Their texts keep the captions' doubled
  // spaces and notes, which the range line drops.
  const std::pair<const char*, const char*> labels[] = {
      {"lblZant(4)", "Free Recall  (0 to 9) (Optional)"},
      {"lblZant(18)", "Forward (0, 2 to 9)"},
      {"lblMox(8)", "List A Recall (0 to  8)"},
      {"lblMox(22)", "Total Score  (0 to 40)"},
      {"lblMox(42)", "Design E (0 to 32)"},
  };
  for (const auto& [name, text] : labels) {
    QLabel* label = nullptr;
    for (DataScreen* screen : Screens().loaded()) {
      if (label == nullptr) label = screen->findChild<QLabel*>(QLatin1String(name));
    }
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QLatin1String(text));
  }
}

// Screen 1 sets 1, the MOX pages set 2 and screen 0 sets 0. Unloading screen 1 resets the tab to 0
// even while screen 2 is in front.
TEST_F(RawScoreScreenTest, TheScreensChooseTheOptionsTab) {
  storeClient("05/01/2020", "05/02/2020");
  show(1);
  EXPECT_EQ(gOptionsTab, 1);
  Screens().show(0);
  EXPECT_EQ(gOptionsTab, 0);
  show(1);
  show(2);
  EXPECT_EQ(gOptionsTab, 2);
  Screens().unload(Screens().screen(1));
  EXPECT_EQ(gOptionsTab, 0);  // even from behind the screen in front
  gOptionsTab = 1;
  Screens().show(3);
  EXPECT_EQ(gOptionsTab, 2);
  Screens().show(0);
  EXPECT_EQ(gOptionsTab, 0);
  show(1);
  Screens().unload(Screens().screen(1));
  EXPECT_EQ(gOptionsTab, 0);
  EXPECT_EQ(Screens().screen(1), nullptr);
}

// The caption is the screen's title, then " for " and the client's first and last names.
TEST_F(RawScoreScreenTest, TheCaptionNamesTheScreenAndTheClient) {
  storeClient("05/01/2020", "05/02/2020");
  EXPECT_EQ(show(1)->windowTitle(), QStringLiteral("ZANT-III Raw Scores for Ann Lee"));
  EXPECT_EQ(show(2)->windowTitle(), QStringLiteral("MOX-III Raw Scores (Screen 1 of 2) for Ann Lee"));
  EXPECT_EQ(show(3)->windowTitle(), QStringLiteral("MOX-III Raw Scores (Screen 2 of 2) for Ann Lee"));
}

}  // namespace
