/*
 * Checks that Null reads as no value from every reader, and that readers convert only whole
 * numbers to doubles and numbers to text.
 */
#include "field_value.h"

#include <gtest/gtest.h>

#include "db_error.h"

namespace {

TEST(FieldValue, NullAnswersNoValueForEveryReader) {
  FieldValue null;
  EXPECT_TRUE(null.isNull());
  EXPECT_FALSE(null.integer().has_value());
  EXPECT_FALSE(null.number().has_value());
  EXPECT_FALSE(null.text().has_value());
  EXPECT_FALSE(null.flag().has_value());
  EXPECT_EQ(FieldValue(nullptr), null);
  // An empty text is a value, not Null.
  EXPECT_NE(FieldValue(""), null);
}

TEST(FieldValue, ReadersConvertOnlyWhereNothingIsLost) {
  EXPECT_EQ(FieldValue(12).number(), 12.0);
  EXPECT_EQ(FieldValue(12).text(), "12");
  EXPECT_EQ(FieldValue(-3).text(), "-3");
  EXPECT_EQ(FieldValue(1.5).text(), "1.5");
  EXPECT_EQ(FieldValue(0).flag(), false);
  EXPECT_EQ(FieldValue(-1).flag(), true);
  // A double or a text is never read as a whole number, even when it spells one.
  EXPECT_THROW(FieldValue(1.5).integer(), DbError);
  EXPECT_THROW(FieldValue("12").integer(), DbError);
  EXPECT_THROW(FieldValue("1.5").number(), DbError);
}

}  // namespace
