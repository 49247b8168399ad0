#include <gtest/gtest.h>

#include "history/history_items.h"
#include "history/history_tables.h"
#include "history/phrases/phrase_test_cases.h"
#include "rating_scales.h"

namespace {

// Every value the rules can name, chosen on the behaviour screen, comes back
// through the program's getter as that value, and the screen offers exactly
// the scale's values and an unknown one after them: the screen, the getters
// and the rules read the one table, so none of them can rename a rating alone.
TEST(RatingLink, EveryValueChosenOnTheScreenReadsBackAsThatValue) {
  const HistoryTable& behavior = HistoryTableOf(B);
  for (const RatedAnswer& rated : kRatedAnswers) {
    const HistoryField& field = behavior.field(rated.field);
    ASSERT_NE(field.items, nullptr) << rated.field;
    const int values = static_cast<int>(ValueCount(rated.scale));
    EXPECT_EQ(field.items->count(), values + 1) << rated.field << ": its values and the unknown one";
    for (int position = 0; position <= values; ++position) {
      std::vector<Given> chosen;
      chosen.push_back({.table = B, .field = rated.field, .value = FieldValue(position)});
      const QString answer = PhrasesOf(chosen).text(rated.getter);
      const std::optional<int> expected = position < values ? std::optional<int>(position) : std::nullopt;
      EXPECT_EQ(RatingPosition(rated.scale, answer), expected) << rated.getter << " with button " << position;
    }
  }
}

}  // namespace
