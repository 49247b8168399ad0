#include "option_list_field.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct ParseCase {
  const char* text;
  std::vector<std::int16_t> list;
  bool answer;
};

TEST(ParseOptionList, FillsEachEntryFromItsPiece) {
  const ParseCase cases[] = {
      {"", {0, 0, 0}, false},
      {"1", {0, 0, 0}, false},            // no comma: not a list
      {"7 ", {0, 0, 0}, false},
      {"1,0", {1, 0, 0}, true},           // missing pieces become 0
      {"1,1,0", {1, 1, 0}, true},
      {"1,1,", {1, 1, 0}, true},          // an empty piece is 0
      {"0,1,1,1,1", {0, 1, 1}, true},     // pieces beyond the list are ignored
      {",,1", {0, 0, 1}, true},
      {"x,1y, 2 ,+3", {0, 1, 2}, true},   // the leading number of each piece
      {" -4,abc,1e1", {-4, 0, 10}, true},
      {"inf,nan,.5", {0, 0, 1}, true},    // words are no numbers; halves round away from zero
      {"1.4,1.5,-2.5", {1, 2, -3}, true},
      {"32767,-32768,32768", {32767, -32768, 0}, true},  // outside 16 bits fits no option
      {"1e300,99999999999999999999,-40000", {0, 0, 0}, true},
  };
  for (const ParseCase& test : cases) {
    std::array<std::int16_t, 3> list{9, 9, 9};
    EXPECT_EQ(ParseOptionList(QString::fromLatin1(test.text), list), test.answer) << test.text;
    EXPECT_EQ(std::vector<std::int16_t>(list.begin(), list.end()), test.list) << test.text;
  }
}

TEST(ParseOptionList, FillsAListOfAnyLength) {
  std::array<std::int16_t, 14> list{};
  list.fill(5);
  EXPECT_TRUE(ParseOptionList(QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,0,0,1"), list));
  EXPECT_EQ(list, (std::array<std::int16_t, 14>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}));
  EXPECT_TRUE(ParseOptionList(QStringLiteral("1,1"), list));
  EXPECT_EQ(list, (std::array<std::int16_t, 14>{1, 1}));
}

TEST(JoinOptionList, WritesWhatParsingReadsBack) {
  const std::array<std::int16_t, 4> list{1, 0, -12, 300};
  EXPECT_EQ(JoinOptionList(list), QStringLiteral("1,0,-12,300"));
  std::array<std::int16_t, 4> back{};
  EXPECT_TRUE(ParseOptionList(JoinOptionList(list), back));
  EXPECT_EQ(back, list);
}

}  // namespace
