/*
 * Table-driven checks of the default joining, plus the caller's choice of words before the last
 * item.
 */
#include "joined_list.h"

#include <gtest/gtest.h>

namespace {

TEST(JoinedList, JoinsItemsWholeAsASentenceListsThem) {
  const struct {
    QStringList items;
    QString joined;
  } cases[] = {
      {{}, ""},
      {{"arthritis"}, "arthritis"},
      {{"late"}, "late"},
      {{"person", "place"}, "person and place"},
      {{"person", "place", "time"}, "person, place and time"},
      // Commas inside an item never split it, wherever it stands.
      {{"traumatic head injury", "brain insult (e.g., toxic, metabolic, cerebral vascular)"},
       "traumatic head injury and brain insult (e.g., toxic, metabolic, cerebral vascular)"},
      {{"speech (e.g., rate, volume)", "hearing", "vision"}, "speech (e.g., rate, volume), hearing and vision"},
      // An empty item keeps its place.
      {{"diabetes", ""}, "diabetes and "},
      {{""}, ""},
  };
  // The items are joined with | in the failure message, so items that contain commas can still be
  // told apart.
  for (const auto& each : cases) EXPECT_EQ(JoinedList(each.items), each.joined) << each.items.join('|').toStdString();
}

TEST(JoinedList, TheWordsBeforeTheLastItemAreTheCallers) {
  const QStringList three = {"person", "place", "time"};
  // Only the last gap changes; the earlier gaps stay ", ".
  EXPECT_EQ(JoinedList(three, u" or "), "person, place or time");
  EXPECT_EQ(JoinedList(three, u", and "), "person, place, and time");
  EXPECT_EQ(JoinedList({"person", "place"}, u" or "), "person or place");
  // A single item is returned as it stands, without `beforeLast`.
  EXPECT_EQ(JoinedList({"person"}, u" or "), "person");
}

}  // namespace
