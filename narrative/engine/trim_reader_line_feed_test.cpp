/*
 * Checks that at most one line feed among the last two characters goes: "abc\n\n" keeps one feed,
 * "ab\nc" loses its feed, "a\nbc" keeps its feed, "" stays empty.
 */
#include <QTextDocument>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "trim_reader_line_feed.h"

namespace {

TEST(TrimReaderLineFeed, RemovesOneLineFeedAmongTheLastTwoCharacters) {
  struct Case {
    const char* text;
    const char* trimmed;
  };
  const Case cases[] = {
      {"abc\n", "abc"},  {"abc\n\n", "abc\n"}, {"\n", ""},       {"a\n\n\n", "a\n\n"},
      {"abc", "abc"},    {"ab\nc", "abc"},     {"a\nbc", "a\nbc"}, {"", ""},
  };
  for (const Case& c : cases) {
    QTextDocument reader;
    reader.setPlainText(QString::fromUtf8(c.text));
    TrimReaderLineFeed(reader);
    EXPECT_EQ(reader.toPlainText(), QString::fromUtf8(c.trimmed)) << c.text;
  }
}

}  // namespace
