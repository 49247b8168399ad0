/*
 * Tests the export line's field forms and the mode check. It covers date and age digits, including
 * padding, 16-bit truncation and MISSING parts. It also covers text fields holding commas and line
 * breaks, sex values, and which open modes are accepted or refused.
 */
#include "dataexport/export_line.h"

#include <gtest/gtest.h>

#include "core/missing.h"
#include "dataexport/export_file.h"

namespace {

TEST(ExportLine, DateAndAgeDigits) {
  const struct {
    DateParts date;
    const char* digits;
  } dates[] = {
      {{14, 9, 1939}, "19390914"},
      {{1, 1, 801}, "08010101"},
      {{5, 13, 2000}, "20001305"},     // printed as stored, valid or not
      {{1, 1, 70000}, "44640101"},     // the 16-bit value of the year
      {{MISSING, 1, 2000}, ""},
      {{1, MISSING, 2000}, ""},
      {{1, 1, MISSING}, ""},
  };
  // DateParts are listed as day, month, year. 70000 mod 65536 is 4464, the low 16 bits that get
  // printed.
  for (const auto& d : dates) {
    ExportLine line;
    line.AddDate(d.date);
    EXPECT_EQ(line.Finished(), std::string(d.digits) + ",\n") << d.date.year << " " << d.date.month << " " << d.date.day;
  }
  ExportLine age;
  age.AddAge(AgeParts{21, 3, 17});
  age.AddAge(AgeParts{7, 0, 0});
  age.AddAge(AgeParts{MISSING, 3, 17});
  // The MISSING years leave the third field empty, yet its comma stays.
  EXPECT_EQ(age.Finished(), "0210317,0070000,,\n");
}

TEST(ExportLine, TextFieldsKeepTheirPlaces) {
  ExportLine line;
  line.AddText("a,b");
  line.AddText("");
  // CR and LF each become a blank, so "c\r\nd" gives "c  d" with two blanks.
  line.AddText("c\r\nd");
  line.AddSex(0);
  line.AddSex(2);
  EXPECT_EQ(line.Finished(), "a b,,c  d,F,M,\n");
}

TEST(ExportFile, ModesAccepted) {
  for (const char* mode : {"w", "a", "wb", "wt", "ab", "at", "w+", "a+", "wb+", "w+b", "at+", "a+t"}) {
    EXPECT_TRUE(IsExportModeAccepted(mode)) << mode;
  }
  // Refused are read modes, x, repeated or doubled flags, upper case, a mode not starting with w
  // or a, and stray blanks.
  for (const char* mode : {"", "r", "r+", "rb", "x", "wx", "w+x", "wbt", "wbb", "w++", "W", "aw", " a", "w "}) {
    EXPECT_FALSE(IsExportModeAccepted(mode)) << "'" << mode << "'";
  }
  EXPECT_FALSE(IsExportModeAccepted(nullptr));
}

}  // namespace
