/*
 * Drives the ZANT-III record exports through K32Call and K32CallText and checks the stored value
 * after each call. The tests cover raw-score entry and its refusals, the computed Digit Span slot,
 * what ResetZantData keeps, index checks on options and flags, option texts, date-of-test and age
 * parts, and subtest and composite names. Several tests build on state left by earlier calls in
 * the same test: case-table rows run in order, so a refused row is checked against the value that
 * the last accepted row stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "kestrin_library.h"
#include "zant_case_api.h"

namespace {

using namespace zant_case_api;

// The rows depend on their order: the 99999999999 row is refused and still reads "0", the value
// the "abc" row stored just before it.
TEST(ZantRecordApi, RawScoreEntryChecksInOrder) {
  const struct {
    int32_t slot;
    const char* text;
    int32_t result;
    const char* stored;  // GetZantRawScore afterwards
  } cases[] = {
      {1, "40", 1, "40"},
      {1, "67", 0, "40"},                 // above the largest raw score: the earlier value stays
      {1, "-3", 0, "40"},
      {1, "66", 1, "66"},
      {1, "", 1, ""},                     // the empty text clears
      {1, " 12abc", 1, "12"},             // leading integer
      {1, "abc", 1, "0"},                 // no digits: 0
      {1, "99999999999", 0, "0"},         // saturates, then out of range
      {1, "-999", 1, ""},                 // MISSING, as the empty text: clears
      {18, "1", 0, ""},                   // no longest span of 1
      {18, "0", 1, "0"},
      {18, "2", 1, "2"},
      {19, "1", 0, ""},
      {19, "9", 0, ""},                   // the largest of slot 19 is 8
      {19, "8", 1, "8"},
      {20, "5", 0, ""},                   // computed
      {20, "", 0, ""},
      {21, "1", 0, ""},
      {-1, "1", 0, ""},
      {5, "133", 1, "133"},
      {4, "10", 0, ""},
  };
  // Each row checks both the setter's answer and the getter afterwards, with the slot and text
  // streamed into the failure message.
  for (const auto& c : cases) {
    EXPECT_EQ(K32Call<int32_t>("SetZantRawScore", c.slot, c.text), c.result) << c.slot << " '" << c.text << "'";
    EXPECT_EQ(K32CallText("GetZantRawScore", c.slot), c.stored) << c.slot << " '" << c.text << "'";
  }
  // Slot 1 is already empty after the -999 row, so this call mainly checks that null is accepted
  // with 1 rather than refused.
  EXPECT_EQ(K32Call<int32_t>("SetZantRawScore", int32_t{1}, static_cast<const char*>(nullptr)), 1);
  EXPECT_EQ(K32CallText("GetZantRawScore", int32_t{1}), "") << "null counts as the empty text";
}

// Slot 20 reads the sum of slots 10 and 11: 9 + 7 gives 16, and clearing either part empties the
// total again.
TEST(ZantRecordApi, DigitSpanIsTheSumOfItsTwoParts) {
  SetRaw(10, 9);
  EXPECT_EQ(K32CallText("GetZantRawScore", int32_t{20}), "") << "backward still empty";
  SetRaw(11, 7);
  EXPECT_EQ(K32CallText("GetZantRawScore", int32_t{20}), "16");
  ClearRaw(10);
  EXPECT_EQ(K32CallText("GetZantRawScore", int32_t{20}), "");
}

// Scores VO, SI, AR, INF and CO, with LN in place of DSP, to form a VIQ sum and set flag 2. It
// then checks that ResetZantData empties raw scores, date, age and AgeGroup while option 3 and
// flag 2 survive.
TEST(ZantRecordApi, ResetKeepsOptionsAndFlags) {
  LoadGeneratedZantNorms();
  StartZantCase();
  for (int32_t slot : {1, 6, 8, 12, 14}) SetScaled(slot, 10);
  SetScaled(16, 10);  // LN stands in for the missing DSP: flag 2
  // These ASSERTs guard the premise: without a computed sum, flag 2 would not be set and the check
  // after the reset would prove nothing.
  ASSERT_NE(Sum(0), kMissing);
  ASSERT_EQ(Flag(2), 1);
  SetZantOption(3, 1);
  K32Call("ResetZantData");
  EXPECT_EQ(K32Call<int16_t>("GetZantOptionValue", int32_t{3}), 1);
  EXPECT_EQ(Flag(2), 1) << "a reset leaves the flags";
  EXPECT_EQ(K32CallText("GetZantRawScore", int32_t{1}), "");
  EXPECT_EQ(K32CallText("GetZantDateOfTest"), "");
  EXPECT_EQ(K32CallText("GetZantAge"), "");
  // With the date of test cleared no age exists, so the AgeGroup is kMissing.
  EXPECT_EQ(K32Call<int32_t>("GetZantAgeGroup"), kMissing);
}

// Option 4 takes the value 2 and echoes it, so the setter does not restrict values to 0 and 1;
// option indexes 7 and -1 are refused with 0, and the same holds for the flag indexes.
TEST(ZantRecordApi, OptionsAndFlagsCheckTheirIndex) {
  EXPECT_EQ(K32Call<int32_t>("SetZantOptionValue", int32_t{6}, int32_t{1}), 1);
  EXPECT_EQ(K32Call<int16_t>("GetZantOptionValue", int32_t{6}), 1);
  EXPECT_EQ(K32Call<int32_t>("SetZantOptionValue", int32_t{4}, int32_t{2}), 2);
  EXPECT_EQ(K32Call<int32_t>("SetZantOptionValue", int32_t{7}, int32_t{1}), 0);
  EXPECT_EQ(K32Call<int32_t>("SetZantOptionValue", int32_t{-1}, int32_t{1}), 0);
  EXPECT_EQ(K32Call<int16_t>("GetZantOptionValue", int32_t{7}), 0);
  EXPECT_EQ(K32Call<int16_t>("GetZantFlag", int32_t{5}), 0);
  EXPECT_EQ(K32Call<int16_t>("GetZantFlag", int32_t{-1}), 0);
  for (int32_t flag = 0; flag < 5; ++flag) EXPECT_EQ(Flag(flag), 0) << "start-up value";
}

// Each row sets the option and then reads its text: any nonzero value, such as 2 for option 4 or
// -1 for option 6, reads as the nonzero text.
TEST(ZantRecordApi, OptionTextsFollowTheValue) {
  const struct {
    int32_t option, value;
    const char* text;
  } cases[] = {
      {0, 1, "Always Sub Letter Num Seq"},       {0, 0, "Don't Sub Letter Num Seq"},
      {1, 1, "Always Sub Sym Search"},           {1, 0, "Don't Sub Sym Search"},
      {2, 1, "Sub For Old People"},              {2, 0, "Dont Sub For Old People"},
      {3, 1, "Use Verbal and Performance Mean"}, {3, 0, "Use Overall Mean"},
      {4, 1, "90%"},                             {4, 0, "95%"},
      {4, 2, "90%"},                             {5, 1, ".15"},
      {5, 0, ".05"},                             {6, -1, ".15"},
      {6, 0, ".05"},
  };
  for (const auto& c : cases) {
    SetZantOption(c.option, c.value);
    EXPECT_EQ(K32CallText("GetZantOption", c.option), c.text) << c.option << " " << c.value;
  }
  EXPECT_EQ(K32CallText("GetZantOption", int32_t{7}), "");
  EXPECT_EQ(K32CallText("GetZantOption", int32_t{-1}), "");
}

TEST(ZantRecordApi, DateOfTestAndAge) {
  // Start-up: born 14 September 1939, tested 31 December 1960.
  EXPECT_EQ(K32CallText("GetZantDateOfTest"), "12/31/1960");
  EXPECT_EQ(K32Call<int32_t>("IsZantDateOfTestValid"), 1);
  // From 9/14/1939 to 12/31/1960: 21 years reaches 9/14/1960, 3 months reach 12/14, then 17 days
  // remain; an age of 21 falls in AgeGroup 2, the 20-24 band.
  EXPECT_EQ(K32CallText("GetZantAge"), "21 years, 3 months, 17 days");
  EXPECT_EQ(K32Call<int32_t>("GetZantAgeGroup"), 2);

  // Clearing the year empties the whole date, its validity and the age years, while the month part
  // stays readable on its own.
  K32Call("SetZantDateOfTestYear", "");
  EXPECT_EQ(K32CallText("GetZantDateOfTest"), "") << "a part is missing";
  EXPECT_EQ(K32CallText("GetZantDateOfTestMonth"), "12");
  EXPECT_EQ(K32CallText("GetZantDateOfTestYear"), "");
  EXPECT_EQ(K32Call<int32_t>("IsZantDateOfTestValid"), 0);
  EXPECT_EQ(K32CallText("GetZantAgeYear"), "");

  // A test before the birth: no years, but months and days stay readable.
  K32Call("SetZantDateOfTestYear", "1930");
  EXPECT_EQ(K32CallText("GetZantAgeYear"), "");
  EXPECT_EQ(K32CallText("GetZantAgeMonth"), "3");
  EXPECT_EQ(K32CallText("GetZantAgeDay"), "17");
  EXPECT_EQ(K32CallText("GetZantAge"), "");

  // 90 years: the parts, but no band and no age text.
  K32Call("SetZantDateOfTestYear", "2029");
  EXPECT_EQ(K32CallText("GetZantAgeYear"), "90");
  EXPECT_EQ(K32Call<int32_t>("GetZantAgeGroup"), kMissing);
  EXPECT_EQ(K32CallText("GetZantAge"), "");

  // Month 2 and day 30 join the year 2029 from before; the setters do no range check, so the date
  // prints as given and only the validity check fails.
  K32Call("SetZantDateOfTestMonth", "2");
  K32Call("SetZantDateOfTestDay", "30");
  EXPECT_EQ(K32CallText("GetZantDateOfTest"), "2/30/2029") << "stored as given";
  EXPECT_EQ(K32Call<int32_t>("IsZantDateOfTestValid"), 0);
}

// Slots 15 to 17 put name and abbreviation inside one pair of brackets, unnamed slots such as 3,
// 11 and 19 give question-mark texts, and slots 21 and -1 give empty texts.
TEST(ZantRecordApi, SubtestNamesAndAbbreviations) {
  const struct {
    int32_t slot;
    const char* abbreviation;
    const char* name;
    const char* withAbbreviation;
  } cases[] = {
      {0, "PC", "Picture Completion", "Picture Completion (PC)"},
      {2, "DSY", "Digit Symbol", "Digit Symbol (DSY)"},
      {14, "CO", "Comprehension", "Comprehension (CO)"},
      {15, "Ss", "Symbol Search", "(Symbol Search Ss)"},
      {16, "LN", "Letter-Number Sequencing", "(Letter-Number Sequencing LN)"},
      {17, "OA", "Object Assembly", "(Object Assembly OA)"},
      {20, "DSP", "Digit Span", "Digit Span (DSP)"},
      {3, "??", "??????????", "?????????? (]"},
      {11, "??", "??????????", "?????????? (]"},
      {19, "??", "??????????", "?????????? (]"},
      {21, "", "", ""},
      {-1, "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(K32CallText("GetZantSubtestAbrev", c.slot), c.abbreviation) << c.slot;
    EXPECT_EQ(K32CallText("GetZantSubtestName", c.slot), c.name) << c.slot;
    EXPECT_EQ(K32CallText("GetZantSubtestNameWithAbrev", c.slot), c.withAbbreviation) << c.slot;
  }
}

// GetZantCompositeDifferenceName joins any two valid composite names with "-", even a non-pair
// such as 0 and 2, and is empty when either index is out of range.
TEST(ZantRecordApi, CompositeNames) {
  const char* abbreviations[] = {"VIQ", "PIQ", "FSIQ", "VCI", "POI", "WMI", "PSI"};
  const char* names[] = {"Verbal", "Performance", "Full Scale", "Verbal Comprehension", "Perceptual Organization",
                         "Working Memory", "Processing Speed"};
  for (int32_t c = 0; c < 7; ++c) {
    EXPECT_EQ(K32CallText("GetZantCompositeAbrev", c), abbreviations[c]);
    EXPECT_EQ(K32CallText("GetZantCompositeName", c), names[c]);
  }
  EXPECT_EQ(K32CallText("GetZantCompositeAbrev", int32_t{7}), "");
  EXPECT_EQ(K32CallText("GetZantCompositeName", int32_t{-1}), "");
  EXPECT_EQ(K32CallText("GetZantCompositeDifferenceName", int32_t{0}, int32_t{1}), "Verbal-Performance");
  EXPECT_EQ(K32CallText("GetZantCompositeDifferenceName", int32_t{6}, int32_t{3}),
            "Processing Speed-Verbal Comprehension");
  EXPECT_EQ(K32CallText("GetZantCompositeDifferenceName", int32_t{0}, int32_t{2}), "Verbal-Full Scale")
      << "any two composites";
  EXPECT_EQ(K32CallText("GetZantCompositeDifferenceName", int32_t{0}, int32_t{7}), "");
}

}  // namespace
