/*
 * Exercises HealthScreen through HistoryScreensFixture. show<HealthScreen>(7) opens screen 7,
 * store puts a row in the table before it is read, leave saves it, and stored reads back what was
 * saved. The tests follow how the "no major medical problems" box greys the diagnosis list while
 * keeping its ticks. They also check that a medication box opens only beside a ticked diagnosis,
 * and that a list left empty brings that box back ticked on the next visit.
 */
#include "screens/history/health_screen.h"

#include <QCheckBox>

#include "check_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class HealthScreenTest : public HistoryScreensFixture {
 protected:
  // The numbers of the medication boxes for which ownEnabled holds, in ascending order.
  static std::vector<int> enabledMedicationBoxes(HealthScreen* screen) {
    std::vector<int> enabled;
    for (int box = 1; box <= kMedicationBoxCount; ++box) {
      if (ownEnabled(screen->chkMeds[box])) enabled.push_back(box);
    }
    return enabled;
  }
};

TEST_F(HealthScreenTest, WithoutAStoredRowNoMajorProblemsIsTickedAndTheListClosed) {
  HealthScreen* screen = show<HealthScreen>(7);
  EXPECT_TRUE(screen->chkNoMedProblems->isChecked());
  EXPECT_TRUE(screen->chkNoMedProblems->isEnabled());
  EXPECT_FALSE(screen->chklstMeds->isEnabled());
  // 1u is bit 0, the no-major-problems item alone; the constructor ticks it when no row is stored.
  EXPECT_EQ(screen->chklstMeds->value(), 1u);
  EXPECT_TRUE(enabledMedicationBoxes(screen).empty());
}

TEST_F(HealthScreenTest, UntickingNoMajorProblemsOpensTheListAndTheBoxesOfTickedDiagnoses) {
  HistoryRow row(HistoryTableOf(HistoryTableId::Health));
  // Diagnoses 7 and 12 are ticked and bit 0 is not, so afterRead leaves the box unticked. The
  // medication text "12" ticks box 12 only.
  row.setValue("Diagnosed", (1 << 7) | (1 << 12));
  row.setValue("Medication", "12");
  store(row);
  HealthScreen* screen = show<HealthScreen>(7);
  EXPECT_FALSE(screen->chkNoMedProblems->isChecked());
  EXPECT_TRUE(screen->chklstMeds->isEnabled());
  EXPECT_EQ(enabledMedicationBoxes(screen), (std::vector<int>{7, 12}));
  EXPECT_TRUE(screen->chkMeds[12]->isChecked());

  screen->chkNoMedProblems->click();  // ticked: no major problems; the diagnoses greyed, not unticked
  EXPECT_FALSE(screen->chklstMeds->isEnabled());
  EXPECT_TRUE(screen->chkNoMedProblems->isEnabled());
  // Ticking adds bit 0 to bits 7 and 12 (1 + 128 + 4096 = 4225) rather than replacing them.
  EXPECT_EQ(screen->chklstMeds->value(), 1u | (1u << 7) | (1u << 12));
  screen->chkNoMedProblems->click();  // unticked again
  EXPECT_TRUE(screen->chklstMeds->isEnabled());
  EXPECT_EQ(screen->chklstMeds->value(), (1u << 7) | (1u << 12));
  EXPECT_EQ(enabledMedicationBoxes(screen), (std::vector<int>{7, 12}));
  EXPECT_TRUE(screen->chkMeds[12]->isChecked());
}

TEST_F(HealthScreenTest, ADiagnosisUntickedKeepsItsMedicationTickStored) {
  HealthScreen* screen = show<HealthScreen>(7);
  screen->chkNoMedProblems->click();
  // Ticking item 20 enables txtPsyDis, as the next line checks; item 5 opens medication box 5.
  screen->chklstMeds->setValue((1u << 5) | (1u << 20));
  EXPECT_TRUE(ownEnabled(screen->txtPsyDis));
  screen->txtPsyDis->setText("narcolepsy");
  screen->chkMeds[5]->click();
  // Unticking diagnosis 5 greys box 5, but its tick stays and is saved as "5".
  screen->chklstMeds->setValue(1u << 20);
  EXPECT_FALSE(ownEnabled(screen->chkMeds[5]));
  EXPECT_TRUE(screen->chkMeds[5]->isChecked());
  leave();
  const HistoryRow row = stored(HistoryTableId::Health);
  EXPECT_EQ(row.text("Medication"), "5");
  EXPECT_EQ(row.tickedItems("Diagnosed"), QStringList{" "});
  EXPECT_EQ(row.text("OtherPsyDisorder"), "narcolepsy");
}

TEST_F(HealthScreenTest, NoDiagnosisLeftTicksNoMajorProblemsAgainOnTheNextVisit) {
  HealthScreen* screen = show<HealthScreen>(7);
  screen->chkNoMedProblems->click();
  screen->chklstMeds->setValue(1u << 3);
  // With every item unticked the saved mask is 0. On the next visit afterRead ticks the box again
  // because the mask is 0, so the second save stores item 0.
  screen->chklstMeds->setValue(0);
  leave();
  EXPECT_EQ(stored(HistoryTableId::Health).value("Diagnosed"), FieldValue(0));
  screen = show<HealthScreen>(7);
  EXPECT_TRUE(screen->chkNoMedProblems->isChecked());
  EXPECT_FALSE(screen->chklstMeds->isEnabled());
  leave();
  EXPECT_EQ(stored(HistoryTableId::Health).tickedItems("Diagnosed"), QStringList{"no major medical problems"});
}

TEST_F(HealthScreenTest, MedicationBoxesStandBesideTheirDiagnosesWithItsText) {
  HealthScreen* screen = show<HealthScreen>(7);
  for (int box = 1; box <= kMedicationBoxCount; ++box) {
    EXPECT_EQ(screen->chkMeds[box]->objectName(), QStringLiteral("chkMeds(%1)").arg(box));
    // Each box's accessible name must equal the caption of diagnosis n, though the box itself
    // shows no text.
    EXPECT_EQ(screen->chkMeds[box]->accessibleName(), screen->chklstMeds->itemCaption(box));
    EXPECT_EQ(screen->chkMeds[box]->text(), "") << "the caption is not shown";
  }
}

}  // namespace
