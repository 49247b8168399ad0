/*
 * Checks the message for one, two and three refused characters: the singular or plural wording,
 * the list joined with commas and "and", and code points padded to four hex digits but printed in
 * full above that, as U+1F600.
 */
#include "common/refused_characters.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

TEST(RefusedCharactersMessage, NamesEachCharacterWithItsCodePointInTheRightNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"\u0395",
       "The character \u0395 (U+0395) cannot be stored in this field, so it was left out. "
       "Please use only Western European (Latin-1) characters."},
      {"\u0141\u017c",
       "The characters \u0141 (U+0141) and \u017c (U+017C) cannot be stored in this field, so they were left out. "
       "Please use only Western European (Latin-1) characters."},
      {"\u0141\u20ac\U0001F600",
       "The characters \u0141 (U+0141), \u20ac (U+20AC) and \U0001F600 (U+1F600) cannot be stored in this field, "
       "so they were left out. Please use only Western European (Latin-1) characters."},
  };
  for (const auto& [characters, message] : cases) {
    // Both strings go through fromUtf8, so the escapes compare as the same characters.
    EXPECT_EQ(RefusedCharactersMessage(QString::fromUtf8(characters)), QString::fromUtf8(message));
  }
}

}  // namespace
