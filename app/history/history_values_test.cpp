/*
 * Tests the number-box, medication and stored-value conversions. It covers round trips from box
 * text to stored number and back, independence from a comma-decimal locale, the medication text in
 * both directions, and the range and kind checks on stored values.
 */
#include "history/history_values.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <locale>

#include "db_error.h"
#include "history/history_items.h"
#include "testing/comma_decimals.h"

namespace {

// One row of the number table: the text typed, the number stored (or nullopt for Null), and the
// text the box shows when that number is read back.
struct NumberCase {
  const char* box;
  std::optional<double> stored;
  const char* shownAgain;  // the stored number in its box; "" for Null
};

TEST(HistoryValues, ANumberBoxStoresTheNumberItsTextHoldsAndShowsItWrittenOut) {
  // The rows cover empty and point-only text, a leading point, a trailing point, leading spaces, a
  // second point, letters and plain zero, so Null and 0 stay apart.
  const NumberCase cases[] = {
      {"", std::nullopt, ""},
      {"12", 12.0, "12"},
      {"1.5", 1.5, "1.5"},
      {".5", 0.5, "0.5"},
      {"3.", 3.0, "3"},
      {".", std::nullopt, ""},    // a lone point holds no number
      {"N/A", std::nullopt, ""},  // never stored as 0
      {"  7", 7.0, "7"},
      {"1.2.3", 1.2, "1.2"},
      {"0", 0.0, "0"},
  };
  for (const NumberCase& c : cases) {
    const std::optional<double> stored = NumberFromBoxText(QLatin1String(c.box));
    EXPECT_EQ(stored, c.stored) << c.box;
    // A Null shows as an empty box, hence the empty QString when nothing was stored.
    EXPECT_EQ(stored ? NumberBoxText(*stored) : QString(), QLatin1String(c.shownAgain)) << c.box;
  }
}

TEST(HistoryValues, StoredNumbersShowInFullWhateverTheirSize) {
  EXPECT_EQ(NumberBoxText(0.1), "0.1");
  EXPECT_EQ(NumberBoxText(123.25), "123.25");
  // 1e20 shows that fixed notation writes every digit instead of switching to an exponent.
  EXPECT_EQ(NumberBoxText(1e20), "100000000000000000000");
}

// A decimal comma wherever the C++ library or Qt would take the user's locale.
TEST(HistoryValues, NumbersIgnoreADecimalCommaLocale) {
  // Installs a comma decimal separator in both the C++ global locale and Qt's default. It restores
  // both before the checks so that later tests run under the previous locales.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const std::optional<double> stored = NumberFromBoxText(QStringLiteral("1.5"));
  const QString shown = stored ? NumberBoxText(*stored) : QString();
  QLocale::setDefault(QLocale::c());
  std::locale::global(previous);
  EXPECT_EQ(stored, 1.5);
  EXPECT_EQ(shown, "1.5");
}

TEST(HistoryValues, MedicationTextListsTheTickedBoxesAscending) {
  EXPECT_EQ(MedicationText({7, 1, 3}), "1,3,7");
  EXPECT_EQ(MedicationText({19}), "19");
  EXPECT_EQ(MedicationText({}), "");
}

TEST(HistoryValues, MedicationTextTicksTheBoxesItNames) {
  EXPECT_EQ(MedicationBoxes("1,12,19"), (std::vector<int>{1, 12, 19}));
  EXPECT_EQ(MedicationBoxes(""), std::vector<int>{});
  EXPECT_EQ(MedicationBoxes("0"), std::vector<int>{});
  // Empty pieces and a lone 0 are skipped, so "0,,4" ticks box 4 alone.
  EXPECT_EQ(MedicationBoxes("0,,4"), std::vector<int>{4});
  // Each wrong text has a piece outside 1 to 19, or a piece with something other than digits, such
  // as a sign, a point or a leading space.
  for (const char* wrong : {"20", "x", "-1", "1.5", " 3", "3,twelve"}) {
    EXPECT_THROW(MedicationBoxes(QLatin1String(wrong)), HistoryValueError) << wrong;
  }
}

TEST(HistoryValues, StoredIndexesMustNameAnItemOfTheirList) {
  const ItemList& marital = kMaritalStatusItems;  // five items
  EXPECT_EQ(StoredListIndex(FieldValue(-1), marital), -1);
  EXPECT_EQ(StoredListIndex(FieldValue(4), marital), 4);
  EXPECT_EQ(StoredButtonIndex(FieldValue(0), kOrientationScale), 0);
  // With five items, the valid stored indexes are -1 to 4, so 9 and -2 both fail.
  try {
    StoredListIndex(FieldValue(9), marital);
    FAIL() << "index 9 taken";
  } catch (const HistoryValueError& error) {
    EXPECT_STREQ(error.what(), "Invalid index.");
  }
  EXPECT_THROW(StoredListIndex(FieldValue(-2), marital), HistoryValueError);
  // A button row starts at 0, so -1 fails, and 4 lies past the orientation scale's last button.
  EXPECT_THROW(StoredButtonIndex(FieldValue(-1), kOrientationScale), HistoryValueError);
  EXPECT_THROW(StoredButtonIndex(FieldValue(4), kOrientationScale), HistoryValueError);
}

TEST(HistoryValues, AStoredValueOfTheWrongKindIsATypeMismatch) {
  // Text where an integer or a number is expected throws DbError. An integer stored for a number
  // converts to a double.
  EXPECT_THROW(StoredListIndex(FieldValue("married"), kMaritalStatusItems), DbError);
  EXPECT_THROW(StoredMask(FieldValue(2.5)), DbError);
  EXPECT_THROW(StoredNumber(FieldValue("twelve")), DbError);
  EXPECT_EQ(StoredNumber(FieldValue(3)), 3.0);
  EXPECT_EQ(StoredText(FieldValue("x")), "x");
}

}  // namespace
