/*
 * Enters a client through the program's screens as a user would, closes the program, starts it
 * again on the same folder and checks that both the screens and the scoring library show the same
 * client. ClientPicture gathers the two views into maps keyed by field object name or by a label,
 * and its defaulted equality lets one EXPECT_EQ compare the two runs. picture() drives the Window
 * menu, so it needs a started program with its main window open, and it leaves the last screen it
 * visits active. The second test does the same for one answer on each history screen, read back
 * through a reader function for each control.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

#include "date_box.h"
#include "library/scoring_library.h"
#include "modal_script.h"
#include "start_steps.h"
#include "started_program_test.h"
#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "option_button_row.h"
#include "option_list.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "qt_test_app.h"
#include "score_box.h"
#include "scripted_prompter.h"
#include "shell/main_window.h"
#include "user_steps.h"

namespace {

using Step = ModalScript::Step;

// What the user sees of the client and what the library makes of it.
struct ClientPicture {
  // Values are the text as displayed, so any formatting a box applies, such as upper case or
  // placeholder characters, is part of what must survive the restart.
  std::map<QString, QString> fields;  // by the field's object name, as shown
  // Library getter results as text, keyed by a readable label rather than by a field name.
  std::map<QString, QString> library;

  bool operator==(const ClientPicture&) const = default;
};

// gtest finds this through argument-dependent lookup, so a failed comparison prints every field
// and library value of each side instead of raw bytes.
void PrintTo(const ClientPicture& picture, std::ostream* out) {
  for (const auto& [name, text] : picture.fields) *out << name.toStdString() << "=" << text.toStdString() << " ";
  for (const auto& [name, text] : picture.library) *out << name.toStdString() << "=" << text.toStdString() << " ";
}

// Slot and raw score pairs typed into txtRS(slot) on the ZANT1 screen; picture() reads back
// exactly these boxes.
const std::pair<int, const char*> kZantScores[] = {{0, "18"}, {1, "45"}, {2, "77"}, {6, "22"},
                                                   {10, "9"}, {11, "7"}, {18, "6"}};
// Slots up to 22 are typed on MOX1 and the rest on MOX2, so slots 24 and 52 exercise the second
// screen.
const std::pair<int, const char*> kMoxScores[] = {{0, "12"}, {1, "14"}, {7, "36"}, {19, "11"}, {24, "8"}, {52, "30"}};

class CaseRoundTripTest : public StartedProgramTest {
 protected:
  static DataScreen* active() { return Screens().active(); }

  // The client as the screens show it and as the library holds it; visits each screen.
  static ClientPicture picture(MainWindow* window) {
    ClientPicture seen;
    Trigger(window, "mnuWindowScreen0");
    for (const char* name : {"txtFirst", "txtMI", "txtLast", "txtID", "txtExaminer"}) {
      seen.fields[QLatin1String(name)] = ScreenField<QLineEdit>(name)->text();
    }
    for (const char* name : {"txtDOB", "txtZantDOT", "txtMoxDOT"}) {
      seen.fields[QLatin1String(name)] = ScreenField<DateBox>(name)->dateText();
    }
    for (const char* name : {"lblZantAge", "lblMoxAge"}) seen.fields[QLatin1String(name)] = ScreenField<QLabel>(name)->text();
    Trigger(window, "mnuWindowScreen1");
    for (const auto& [slot, score] : kZantScores) {
      const QString name = QStringLiteral("txtRS(%1)").arg(slot);
      seen.fields[name] = active()->findChild<ScoreBox*>(name)->shownText();
    }
    Trigger(window, "mnuWindowScreen2");
    for (const auto& [slot, score] : kMoxScores) {
      const QString name = QStringLiteral("txtMoxWork(%1)").arg(slot);
      // A detail box may sit on either MOX screen, so every loaded screen is searched and the
      // first match is kept; a box that is never found is recorded as "<no box>", which makes the
      // comparison fail instead of dereferencing null.
      ScoreBox* box = nullptr;
      for (DataScreen* screen : Screens().loaded()) {
        if (box == nullptr) box = screen->findChild<ScoreBox*>(name);
      }
      seen.fields[name] = box != nullptr ? box->shownText() : QStringLiteral("<no box>");
    }
    seen.library["name"] = K32_TEXT(GetCaseFullName);
    seen.library["sex"] = K32_TEXT(GetCaseSex);
    seen.library["ZANT-III age"] = K32_TEXT(GetZantAge);
    seen.library["MOX-III age"] = K32_TEXT(GetMoxAge);
    // Slot 20 is never typed, yet the test expects its scaled score to be filled, so that value
    // comes from the library rather than from a box.
    for (int slot : {0, 1, 2, 6, 20}) {
      seen.library[QStringLiteral("ZANT-III scaled %1").arg(slot)] = K32_TEXT(GetZantScaledScore, slot);
    }
    // Faces I and Letter-Number Sequencing.
    for (int subtest : {1, 4}) {
      seen.library[QStringLiteral("MOX-III scaled %1").arg(subtest)] = K32_TEXT(GetMoxPrimaryScaledScore, subtest);
    }
    for (const auto& [slot, score] : kMoxScores) {
      seen.library[QStringLiteral("MOX-III detail %1").arg(slot)] = K32_TEXT(GetMoxDetailScore, slot);
    }
    return seen;
  }
};

TEST_F(CaseRoundTripTest, AClientEnteredOnceIsTheSameWhenOpenedAfterARestart) {
  ClientPicture entered;
  {
    Program program(folder.path());
    // The login differs in letter case from the password that was set, and the restart uses two
    // more casings, so the test relies on each of them being accepted.
    start(program, {Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
    MainWindow* window = program.mainWindow();
    ASSERT_EQ(active()->tag(), QStringLiteral("DEMOG"));

    Type("txtFirst", QStringLiteral("Maria"));
    Type("txtMI", QStringLiteral("t"));
    Type("txtLast", QStringLiteral("Okafor"));
    Type("txtID", QStringLiteral("C-2041"));
    Type("txtZantDOT", QStringLiteral("06102024"));
    Type("txtMoxDOT", QStringLiteral("06112024"));
    EXPECT_EQ(gCaseID, kNewCaseId);
    Type("txtDOB", QStringLiteral("02141961"));
    EXPECT_EQ(gCaseID, 1) << "stored when the last required field was left";
    Type("txtExaminer", QStringLiteral("R. Diaz"));

    ClickNext();
    ASSERT_EQ(active()->tag(), QStringLiteral("ZANT1"));
    for (const auto& [slot, score] : kZantScores) Type<ScoreBox>(qPrintable(QStringLiteral("txtRS(%1)").arg(slot)), score);
    ClickNext();
    ASSERT_EQ(active()->tag(), QStringLiteral("MOX1"));
    for (const auto& [slot, score] : kMoxScores) {
      // MOX1 holds only slots up to 22; the others are typed after the next Next.
      if (slot > 22) continue;
      Type<ScoreBox>(qPrintable(QStringLiteral("txtMoxWork(%1)").arg(slot)), score);
    }
    ClickNext();
    ASSERT_EQ(active()->tag(), QStringLiteral("MOX2"));
    for (const auto& [slot, score] : kMoxScores) {
      if (slot <= 22) continue;
      Type<ScoreBox>(qPrintable(QStringLiteral("txtMoxWork(%1)").arg(slot)), score);
    }
    // Taken before the extra entry below, so detail 40 is not part of the compared picture and is
    // checked on its own after the restart.
    entered = picture(window);
    EXPECT_FALSE(entered.library["ZANT-III age"].isEmpty());
    EXPECT_FALSE(entered.library["MOX-III age"].isEmpty());
    EXPECT_FALSE(entered.library["ZANT-III scaled 0"].isEmpty());
    EXPECT_FALSE(entered.library["ZANT-III scaled 20"].isEmpty());
    EXPECT_FALSE(entered.library["MOX-III scaled 1"].isEmpty());
    EXPECT_FALSE(entered.library["MOX-III scaled 4"].isEmpty());
    // Typed in lower case and shown in upper case, because the box converts it.
    EXPECT_EQ(entered.fields["txtMI"], QStringLiteral("T"));
    // The score box shows its unfilled second position as an underscore, and the restart must show
    // the same.
    EXPECT_EQ(entered.fields["txtRS(10)"], QStringLiteral("9_"));

    // The last entry is still in its box when the program is closed.
    Trigger(window, "mnuWindowScreen2");
    ClickNext();
    ASSERT_EQ(active()->tag(), QStringLiteral("MOX2"));
    // TypeInto leaves the focus in the box, so only saving on close can keep this value; the check
    // of detail 40 after the restart depends on that.
    TypeInto<ScoreBox>("txtMoxWork(40)", "17");
    window->close();
    // Closing the main window also closes the database, which the second Program then reopens from
    // the same folder.
    EXPECT_FALSE(gDB.has_value());
  }
  EXPECT_TRUE(prompter.asked().size() == 1) << prompter.texts().join(" | ").toStdString();  // the password set

  Program again(folder.path());
  // Opens the client stored as case 1 without entering anything; any prompt raised here would show
  // up in asked() below.
  startAgainOnTheFirstClient(again, QStringLiteral("Admin"), QStringLiteral("SECRET1"));
  EXPECT_EQ(gCaseID, 1);
  EXPECT_EQ(picture(again.mainWindow()), entered);
  EXPECT_EQ(K32_TEXT(GetMoxDetailScore, 40), QStringLiteral("17"));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
  again.mainWindow()->close();
}

// One answer on each history screen, as the user gives it: the screen and how to read the answer back.
struct HistoryAnswer {
  // The screen is reached through its Window menu entry, and number() must report this same value.
  int screen;
  const char* control;
  // A reader that matches the control's type; each reader casts without checking, so an entry must
  // name a control of that type.
  QString (*read)(QWidget* control);
  const char* shown;
};

QString ListChoice(QWidget* control) { return static_cast<OptionList*>(control)->value(); }
QString RowChoice(QWidget* control) {
  // Gives empty text when no button of the row is chosen, so an unsaved choice fails the
  // comparison instead of crashing.
  const std::optional<int> chosen = static_cast<OptionButtonRow*>(control)->chosen();
  return chosen ? static_cast<OptionButtonRow*>(control)->caption(*chosen) : QString();
}
QString BoxText(QWidget* control) { return static_cast<QLineEdit*>(control)->text(); }

const HistoryAnswer kHistoryAnswers[] = {
    {4, "txtRefSource", BoxText, "Dr. Hale"},
    {5, "optlstMaritalStatus", ListChoice, "married"},
    {6, "optClientEducation", RowChoice, "high school graduate"},
    {7, "txtListMedications", BoxText, "none"},
    {8, "optlstEmployment", ListChoice, "part-time"},
    {9, "optPerson", RowChoice, "Yes"},
};

// Clicks a button's indicator, as the user chooses an item or a rating.
void Choose(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2)); }

TEST_F(CaseRoundTripTest, HistoryAnswersGivenThroughNextAreThereAfterARestart) {
  {
    Program program(folder.path());
    start(program, {Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
    Type("txtFirst", QStringLiteral("Nora"));
    Type("txtLast", QStringLiteral("Quist"));
    Type("txtZantDOT", QStringLiteral("03152024"));
    Type("txtDOB", QStringLiteral("11301970"));
    ASSERT_EQ(gCaseID, 1);
    ClickNext();
    ASSERT_EQ(active()->tag(), QStringLiteral("ZANT1"));
    ClickNext();
    ASSERT_EQ(active()->number(), 4) << "no MOX-III date: on to the history";

    // Enter does not leave a history screen's box; Next does.
    TypeInto("txtRefSource", QStringLiteral("Dr. Hale"));
    ClickNext();
    ASSERT_EQ(active()->number(), 5);
    // The list is set through its item's button, as a click would set it, rather than by assigning
    // its value.
    Choose(ScreenField<OptionList>("optlstMaritalStatus")->itemButton(1));
    ClickNext();
    ASSERT_EQ(active()->number(), 6);
    // One button of the row; RowChoice later reads the whole row back by the caption of the chosen
    // button.
    Choose(ScreenField<QRadioButton>("optClientEducation(3)"));
    ClickNext();
    ASSERT_EQ(active()->number(), 7);
    TypeInto("txtListMedications", QStringLiteral("none"));
    ClickNext();
    ASSERT_EQ(active()->number(), 8);
    Choose(ScreenField<OptionList>("optlstEmployment")->itemButton(1));
    ClickNext();
    ASSERT_EQ(active()->number(), 9);
    // No Next follows this last choice, so it can only survive if it is saved when the window
    // closes.
    Choose(ScreenField<QRadioButton>("optPerson(1)"));
    program.mainWindow()->close();
  }
  // Only setting the password prompted; moving through the history screens asked nothing.
  EXPECT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();  // the password set

  Program again(folder.path());
  startAgainOnTheFirstClient(again, QStringLiteral("admin"), QStringLiteral("Secret1"));
  for (const HistoryAnswer& answer : kHistoryAnswers) {
    // Each screen is opened from its Window menu entry rather than through Next, so the answers
    // are read as a reopened client shows them.
    Trigger(again.mainWindow(), qPrintable(QStringLiteral("mnuWindowScreen%1").arg(answer.screen)));
    ASSERT_EQ(active()->number(), answer.screen);
    EXPECT_EQ(answer.read(ScreenField<QWidget>(answer.control)), QLatin1String(answer.shown)) << answer.control;
  }
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
  again.mainWindow()->close();
}

}  // namespace
