// One decision of whether a report gives the FSIQ without interpreting it:
// the ZANT-III part's own when the report has that part, else the same check
// on the library's values.

#include "fsiq_not_interpreted.h"

#include <gtest/gtest.h>

#include "table_score_source.h"

namespace {

TEST(FsiqNotInterpreted, TheZantPartsDecisionWhenTheReportHasThatPartElseTheLibrarys) {
  struct Case {
    const char* name;
    const char* libraryFsiq;  // the library's FSIQ; no subtest scores, so its check finds it not readable
    bool zantPart;
    double stateFsiq;
    int stateInterpretable;
    bool notInterpreted;
  };
  const Case cases[] = {
      {"the ZANT-III part gave the FSIQ without interpreting it", "112", true, 112, 0, true},
      {"the ZANT-III part interpreted it, in full", "112", true, 112, 1, false},
      {"the ZANT-III part interpreted it in part", "112", true, 112, 2, false},
      {"the ZANT-III part had no FSIQ", "", true, 0, 0, false},
      {"no ZANT-III part: the library's FSIQ with nothing to read it by", "112", false, 0, 0, true},
      {"no ZANT-III part and no FSIQ", "", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    TableScoreSource scores;
    if (*c.libraryFsiq) scores.setText("GetZantCompositeIQIndex", {2}, c.libraryFsiq);
    const NarrativeSources sources{.scores = scores};
    NarrativeStates states;
    states.zant.partOfReport = c.zantPart;
    states.zant.FSIQ = c.stateFsiq;
    states.zant.FSIQInterpretable = c.stateInterpretable;
    const NarrativeWriters writers;
    EXPECT_EQ(FsiqNotInterpreted({sources, states, writers}), c.notInterpreted) << c.name;
    if (!c.zantPart) EXPECT_EQ(LibraryFsiqNotInterpreted(sources), c.notInterpreted) << c.name;
  }
}

}  // namespace
