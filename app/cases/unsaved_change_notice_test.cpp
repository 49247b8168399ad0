/*
 * Tests UnsavedChangeNotice through the screens and the main window, with the database moved into
 * a folder that FullFolder can make full. The first test edits one field on each data screen,
 * makes leaving fail for lack of room, and checks for one warning in plain words, the edit kept,
 * and the edit saved once there is room. The second leaves a client with an unsaved edit by Exit,
 * New Client or opening another client, answering Stay or Leave or letting the save succeed. It
 * then checks what is stored and which client is in hand. The third drives the notice alone
 * through a scripted run of refusals and successes.
 */
#include "cases/unsaved_change_notice.h"

#include <QAction>
#include <QLineEdit>

#include <functional>

#include "cases/case_lifecycle.h"
#include "cases/case_record.h"
#include "check_list.h"
#include "db_error.h"
#include "full_folder.h"
#include "option_list.h"
#include "recommendations/recommendations_data.h"
#include "screens/recommendations/recommendations_screen.h"
#include "shell/main_window.h"
#include "testing/history_screens_fixture.h"

namespace {

class UnsavedChangeNoticeTest : public HistoryScreensFixture {
 protected:
  // Whether the screen still counts its edit as a change to save.
  static bool changed(DataScreen* screen) {
    // Each screen type keeps its own changed flag. A screen that is neither demographics nor
    // history is taken to be the recommendations screen.
    if (auto* demographics = qobject_cast<DemographicsScreen*>(screen)) return demographics->m_iDirty;
    if (auto* history = qobject_cast<HistoryScreen*>(screen)) return history->changed();
    return qobject_cast<RecommendationsScreen*>(screen)->pendingSave();
  }

  // Leaves the screen for one that stores nothing unchanged: the demographics
  // screen, or from there the personal history.
  void leave(int screen) { Screens().show(screen == 0 ? 5 : 0); }
};

// An edit of a stored client on one screen, and how to see that it is stored.
struct EditCase {
  int screen;
  std::function<void(DataScreen*)> edit;
  std::function<bool()> stored;
};

TEST_F(UnsavedChangeNoticeTest, AnEditTheFullDiskRefusesIsToldOnceInWordsAndSavedOnceThereIsRoom) {
  // Builds an edit that types keys into the named line edit, failing the test if the field is
  // missing or disabled.
  auto type = [this](const char* box, const char* keys) {
    return [this, box, keys](DataScreen* screen) {
      auto* field = screen->findChild<QLineEdit*>(QLatin1String(box));
      ASSERT_TRUE(field != nullptr && field->isEnabled()) << box;
      enter(field, QLatin1String(keys));
    };
  };
  auto choose = [](const char* list, int index) {
    return [list, index](DataScreen* screen) { screen->findChild<OptionList*>(QLatin1String(list))->setListIndex(index); };
  };
  // Builds a check that one field of the client's row in a history table holds the value.
  auto storedAs = [this](HistoryTableId table, const char* field, FieldValue value) {
    return [this, table, field, value] { return stored(table).value(field) == value; };
  };
  // Screens 0 and 4 to 10, each with an edit of one field. The recommendations edit selects item 1
  // of list 4, which is stored as mask bit 0b10.
  const EditCase cases[] = {
      {0, type("txtFirst", "Ada"),
       [this] { return CaseScreensFixture::stored("SELECT FirstName AS v FROM tblCaseData WHERE CaseID = ?") == "Ada"; }},
      {4, type("txtRefSource", "Dr. Amos"), storedAs(HistoryTableId::Referral, "RefSource", FieldValue("Dr. Amos"))},
      {5, choose("optlstMaritalStatus", 1), storedAs(HistoryTableId::Personal, "MartialStatus", FieldValue(1))},
      {6, type("txtDifficultSubjects", "algebra"),
       storedAs(HistoryTableId::Education, "DifficultSub", FieldValue("algebra"))},
      {7, type("txtListMedications", "none"), storedAs(HistoryTableId::Health, "CurrentMed", FieldValue("none"))},
      {8, type("txtPreviousJobDesc", "baker"), storedAs(HistoryTableId::Work, "PrevJobDesc", FieldValue("baker"))},
      {9, choose("optlstTimeOfArrival", 2), storedAs(HistoryTableId::Behavior, "TOA", FieldValue(2))},
      {10, [](DataScreen* screen) { qobject_cast<RecommendationsScreen*>(screen)->list(4)->setSelected(1, true); },
       [] {
         RecommendationMasks masks{};
         return RecommendationsData_Load(masks) && masks[4] == 0b10u;
       }},
  };
  // The client's rows are stored: a visit adds them.
  for (const EditCase& c : cases) {
    show<DataScreen>(c.screen);
    leave(c.screen);
  }
  ASSERT_TRUE(hasRow(HistoryTableId::Referral));
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.screen);
    // A full disk refuses what needs more room: here the first write of the
    // database's journal. Each case starts from the client as stored at first.
    FullFolder full;
    // Each case gets a fresh folder that can be filled and moves the database there, so each
    // starts from the client as first stored.
    moveDatabaseTo(full.filePath("TORVA.MDB").toStdString());
    DataScreen* screen = show<DataScreen>(c.screen);
    c.edit(screen);
    prompter.clear();
    // While the disk is full, the leave, the direct store and a second show and leave all fail.
    // Only the first failure is told, because the reason repeats.
    full.whileFull([&] {
      leave(c.screen);
      EXPECT_FALSE(screen->store());
      show<DataScreen>(c.screen);  // shows the edit still
      leave(c.screen);
    });
    ASSERT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
    const QString told = prompter.texts()[0];
    EXPECT_TRUE(told.startsWith("The change to the client could not be saved:\n")) << told.toStdString();
    EXPECT_TRUE(told.endsWith("\n\nNothing of the change was saved; the client stays as it was stored."))
        << told.toStdString();
    // The message must be in plain words, naming no routine.
    EXPECT_FALSE(told.contains("occurred in") || told.contains("Sub in")) << "no routine is named: " << told.toStdString();
    EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(c.stored());
    EXPECT_TRUE(changed(screen));

    // With room again, the next leave saves the edit.
    show<DataScreen>(c.screen);
    // Outside whileFull the leave succeeds and adds no message, so the count stays at 1.
    leave(c.screen);
    EXPECT_TRUE(c.stored());
    EXPECT_FALSE(changed(screen));
    EXPECT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
  }
}

// How the program leaves the client in hand, and what is in hand after it.
enum class After { ProgramEnded, NewClient, OtherClient };
struct LeavingWay {
  const char* name;
  std::function<void(MainWindow&, std::int16_t other)> leave;
  After after;
};

TEST_F(UnsavedChangeNoticeTest, ExitNewAndOpenAskBeforeTheyDropAnEditAFailedSaveKept) {
  // Keeps the fixture's client, creates a second client for Open, then makes the first client
  // current again.
  const std::int16_t client = gCaseID;
  // Another stored client, for Open.
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  ASSERT_TRUE(CreateDatabaseCaseRecord());
  const std::int16_t other = gCaseID;
  gCaseID = client;
  // Drops the fixture's own screens and area; each run below builds a MainWindow with its own
  // screens.
  screens.reset();
  area.reset();
  auto trigger = [](MainWindow& window, const char* name) { window.command(QLatin1String(name))->trigger(); };
  const LeavingWay ways[] = {
      {"File > Exit", [&](MainWindow& window, std::int16_t) { trigger(window, "mnuFileExit"); }, After::ProgramEnded},
      {"File > New Client", [&](MainWindow& window, std::int16_t) { trigger(window, "mnuFileNew"); }, After::NewClient},
      {"opening another client", [](MainWindow&, std::int16_t id) { OpenCase(id); }, After::OtherClient},
  };
  enum class Then { FailsAndStay, FailsAndLeave, Saves };
  for (const LeavingWay& way : ways) {
    // Three ways times three outcomes give nine runs, each with a fresh full folder and window.
    for (const Then then : {Then::FailsAndStay, Then::FailsAndLeave, Then::Saves}) {
      SCOPED_TRACE(testing::Message() << way.name << ", case " << static_cast<int>(then));
      FullFolder full;
      moveDatabaseTo(full.filePath("TORVA.MDB").toStdString());
      MainWindow window;
      RegisterScreens(window.screens());
      window.show();
      QApplication::setActiveWindow(&window);
      ASSERT_TRUE(OpenCase(client));
      auto* personal = show<HistoryScreen>(5);
      auto* marital = personal->findChild<OptionList*>(QStringLiteral("optlstMaritalStatus"));
      marital->setListIndex(1);
      prompter.clear();
      // The first leave fails and is told once. Its reason must be in plain words.
      full.whileFull([&] { HistoryScreensFixture::leave(); });
      ASSERT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
      EXPECT_FALSE(prompter.texts()[0].contains(QStringLiteral("The statement failed")))
          << "the reason in plain words: " << prompter.texts()[0].toStdString();
      prompter.clear();

      // With room again, storeBeforeClosing's store succeeds, so no question is asked.
      if (then == Then::Saves) {
        way.leave(window, other);
        EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
      } else {
        // The one question gets a scripted answer. The store inside storeBeforeClosing fails again
        // because the disk is still full.
        prompter.answerNext(then == Then::FailsAndStay ? MessageAnswer::Stay : MessageAnswer::Leave);
        full.whileFull([&] { way.leave(window, other); });
        ASSERT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
        const Message& question = prompter.asked()[0];
        EXPECT_EQ(question.buttons, MessageButtons::LeaveStay);
        EXPECT_EQ(question.defaultAnswer, MessageAnswer::Stay);
        EXPECT_TRUE(question.text.startsWith(
            QStringLiteral("The change to the client on the Personal History screen is still not saved:\n")))
            << question.text.toStdString();
        EXPECT_FALSE(question.text.contains(QStringLiteral("The statement failed"))) << question.text.toStdString();
        // No question was asked beyond the scripted one.
        EXPECT_EQ(prompter.unscripted(), 0);
      }
      const bool wentOn = then != Then::FailsAndStay;
      if (!wentOn) {
        // The program, the client and the edit stay; with room again, leaving the screen saves it.
        ASSERT_TRUE(gDB.has_value());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(gCaseID, client);
        ASSERT_EQ(Screens().screen(5), personal);
        EXPECT_EQ(marital->listIndex(), 1);
        show<HistoryScreen>(5);
        HistoryScreensFixture::leave();
        EXPECT_EQ(stored(HistoryTableId::Personal).value("MartialStatus"), FieldValue(1));
        continue;
      }
      switch (way.after) {
        case After::ProgramEnded:
          // Exit closes the database, so it is opened again to read what was stored.
          EXPECT_FALSE(gDB.has_value());
          gDB.emplace(Database::open(full.filePath("TORVA.MDB").toStdString(), OpenMode::Exclusive));
          break;
        case After::NewClient: EXPECT_EQ(gCaseID, kNewCaseId); break;
        case After::OtherClient: EXPECT_EQ(gCaseID, other); break;
      }
      // Switches gCaseID to the first client to read its stored row, then restores the client in
      // hand.
      const std::int16_t inHand = gCaseID;
      gCaseID = client;
      // The marital status is stored as 1 only when the save succeeded. After Leave the edit is
      // lost.
      EXPECT_EQ(stored(HistoryTableId::Personal).value("MartialStatus") == FieldValue(1), then == Then::Saves);
      gCaseID = inHand;
    }
  }
}

TEST_F(UnsavedChangeNoticeTest, AFailureIsToldAgainAfterASaveOrForAnotherReason) {
  UnsavedChangeNotice notice;
  // Builds a save that throws DbError with the reason. It is told in those words, which shows save
  // catches it as a std::exception.
  auto refused = [](const char* reason) {
    return [reason]() -> bool { throw DbError(reason); };
  };
  struct Step {
    std::function<bool()> save;
    bool saved;
    const char* told;  // nullptr: nothing
  };
  // The same reason twice is told once, and a new reason is told. A success clears told_, so
  // "locked" is told again. A false result tells nothing.
  const Step steps[] = {
      {refused("disk full"), false, "disk full"},
      {refused("disk full"), false, nullptr},
      {refused("locked"), false, "locked"},
      {[] { return true; }, true, nullptr},
      {refused("locked"), false, "locked"},
      {[] { return false; }, false, nullptr},  // the save said why itself
  };
  for (const Step& step : steps) {
    prompter.clear();
    EXPECT_EQ(notice.save(step.save), step.saved);
    EXPECT_EQ(notice.unsaved(), !step.saved);
    ASSERT_EQ(prompter.asked().size(), step.told != nullptr ? 1u : 0u) << prompter.texts().join(" | ").toStdString();
    if (step.told != nullptr) {
      EXPECT_EQ(prompter.texts()[0], QStringLiteral("The change to the client could not be saved:\n%1\n\nNothing of the "
                                                    "change was saved; the client stays as it was stored.")
                                         .arg(QLatin1String(step.told)));
    }
  }
}

}  // namespace
