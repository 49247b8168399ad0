/*
 * Runs every date helper over each row of the format table and two numbers outside it, with the
 * option set to the case's format, so both the explicit and the in-force variants are checked; the
 * options are restored afterwards.
 */
#include "common/date_format.h"

#include <gtest/gtest.h>

#include "common/date_part.h"
#include "date_box.h"
#include "options/option_set.h"

namespace {

// Each format, and a value outside them (only a damaged option holds one),
// which every user of the format reads as mm/dd/yyyy.
TEST(DateFormat, EachFormatAndAnUnknownOneThroughEveryUse) {
  struct Case {
    int format;
    const char* name;
    const char* mask;
    const char* date;  // 4 March 1950
    DateFieldOrder order;
  };
  // Formats 3 and -1 lie outside the table and must behave exactly as row 0.
  const Case cases[] = {
      {0, "mm/dd/yyyy", "__/__/____", "03/04/1950", DateFieldOrder::MonthDayYear},
      {1, "yyyy/mm/dd", "____/__/__", "1950/03/04", DateFieldOrder::YearMonthDay},
      {2, "dd/mm/yyyy", "__/__/____", "04/03/1950", DateFieldOrder::DayMonthYear},
      {3, "mm/dd/yyyy", "__/__/____", "03/04/1950", DateFieldOrder::MonthDayYear},
      {-1, "mm/dd/yyyy", "__/__/____", "03/04/1950", DateFieldOrder::MonthDayYear},
  };
  const OptionSet saved = gOptions;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_STREQ(DateFormatOf(c.format).name, c.name);
    // Set before the calls below, since EmptyDateText and the two-argument GetDatePart read the
    // format in force.
    gOptions.dateFormat = static_cast<std::int16_t>(c.format);
    EXPECT_EQ(EmptyDateText(), c.mask);
    EXPECT_EQ(DateFieldOrderOf(c.format), c.order);
    EXPECT_EQ(DateTextOfParts("1950", "03", "04", c.format), c.date);
    EXPECT_EQ(GetDatePart(c.date, kDateYear), "1950");
    EXPECT_EQ(GetDatePart(c.date, kDateMonth), "03");
    EXPECT_EQ(GetDatePart(c.date, kDateDay), "04");
    EXPECT_TRUE(IsReadableDateText(c.date, c.format));
    EXPECT_TRUE(IsReadableDateText(c.mask, c.format));
    // Moving to format 1 gives yyyy/mm/dd for every case, whichever order it starts from.
    EXPECT_EQ(ReorderDateText(c.date, c.format, 1), "1950/03/04");
  }
  gOptions = saved;
}

}  // namespace
