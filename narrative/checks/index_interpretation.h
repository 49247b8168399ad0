#pragma once

#include <span>
#include <vector>

struct ZantNarrativeState;

// The indexes the report does not interpret as one score: computed, but with
// every subtest significantly apart from the mean of the index's subtests.
// The body says so where it describes the index; the index profile and the
// summary, which still name it, say so too. The library's composite numbers,
// in the order VCI, POI, WMI, PSI.
std::vector<int> IndexesNotInterpreted(const ZantNarrativeState& state);

// What the reports that sum up the ZANT-III say of the four indexes, decided
// once from the interpretation's state: with all four scored the indexes are
// described together, with one missing the missing one is named, and with
// more missing each scored index is described on its own. A report that has
// said an index already (in place of its scale's IQ) leaves it out itself.
// The library's composite numbers, in the order VCI, POI, WMI, PSI.
struct IndexReadings {
  enum class Shape { AllFour, OneMissing, SomeMissing };
  Shape shape = Shape::SomeMissing;
  std::vector<int> scored;          // indexes with a score
  std::vector<int> missing;         // indexes without one
  std::vector<int> notInterpreted;  // IndexesNotInterpreted
  bool isScored(int composite) const;
  bool isMissing(int composite) const;
};
IndexReadings ReadIndexes(const ZantNarrativeState& state);

// A report's paragraph on one index (the library's composite number; -1 for
// the paragraph on all four), and the paragraphs a report has for the three
// shapes: the four together, the one index missing, each scored index alone.
struct IndexParagraphKey {
  int index;
  const char* key;
};
struct IndexParagraphKeys {
  const char* allFour;
  std::span<const IndexParagraphKey> oneMissing;
  std::span<const IndexParagraphKey> eachScored;
};
// The paragraphs the readings call for, in the order of the report's keys.
std::vector<IndexParagraphKey> IndexParagraphsOf(const IndexReadings& readings, const IndexParagraphKeys& keys);

// The index that speaks for its scale in place of the scale's IQ: the VCI for
// the verbal scale, the POI for the performance scale, when the index can be
// read as one score and the IQ is missing or cannot be. False for any other
// composite.
bool IndexSpeaksForScale(const ZantNarrativeState& state, int index);
