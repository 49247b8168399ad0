/*
 * Drives the case exports by name through the loaded library with K32Call and K32CallText. The
 * checks cover start-up values, reset, text round trips with null and 8-bit bytes, the
 * 254-character cut, full-name forms and sex truncation. Birth-date parsing and validity are
 * checked as well. All calls act on the one case record of the library's global state, so values
 * set by one call are seen by the next until changed or reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "kestrin_library.h"

namespace {


TEST(CaseApi, StartUpValues) {
  // The start-up record has a valid birth date, 9/14/1939, and sex value 1, unlike a reset record.
  EXPECT_EQ(K32Call<int32_t>("IsCaseDateOfBirthValid"), 1);
  EXPECT_EQ(K32CallText("GetCaseDateOfBirth"), "9/14/1939");
  EXPECT_EQ(K32Call<int16_t>("GetCaseSexValue"), 1);
  EXPECT_EQ(K32CallText("GetCaseSex"), "Male");
  for (const char* getter : {"GetCaseFirstName", "GetCaseMiddleInitial", "GetCaseLastName", "GetCaseID",
                             "GetCaseExaminer", "GetCaseExaminerTitle", "GetCaseExaminerLicense", "GetCaseSite",
                             "GetCaseEducation", "GetCaseEthnicity", "GetCaseFullName"}) {
    EXPECT_EQ(K32CallText(getter), "") << getter;
  }
}

TEST(CaseApi, ResetClearsEverythingButLeavesSexOne) {
  K32Call("SetCaseFirstName", "Ann");
  K32Call("SetCaseSite", "Clinic");
  K32Call("SetCaseSexValue", int32_t{0});
  K32Call("ResetDemografData");
  EXPECT_EQ(K32CallText("GetCaseFirstName"), "");
  EXPECT_EQ(K32CallText("GetCaseSite"), "");
  EXPECT_EQ(K32Call<int16_t>("GetCaseSexValue"), 1);
  // After a reset every date part is MISSING: validity drops to 0, the composed date shows -999
  // markers, and a single part reads empty.
  EXPECT_EQ(K32Call<int32_t>("IsCaseDateOfBirthValid"), 0);
  EXPECT_EQ(K32CallText("GetCaseDateOfBirth"), "-999/-999/-999");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthDay"), "");
}

TEST(CaseApi, TextFieldsRoundTrip) {
  const struct {
    const char* setter;
    const char* getter;
  } fields[] = {{"SetCaseFirstName", "GetCaseFirstName"},
                {"SetCaseMiddleInitial", "GetCaseMiddleInitial"},
                {"SetCaseLastName", "GetCaseLastName"},
                {"SetCaseID", "GetCaseID"},
                {"SetCaseExaminer", "GetCaseExaminer"},
                {"SetCaseExaminerTitle", "GetCaseExaminerTitle"},
                {"SetCaseExaminerLicense", "GetCaseExaminerLicense"},
                {"SetCaseSite", "GetCaseSite"},
                {"SetCaseEducation", "GetCaseEducation"},
                {"SetCaseEthnicity", "GetCaseEthnicity"}};
  for (const auto& f : fields) {
    const std::string value = std::string("value of ") + f.setter;
    K32Call(f.setter, value.c_str());
    EXPECT_EQ(K32CallText(f.getter), value);
    // A null pointer clears the field to the empty text.
    K32Call(f.setter, static_cast<const char*>(nullptr));
    EXPECT_EQ(K32CallText(f.getter), "") << f.setter << " with null";
  }
}

TEST(CaseApi, EightBitTextMapsByteForByte) {
  // Bytes above 0x7F must come back unchanged at their positions; "M\xfcller \xe9\xff" is nine
  // bytes long.
  K32Call("SetCaseLastName", "M\xfcller \xe9\xff");
  K32Text text = K32Call<K32Text>("GetCaseLastName");
  ASSERT_EQ(TextLength(text), 9u);
  EXPECT_EQ(text[1], 0xFC);
  EXPECT_EQ(text[7], 0xE9);
  EXPECT_EQ(text[8], 0xFF);
  // The returned text is the caller's to free.
  TextFree(text);
}

TEST(CaseApi, LongTextsAreCutAt254) {
  const std::string longName(300, 'x');
  K32Call("SetCaseFirstName", longName.c_str());
  // 300 characters come back as their first 254, while exactly 254 are kept whole.
  EXPECT_EQ(K32CallText("GetCaseFirstName"), std::string(254, 'x'));
  const std::string exact(254, 'y');
  K32Call("SetCaseExaminer", exact.c_str());
  EXPECT_EQ(K32CallText("GetCaseExaminer"), exact);
}

TEST(CaseApi, FullNameForms) {
  const struct {
    const char* first;
    const char* initial;
    const char* last;
    const char* full;
  } cases[] = {{"Ann", "", "Lee", "Ann Lee"},
               {"Ann", "B", "Lee", "Ann B. Lee"},
               {"", "", "Lee", " Lee"},
               {"Ann", "", "", "Ann"},
               {"Ann", "B", "", "Ann B."},
               {"", "", "", ""}};
  // A missing first name leaves a leading blank, but a missing last name leaves no trailing one,
  // and the period follows only a present initial.
  for (const auto& c : cases) {
    K32Call("SetCaseFirstName", c.first);
    K32Call("SetCaseMiddleInitial", c.initial);
    K32Call("SetCaseLastName", c.last);
    EXPECT_EQ(K32CallText("GetCaseFullName"), c.full);
  }
}

// 0x18000 keeps its low half 0x8000, which as int16_t is -32768; any nonzero stored value reads
// Male.
TEST(CaseApi, SexValueKeepsLow16Bits) {
  const struct {
    int32_t value;
    int16_t stored;
    const char* text;
  } cases[] = {{0, 0, "Female"}, {1, 1, "Male"}, {2, 2, "Male"}, {-1, -1, "Male"},
               {65536, 0, "Female"}, {65537, 1, "Male"}, {0x18000, -32768, "Male"}};
  for (const auto& c : cases) {
    K32Call("SetCaseSexValue", c.value);
    EXPECT_EQ(K32Call<int16_t>("GetCaseSexValue"), c.stored) << c.value;
    EXPECT_EQ(K32CallText("GetCaseSex"), c.text) << c.value;
  }
}

TEST(CaseApi, BirthDateFromNumericTexts) {
  K32Call("ResetDemografData");
  K32Call("SetCaseDateOfBirthMonth", "2");
  // " 12abc" reads as 12, since leading blanks are skipped and reading stops at the first
  // non-digit.
  K32Call("SetCaseDateOfBirthDay", " 12abc");
  K32Call("SetCaseDateOfBirthYear", "1980");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthDay"), "12");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirth"), "2/12/1980");
  EXPECT_EQ(K32Call<int32_t>("IsCaseDateOfBirthValid"), 1);

  // "abc" has no digits, so the day becomes 0 and the date is invalid.
  K32Call("SetCaseDateOfBirthDay", "abc");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthDay"), "0");
  EXPECT_EQ(K32Call<int32_t>("IsCaseDateOfBirthValid"), 0);

  // The empty text, unlike "abc", gives MISSING, which the composed date shows as -999.
  K32Call("SetCaseDateOfBirthDay", "");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthDay"), "");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirth"), "2/-999/1980");

  K32Call("SetCaseDateOfBirthDay", static_cast<const char*>(nullptr));
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthDay"), "");

  // A 20-digit year saturates instead of wrapping into a plausible year.
  K32Call("SetCaseDateOfBirthDay", "12");
  // This value lies beyond even the 64-bit range; the accumulator stops growing past 2^31, so it
  // still reads as INT32_MAX.
  K32Call("SetCaseDateOfBirthYear", "18446744073709553596");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthYear"), "2147483647");
  K32Call("SetCaseDateOfBirthYear", "-12345678901");
  EXPECT_EQ(K32CallText("GetCaseDateOfBirthYear"), "-2147483648");
  EXPECT_EQ(K32Call<int32_t>("IsCaseDateOfBirthValid"), 0);
}

// 1900 is no leap year, a year before 1800 is refused, as are months 0 and 13, while 1 January
// 1800 and 29 February 2000 pass.
TEST(CaseApi, BirthDateValidity) {
  const struct {
    const char *month, *day, *year;
    int32_t valid;
  } cases[] = {{"2", "29", "2000", 1}, {"2", "29", "1900", 0}, {"12", "31", "1799", 0},
               {"13", "1", "1990", 0}, {"0", "1", "1990", 0},  {"1", "1", "1800", 1}};
  for (const auto& c : cases) {
    K32Call("SetCaseDateOfBirthMonth", c.month);
    K32Call("SetCaseDateOfBirthDay", c.day);
    K32Call("SetCaseDateOfBirthYear", c.year);
    EXPECT_EQ(K32Call<int32_t>("IsCaseDateOfBirthValid"), c.valid) << c.month << "/" << c.day << "/" << c.year;
  }
}

}  // namespace
