#include "common/date_part.h"

#include <gtest/gtest.h>

#include "options/option_set.h"
#include "qt_test_app.h"

namespace {

struct PartCase {
  const char* text;
  int format;
  const char* year;
  const char* month;
  const char* day;
};

TEST(GetDatePart, CutsYearMonthAndDayByTheDateFormat) {
  const PartCase cases[] = {
      {"03/04/1950", 0, "1950", "03", "04"},
      {"1950/03/04", 1, "1950", "03", "04"},
      {"04/03/1950", 2, "1950", "03", "04"},
      // Untyped positions stay as they show; the library reads the leading number.
      {"12/2_/____", 0, "____", "12", "2_"},
      {"__/__/____", 0, "____", "__", "__"},
      {"____/__/__", 1, "____", "__", "__"},
      // Only the year is trimmed of blanks.
      {" 3/ 4/ 950", 0, "950", " 3", " 4"},
      // A short text gives what stands at the positions.
      {"03/04/19", 0, "19", "03", "04"},
      {"", 2, "", "", ""},
      // A format outside the three counts as mm/dd/yyyy.
      {"03/04/1950", 7, "1950", "03", "04"},
  };
  for (const PartCase& c : cases) {
    EXPECT_EQ(GetDatePart(c.text, kDateYear, c.format), c.year) << c.text << " format " << c.format;
    EXPECT_EQ(GetDatePart(c.text, kDateMonth, c.format), c.month) << c.text << " format " << c.format;
    EXPECT_EQ(GetDatePart(c.text, kDateDay, c.format), c.day) << c.text << " format " << c.format;
  }
  EXPECT_EQ(GetDatePart("03/04/1950", 3, 0), "");
}

TEST(GetDatePart, FollowsTheDateFormatInForce) {
  const OptionSet saved = gOptions;
  gOptions.dateFormat = 2;
  EXPECT_EQ(GetDatePart("04/03/1950", kDateMonth), "03");
  gOptions.dateFormat = 1;
  EXPECT_EQ(GetDatePart("1950/03/04", kDateDay), "04");
  gOptions = saved;
}

TEST(IsReadableDateText, TakesTheEmptyMaskOrADateThatExistsInTheFormat) {
  struct Case {
    const char* text;
    int format;
    bool readable;
  };
  const Case cases[] = {
      {"05/14/1980", 0, true},
      {"1980/05/14", 1, true},
      {"14/05/1980", 2, true},
      {"__/__/____", 0, true},
      {"____/__/__", 1, true},
      {"__/__/____", 2, true},
      // Partly typed fields count as the library counts them: "1_" is 1.
      {"05/1_/1980", 0, true},
      // Day and month read in the wrong order, or a day the month lacks.
      {"05/14/1980", 2, false},
      {"02/30/1961", 0, false},
      {"00/10/2020", 0, false},
      // Another format's shape, untyped fields, junk.
      {"1980/05/14", 0, false},
      {"____/__/__", 0, false},
      {"05/__/1980", 0, false},
      {"_5/14/1980", 0, false},
      {"05-14-1980", 0, false},
      {"5/14/1980", 0, false},
      {"", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsReadableDateText(c.text, c.format), c.readable) << c.text << " format " << c.format;
  }
}

}  // namespace
