// The one decision of what the reports say of the four indexes, from the
// interpretation's state.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "index_interpretation.h"
#include "zant_narrative_state.h"
#include "zant_numbers.h"

namespace {

using Shape = IndexReadings::Shape;

// Scores of 0 stand for missing indexes; the lists must come back in VCI, POI, WMI, PSI order,
// whatever order the cases name.
TEST(IndexReadingsTest, TheShapeAndTheIndexesNamedFollowTheScoredIndexes) {
  struct Case {
    const char* name;
    std::array<double, 4> vciPoiWmiPsi;
    Shape shape;
    std::vector<int> scored, missing;
  };
  const Case cases[] = {
      {"all four", {101, 99, 104, 92}, Shape::AllFour, {zant::VCI, zant::POI, zant::WMI, zant::PSI}, {}},
      {"the WMI missing", {101, 99, 0, 92}, Shape::OneMissing, {zant::VCI, zant::POI, zant::PSI}, {zant::WMI}},
      {"two missing", {0, 99, 0, 92}, Shape::SomeMissing, {zant::POI, zant::PSI}, {zant::VCI, zant::WMI}},
      {"none", {0, 0, 0, 0}, Shape::SomeMissing, {}, {zant::VCI, zant::POI, zant::WMI, zant::PSI}},
  };
  for (const Case& c : cases) {
    ZantNarrativeState state;
    state.VCI = c.vciPoiWmiPsi[0];
    state.POI = c.vciPoiWmiPsi[1];
    state.WMI = c.vciPoiWmiPsi[2];
    state.PSI = c.vciPoiWmiPsi[3];
    const IndexReadings readings = ReadIndexes(state);
    EXPECT_EQ(readings.shape, c.shape) << c.name;
    EXPECT_EQ(readings.scored, c.scored) << c.name;
    EXPECT_EQ(readings.missing, c.missing) << c.name;
    // A missing index must never also count as scored.
    for (int composite : c.missing) EXPECT_TRUE(readings.isMissing(composite) && !readings.isScored(composite));
  }
}

// Both scales get the same values in each row, so one row checks the VCI and POI alike.
TEST(IndexReadingsTest, AnIndexSpeaksForItsScaleOnlyWhereTheScaleIqIsNotRead) {
  struct Case {
    const char* name;
    double iq;
    bool iqUsable, indexUsable, speaks;
  };
  // The rows cover each way out: an IQ that is read silences the index, a missing or unusable IQ
  // lets a usable index speak, and an unusable index never speaks.
  const Case cases[] = {
      {"the IQ read", 100, true, true, false},
      {"the IQ present but uneven", 100, false, true, true},
      {"no IQ", 0, true, true, true},
      {"the index cannot be read either", 100, false, false, false},
  };
  for (const Case& c : cases) {
    ZantNarrativeState state;
    state.VIQ = state.PIQ = c.iq;
    state.VIQUsable = state.PIQUsable = c.iqUsable;
    state.VCIUsable = state.POIUsable = c.indexUsable;
    EXPECT_EQ(IndexSpeaksForScale(state, zant::VCI), c.speaks) << c.name;
    EXPECT_EQ(IndexSpeaksForScale(state, zant::POI), c.speaks) << c.name;
    // The WMI is not in the scale table, so it gives false in every row.
    EXPECT_FALSE(IndexSpeaksForScale(state, zant::WMI)) << c.name << ": only the VCI and the POI stand for a scale";
  }
}

}  // namespace
