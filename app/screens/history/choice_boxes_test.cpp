// Every box of the history screens that answers one choice of a list takes
// typing only while that choice is made: on a first visit, after the choice,
// after the stored row is read back, and once the choice is undone.

#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

#include "check_list.h"
#include "option_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

const QString kTypedAnswer = QStringLiteral("Irish-French");

// A box and the choice it answers: an item of an option list (by its text)
// or of a check list (by its position), with what opens the way to the list.
struct ChoiceBox {
  int screen;
  const char* list;
  const char* item = nullptr;  // option list: the item's text
  int tick = -1;               // check list: the item's position
  const char* box;
  std::function<void(QWidget&)> open = {};
};

OptionList* Options(QWidget& screen, const char* name) { return screen.findChild<OptionList*>(QLatin1String(name)); }
CheckList* Ticks(QWidget& screen, const char* name) { return screen.findChild<CheckList*>(QLatin1String(name)); }

void Choose(OptionList* list, const QString& item) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->itemText(i) == item) {
      list->itemButton(i)->click();
      return;
    }
  }
  ADD_FAILURE() << "no item " << item.toStdString();
}

// The reason of tab `reason` is ticked, so the referral tab with its list opens.
std::function<void(QWidget&)> Reason(int reason) {
  return [reason](QWidget& screen) { Ticks(screen, "chklstReasonForReferral")->setValue(1u << reason); };
}
std::function<void(QWidget&)> Chosen(const char* list, const char* item) {
  return [list, item](QWidget& screen) { Choose(Options(screen, list), QLatin1String(item)); };
}

const ChoiceBox kChoiceBoxes[] = {
    {.screen = 4, .list = "chklstSchoolRelatedProblems", .tick = 7, .box = "txtSchoolOther", .open = Reason(0)},
    {.screen = 4, .list = "chklstLanguageProblems", .tick = 3, .box = "txtLangOther", .open = Reason(1)},
    {.screen = 4, .list = "chklstSocialProblems", .tick = 5, .box = "txtSocialOther", .open = Reason(2)},
    {.screen = 4, .list = "chklstVocLegalIssues", .tick = 8, .box = "txtLegalOther", .open = Reason(3)},
    {.screen = 4, .list = "chklstPhysicalProblems", .tick = 5, .box = "txtPhysicalOther", .open = Reason(4)},
    {.screen = 4, .list = "chklstNeurologicalProblems", .tick = 10, .box = "txtNeurologicalOther", .open = Reason(5)},
    {.screen = 5, .list = "optlstMaritalStatus", .item = " ", .box = "txtMaritalStatusOther"},
    {.screen = 5, .list = "optlstEthnicity", .item = " ", .box = "txtEthnicityOther"},
    {.screen = 5, .list = "optlstLivingArrange", .item = " ", .box = "txtCurrentLivingOther"},
    {.screen = 6, .list = "optlstSchAttended", .item = " ", .box = "txtSchoolsAttendedOther"},
    {.screen = 6, .list = "optlstClassPlace", .item = "regular education placement", .box = "txtRegEdPlaceGrades"},
    {.screen = 6, .list = "optlstClassPlace", .item = "special education placement", .box = "txtSpecialEdPlaceGrades"},
    {.screen = 7,
     .list = "chklstMeds",
     .tick = 20,
     .box = "txtPsyDis",
     .open = [](QWidget& screen) { screen.findChild<QCheckBox*>(QStringLiteral("chkNoMedProblems"))->click(); }},
    {.screen = 8, .list = "optlstEmployment", .item = " ", .box = "txtIfEmployedOther"},
    {.screen = 8, .list = "optlstNotEmployed", .item = " ", .box = "txtIfNotEmployedOther"},
    {.screen = 8, .list = "optlstNotEmployed", .item = "student", .box = "txtGradeYear"},
    {.screen = 8, .list = "optlstNotEmployed", .item = "student", .box = "txtEducationalInstitution"},
    {.screen = 8, .list = "optlstPastAttendance", .item = " ", .box = "txtPastWorkAttendanceOther",
     .open = Chosen("optlstEmployment", "full-time")},
    {.screen = 8, .list = "optlstPastSocialProblems", .item = " ", .box = "txtPastSocialDifficultiesOther",
     .open = Chosen("optlstEmployment", "full-time")},
    {.screen = 8, .list = "optlstPastAccordingToClient", .item = " ", .box = "txtPastWorkClientOther",
     .open = Chosen("optlstEmployment", "part-time")},
    {.screen = 8, .list = "optlstCurrentAttendance", .item = " ", .box = "txtCurrentWorkAttendanceOther",
     .open = Chosen("optlstEmployment", "full-time")},
    {.screen = 8, .list = "optlstCurrentSocialProblems", .item = " ", .box = "txtCurrentSocialDifficultiesOther",
     .open = Chosen("optlstEmployment", "full-time")},
    {.screen = 8, .list = "optlstCurrentAccordingToEmployer", .item = " ", .box = "txtCurrentWorkEmployerOther",
     .open = Chosen("optlstEmployment", "full-time")},
    {.screen = 8, .list = "optlstPastSchoolAttend", .item = " ", .box = "txtPastSchoolAttendanceOther",
     .open = Chosen("optlstNotEmployed", "student")},
    {.screen = 8, .list = "optlstPastSchoolSocial", .item = " ", .box = "txtPastSchoolSocialDifficultiesOther",
     .open = Chosen("optlstNotEmployed", "student")},
    {.screen = 8, .list = "optlstCurrentSchoolAttend", .item = " ", .box = "txtCurrentSchoolAttendanceOther",
     .open = Chosen("optlstNotEmployed", "student")},
    {.screen = 8, .list = "optlstCurrentSchoolSocial", .item = " ", .box = "txtCurrentSchoolSocialDifficultiesOther",
     .open = Chosen("optlstNotEmployed", "student")},
    {.screen = 9, .list = "optlstAttend", .item = " ", .box = "txtAttendOther"},
    {.screen = 9, .list = "optlstAppearance", .item = " ", .box = "txtAppearanceOther"},
    {.screen = 9, .list = "optlstWeight", .item = " ", .box = "txtWeightOther"},
    {.screen = 9, .list = "chklstBehaviorProblems", .tick = 8, .box = "txtBehaviorProblemsOther"},
    {.screen = 9, .list = "optlstDominantLanguage", .item = " ", .box = "txtDominantLanguageOther",
     .open = [](QWidget& screen) { Ticks(screen, "chklstBehaviorProblems")->setValue(1u << 4); }},
};

class ChoiceBoxesTest : public HistoryScreensFixture {
 protected:
  // The screen in front with the tabs that hold the box brought forward.
  QWidget& showWith(const ChoiceBox& c) {
    EXPECT_TRUE(Screens().show(c.screen));
    QWidget& screen = *Screens().screen(c.screen);
    TextBox* box = screen.findChild<TextBox*>(QLatin1String(c.box));
    for (QWidget* page = box; page != nullptr; page = page->parentWidget()) {
      auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
      if (stack == nullptr) continue;
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(page);
    }
    return screen;
  }

  // Makes or undoes the box's choice as the user does.
  static void setChoice(QWidget& screen, const ChoiceBox& c, bool made) {
    if (c.item != nullptr) {
      OptionList* list = Options(screen, c.list);
      if (made) {
        Choose(list, QLatin1String(c.item));
      } else {
        list->setListIndex(-1);
      }
    } else {
      CheckList* list = Ticks(screen, c.list);
      const quint32 bit = 1u << c.tick;
      list->setValue(made ? list->value() | bit : list->value() & ~bit);
    }
  }
};

TEST_F(ChoiceBoxesTest, EveryBoxTakesTypingOnlyWhileItsChoiceIsMade) {
  for (const ChoiceBox& c : kChoiceBoxes) {
    SCOPED_TRACE(c.box);
    QWidget& screen = showWith(c);
    if (c.open) c.open(screen);
    auto* box = screen.findChild<TextBox*>(QLatin1String(c.box));
    ASSERT_NE(box, nullptr);

    // A first visit: nothing chosen, the box refuses typing.
    EXPECT_FALSE(box->isEnabled());
    enter(box, kTypedAnswer);
    EXPECT_EQ(box->text(), "");

    setChoice(screen, c, true);
    EXPECT_TRUE(box->isEnabled());
    enter(box, kTypedAnswer);
    EXPECT_EQ(box->text(), kTypedAnswer);

    // Read back from the stored row, the box opens with its choice.
    leave();
    QWidget& again = showWith(c);
    box = again.findChild<TextBox*>(QLatin1String(c.box));
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->text(), kTypedAnswer);

    setChoice(again, c, false);
    EXPECT_FALSE(box->isEnabled());
    leave();
  }
  EXPECT_EQ(prompter.asked().size(), 0u) << prompter.texts().join(" | ").toStdString();
}

}  // namespace
