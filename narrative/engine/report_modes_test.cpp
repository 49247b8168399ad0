/*
 * Checks a table of argument lists against the trace and dump flags that ReportModesFromArguments
 * gives for each.
 */
#include <gtest/gtest.h>

#include "report_modes.h"

namespace {

TEST(ReportModes, AnyTOrDInTheArgumentsInEitherCase) {
  struct Case {
    QStringList arguments;
    bool trace, dump;
  };
  // The letter may sit inside any word: "test" turns on trace and "Dump" dump, while "abc" turns
  // on neither.
  const Case cases[] = {
      {{}, false, false},        {{"t"}, true, false},       {{"T"}, true, false}, {{"d"}, false, true},
      {{"td"}, true, true},      {{"x", "Dump"}, false, true}, {{"test"}, true, false}, {{"abc"}, false, false},
  };
  for (const Case& c : cases) {
    const ReportModes modes = ReportModesFromArguments(c.arguments);
    EXPECT_EQ(modes.trace, c.trace) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(modes.dump, c.dump) << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
