#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "zant_battery.h"

// The fixed texts of the ZANT-III interpretation: its fourteen subtests and
// its four indexes.

struct ZantNarrativeState;

using ZantScale = zant::Scale;

// The fourteen subtests the interpretation reads, in the battery's rows' order
// (zant::kSubtests: verbal then performance; the order of tied names).
enum class ZantSubtest {
  Vocabulary,
  Similarities,
  Arithmetic,
  DigitSpan,
  Information,
  Comprehension,
  LetterNumberSequencing,
  PictureCompletion,
  DigitSymbolCoding,
  BlockDesign,
  MatrixReasoning,
  PictureArrangement,
  SymbolSearch,
  ObjectAssembly,
};
inline constexpr int kZantSubtestCount = 14;
inline constexpr int kScaleSubtestCount = 7;

// The subtest's scaled score in the state (0 when missing).
double Scaled(const ZantNarrativeState& state, ZantSubtest subtest);

struct ZantSubtestText {
  ZantSubtest subtest;
  int slot;  // the library's slot; Digit Span is read from the digit-span total
  ZantScale scale;
  const char* name;
};
const std::array<ZantSubtestText, kZantSubtestCount>& ZantSubtests();
const ZantSubtestText& SubtestText(ZantSubtest subtest);
// The subtest read from the slot, if the interpretation reads it.
std::optional<ZantSubtest> SubtestOfSlot(int slot);
// The subtests that make up the composite (the library's number; see
// zant::CompositeMembers()), in the fixed order.
std::vector<ZantSubtest> CompositeSubtests(int composite);
// Whether a subtest of the composite has no score in the state.
bool AnySubtestUnscored(const ZantNarrativeState& state, int composite);

// The four indexes in their starting order (POI, PSI, VCI, WMI), which is also
// the order that ties keep after sorting.
struct ZantIndexText {
  const char* abbreviation;  // "POI"
  int composite;             // the library's composite number
  int digit;                 // x in the keys of the index profile: 1 VCI, 2 POI, 3 WMI, 4 PSI
  const char* title;         // "Perceptual Organization Index"
  const char* abilities;     // "nonverbal reasoning abilities"
  const char* tasks;         // what the abilities serve
};
inline constexpr int kZantIndexCount = 4;
const std::array<ZantIndexText, kZantIndexCount>& ZantIndexes();
// The index of an abbreviation ("VCI"); none for any other text.
const ZantIndexText* IndexByAbbreviation(const QString& abbreviation);
