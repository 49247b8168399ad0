// One decision of whether a report gives an IQ without interpreting it: the
// ZANT-III part's own when the report has that part, else the same check on
// the library's values.

#include "iq_not_interpreted.h"

#include <gtest/gtest.h>

#include "table_score_source.h"
#include "zant_numbers.h"

namespace {

TEST(IqNotInterpreted, TheZantPartsDecisionWhenTheReportHasThatPartElseTheLibrarys) {
  using Z = ZantNarrativeState;
  struct Case {
    const char* name;
    int composite;
    const char* libraryIq;  // the library's score; no subtest scores, so its checks find it not readable
    bool zantPart;
    double stateIq;
    int stateInterpretable;  // the FSIQ's interpretability, or 1 for a usable scale IQ and 0 for one that is not
    bool notInterpreted;
  };
  const Case cases[] = {
      {"the ZANT-III part gave the FSIQ without interpreting it", zant::FSIQ, "112", true, 112, 0, true},
      {"the ZANT-III part interpreted the FSIQ in full", zant::FSIQ, "112", true, 112, 1, false},
      {"the ZANT-III part interpreted the FSIQ in part", zant::FSIQ, "112", true, 112, 2, false},
      {"the ZANT-III part had no FSIQ", zant::FSIQ, "", true, 0, 0, false},
      {"no ZANT-III part: the library's FSIQ with nothing to read it by", zant::FSIQ, "112", false, 0, 0, true},
      {"no ZANT-III part and no FSIQ", zant::FSIQ, "", false, 0, 0, false},
      {"the ZANT-III part calls the VIQ not readable", zant::VIQ, "131", true, 131, 0, true},
      {"the ZANT-III part reads the VIQ", zant::VIQ, "131", true, 131, 1, false},
      {"the ZANT-III part had no VIQ", zant::VIQ, "", true, 0, 0, false},
      {"no ZANT-III part: the library's VIQ with nothing to read it by", zant::VIQ, "131", false, 0, 0, true},
      {"the ZANT-III part calls the PIQ not readable", zant::PIQ, "64", true, 64, 0, true},
      {"the ZANT-III part reads the PIQ", zant::PIQ, "64", true, 64, 1, false},
      {"no ZANT-III part: the library's PIQ with nothing to read it by", zant::PIQ, "64", false, 0, 0, true},
      {"no ZANT-III part and no PIQ", zant::PIQ, "", false, 0, 0, false},
      {"an index is no IQ", zant::VCI, "90", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    TableScoreSource scores;
    if (*c.libraryIq) scores.setText("GetZantCompositeIQIndex", {c.composite}, c.libraryIq);
    const NarrativeSources sources{.scores = scores};
    NarrativeStates states;
    Z& zant = states.zant;
    zant.partOfReport = c.zantPart;
    if (c.composite == zant::FSIQ) zant.FSIQ = c.stateIq, zant.FSIQInterpretable = c.stateInterpretable;
    if (c.composite == zant::VIQ) zant.VIQ = c.stateIq, zant.VIQUsable = c.stateInterpretable == 1;
    if (c.composite == zant::PIQ) zant.PIQ = c.stateIq, zant.PIQUsable = c.stateInterpretable == 1;
    const NarrativeWriters writers;
    EXPECT_EQ(IqNotInterpreted({sources, states, writers}, c.composite), c.notInterpreted) << c.name;
    if (!c.zantPart) {
      EXPECT_EQ(LibraryIqNotInterpreted(sources, c.composite), c.notInterpreted) << c.name;
    }
  }
}

}  // namespace
