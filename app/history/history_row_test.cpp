/*
 * Checks that a HistoryRow reads each kind of stored value as the report writers need it, never
 * indexes past a list or mask, and starts with every field Null.
 */
#include "history/history_row.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "history/history_items.h"

namespace {

TEST(HistoryRow, ReadsEachKindOfValueWithItsItemTexts) {
  HistoryRow personal(HistoryTableOf(HistoryTableId::Personal));
  personal.setValue("MartialStatus", 1);
  personal.setValue("Ethnicity", 7);
  personal.setValue("CurLivingArrangement", -1);
  personal.setValue("QtyChildren", 1.5);
  personal.setValue("EthnicityOther", "x");
  EXPECT_EQ(personal.chosenItem("MartialStatus"), "married");
  // Ethnicity's unknown item is spelled "Unknown", unlike the other lists' kUnknownItem.
  EXPECT_EQ(personal.chosenItem("Ethnicity"), "Unknown");
  EXPECT_EQ(personal.listIndex("CurLivingArrangement"), -1);
  EXPECT_EQ(personal.chosenItem("CurLivingArrangement"), "");
  EXPECT_EQ(personal.numberText("QtyChildren"), "1.5");
  EXPECT_EQ(personal.numberText("QtySiblingsHome"), "");  // Null
  EXPECT_EQ(personal.text("EthnicityOther"), "x");
  EXPECT_EQ(personal.text("MaritalStatusOther"), "");

  HistoryRow health(HistoryTableOf(HistoryTableId::Health));
  // Bits 7 and 20 tick diabetes and the other item, whose text is a single space.
  health.setValue("Diagnosed", (1 << 7) | (1 << 20));
  health.setValue("Medication", "7,19");
  EXPECT_EQ(health.tickedItems("Diagnosed"), (QStringList{"diabetes", " "}));
  EXPECT_TRUE(health.ticked("Diagnosed", 20));
  EXPECT_FALSE(health.ticked("Diagnosed", 0));
  EXPECT_EQ(health.medicationBoxes(), (std::vector<int>{7, 19}));

  HistoryRow behavior(HistoryTableOf(HistoryTableId::Behavior));
  behavior.setValue("ELWord", 1);
  // The caption keeps the buttons' spelling.
  EXPECT_EQ(behavior.chosenCaption("ELWord"), "Ocassionally");
  EXPECT_EQ(behavior.chosenButton("AMEye"), std::nullopt);
}

TEST(HistoryRow, NeverReadsOutsideItsLists) {
  HistoryRow behavior(HistoryTableOf(HistoryTableId::Behavior));
  behavior.setValue("TOA", 9);
  behavior.setValue("SpeechRhythm", 3);  // a three-button row
  // -1 sets every mask bit; only items within the list count, so the ticked texts number exactly
  // the list's items.
  behavior.setValue("BehaviorProb", -1);  // every bit, but only nine items
  // Text where an index belongs: whole() yields nothing, so the list reads as no choice.
  behavior.setValue("Attend", "alone");   // a value of the wrong kind
  EXPECT_EQ(behavior.chosenItem("TOA"), "");
  EXPECT_EQ(behavior.listIndex("TOA"), -1);
  EXPECT_EQ(behavior.chosenButton("SpeechRhythm"), std::nullopt);
  EXPECT_EQ(behavior.chosenCaption("SpeechRhythm"), "");
  EXPECT_EQ(behavior.tickedItems("BehaviorProb").size(), kBehaviorProblemItems.count());
  EXPECT_FALSE(behavior.ticked("BehaviorProb", 9));
  EXPECT_EQ(behavior.chosenItem("Attend"), "");

  HistoryRow health(HistoryTableOf(HistoryTableId::Health));
  // Box 25 lies beyond the 19 medication boxes, so no boxes are read.
  health.setValue("Medication", "3,25");
  EXPECT_TRUE(health.medicationBoxes().empty());
  EXPECT_THROW(health.value("NoSuchField"), std::out_of_range);
}

TEST(HistoryAnswers, HoldsOneRowPerTableEveryFieldNull) {
  const HistoryAnswers answers;
  for (const HistoryTable* table : HistoryTables()) {
    const HistoryRow& row = answers.row(table->id);
    // Each row points at the very table it was built for.
    EXPECT_EQ(&row.table(), table);
    // The failing table's name is printed with the value.
    for (const FieldValue& value : row.values()) EXPECT_TRUE(value.isNull()) << table->name;
  }
}

}  // namespace
