/*
 * Checks Personal History through HistoryScreensFixture. The tests cover which boxes each list
 * item enables, which greyed answers survive leaving, that only a change makes leaving save, and
 * that stored counts read and save unchanged. Each case clicks a real item button so the screen's
 * own handlers run, then leaves and reads the stored row.
 */
#include "screens/history/personal_screen.h"


#include <QRadioButton>

#include "number_box.h"
#include "option_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class PersonalScreenTest : public HistoryScreensFixture {};

TEST_F(PersonalScreenTest, TheListsOpenTheirOtherBoxesAndCounts) {
  PersonalScreen* screen = show<PersonalScreen>(5);
  struct Case {
    OptionList* list;
    int item;
    std::vector<QWidget*> enabled;
    std::vector<QWidget*> disabled;
  };
  // Each case clicks one item and names the boxes it must enable and grey. For example, marital
  // status item 3 opens its other box and both counts, item 4 greys all three, and item 1 keeps
  // only the counts.
  const Case cases[] = {
      {screen->optlstMaritalStatus, 3, {screen->txtMaritalStatusOther, screen->txtNumChildren, screen->txtSiblings}, {}},
      {screen->optlstMaritalStatus, 4, {}, {screen->txtMaritalStatusOther, screen->txtNumChildren, screen->txtSiblings}},
      {screen->optlstMaritalStatus, 1, {screen->txtNumChildren, screen->txtSiblings}, {screen->txtMaritalStatusOther}},
      {screen->optlstEthnicity, 6, {screen->txtEthnicityOther}, {}},
      {screen->optlstEthnicity, 7, {}, {screen->txtEthnicityOther}},  // "Unknown"
      {screen->optlstLivingArrange, 5, {screen->txtCurrentLivingOther, screen->txtLivingYrs, screen->txtLivingMonths}, {}},
      {screen->optlstLivingArrange, 6, {}, {screen->txtCurrentLivingOther, screen->txtLivingYrs, screen->txtLivingMonths}},
      {screen->optlstLivingArrange, 0, {screen->txtLivingYrs, screen->txtLivingMonths}, {screen->txtCurrentLivingOther}},
  };
  for (const Case& c : cases) {
    c.list->itemButton(c.item)->click();
    for (QWidget* box : c.enabled) EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString() << " " << c.item;
    for (QWidget* box : c.disabled) EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString() << " " << c.item;
  }
}

TEST_F(PersonalScreenTest, UnknownLivingArrangementDropsTheTimeWhenLeftButUnknownStatusKeepsTheCounts) {
  PersonalScreen* screen = show<PersonalScreen>(5);
  screen->txtLivingYrs->setText("3");
  screen->txtLivingMonths->setText("4");
  // Item 6 greys the time boxes but keeps their texts until the screen is left.
  screen->optlstLivingArrange->itemButton(6)->click();
  EXPECT_EQ(screen->txtLivingYrs->text(), "3") << "greyed, kept until the screen is left";
  screen->optlstLivingArrange->itemButton(1)->click();
  EXPECT_TRUE(screen->txtLivingYrs->isEnabled());
  EXPECT_EQ(screen->txtLivingMonths->text(), "4");
  screen->optlstLivingArrange->itemButton(6)->click();

  screen->txtNumChildren->setText("2");
  screen->txtSiblings->setText("5");
  // Item 4 greys the counts, yet leaving stores them, while the time that is still greyed is
  // cleared to Null.
  screen->optlstMaritalStatus->itemButton(4)->click();
  leave();
  const HistoryRow row = stored(HistoryTableId::Personal);
  EXPECT_EQ(row.numberText("QtyChildren"), "2");
  EXPECT_EQ(row.numberText("QtySiblingsHome"), "5");
  EXPECT_EQ(row.value("LivingArrYears"), FieldValue());
  EXPECT_EQ(row.value("LivingArrMonths"), FieldValue());
}

TEST_F(PersonalScreenTest, IsSavedOnlyAfterAChange) {
  show<PersonalScreen>(5);
  // Leaving without a change adds no row.
  leave();
  EXPECT_FALSE(hasRow(HistoryTableId::Personal));

  PersonalScreen* screen = show<PersonalScreen>(5);
  screen->optlstEthnicity->itemButton(6)->click();  // its blank item, which opens the other box
  leave();
  screen = show<PersonalScreen>(5);
  // Cleared so that only the typing below sets the flag.
  screen->setChanged(false);
  enter(screen->txtEthnicityOther, "Basque");  // typing in an other box is a change too
  leave();
  EXPECT_EQ(stored(HistoryTableId::Personal).text("EthnicityOther"), "Basque");

  // A count box cleared and left stores Null, which then reads as an empty box.
  screen = show<PersonalScreen>(5);
  enter(screen->txtNumChildren, "3");
  leave();
  // Counts are stored as reals, so "3" becomes 3.0.
  EXPECT_EQ(stored(HistoryTableId::Personal).value("QtyChildren"), FieldValue(3.0));
  screen = show<PersonalScreen>(5);
  EXPECT_EQ(screen->txtNumChildren->text(), "3");
  screen->txtNumChildren->clear();
  leave();
  // A cleared box stores Null, not zero.
  EXPECT_EQ(stored(HistoryTableId::Personal).value("QtyChildren"), FieldValue());
  screen = show<PersonalScreen>(5);
  EXPECT_EQ(screen->txtNumChildren->text(), "");
}

TEST_F(PersonalScreenTest, AStoredCountWiderThanItsBoxShowsWhole) {
  HistoryRow row(HistoryTableOf(HistoryTableId::Personal));
  // Fractional values, wider than the box, must show and save unchanged.
  row.setValue("QtyChildren", 1.5);
  row.setValue("LivingArrMonths", 0.5);
  store(row);
  PersonalScreen* screen = show<PersonalScreen>(5);
  EXPECT_EQ(screen->txtNumChildren->text(), "1.5");
  EXPECT_EQ(screen->txtLivingMonths->text(), "0.5");
  leave();
  EXPECT_EQ(stored(HistoryTableId::Personal).value("QtyChildren"), FieldValue(1.5));
  EXPECT_EQ(stored(HistoryTableId::Personal).value("LivingArrMonths"), FieldValue(0.5));
}

}  // namespace
