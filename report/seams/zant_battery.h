#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "zant_numbers.h"

// The ZANT-III battery as the reports read it, one row per subtest: its slot,
// its scale, whether it is core or supplementary, the index it counts in and
// the index whose kind of task it shares. Every list of subtests by scale or
// by index is read from here, in the rows' order.
namespace zant {

enum class Scale { Verbal, Performance };

inline constexpr int kNoIndex = -1;
inline constexpr int kNoSlot = -1;

struct Subtest {
  Slot slot;
  Scale scale;
  bool supplementary;             // counts in its scale's IQ only in place of a core subtest
  int index;                      // the composite of the index it counts in; kNoIndex: none
  int area;                       // the index whose area of tasks it belongs to
  const char* name;               // as the reports name it
  const char* graphAbbreviation;  // as the profile graphs mark it
};

inline constexpr int kSubtestCount = 14;

// Verbal then performance, each scale in the battery's order.
inline constexpr std::array<Subtest, kSubtestCount> kSubtests = {{
    {Vocabulary, Scale::Verbal, false, VCI, VCI, "Vocabulary", "V"},
    {Similarities, Scale::Verbal, false, VCI, VCI, "Similarities", "S"},
    {Arithmetic, Scale::Verbal, false, WMI, WMI, "Arithmetic", "A"},
    {DigitSpan, Scale::Verbal, false, WMI, WMI, "Digit Span", "DS"},
    {Information, Scale::Verbal, false, VCI, VCI, "Information", "I"},
    {Comprehension, Scale::Verbal, false, kNoIndex, VCI, "Comprehension", "C"},
    {LetterNumberSequencing, Scale::Verbal, true, WMI, WMI, "Letter-Number Sequencing", "LN"},
    {PictureCompletion, Scale::Performance, false, POI, POI, "Picture Completion", "PC"},
    {DigitSymbolCoding, Scale::Performance, false, PSI, PSI, "Digit Symbol-Coding", "CD"},
    {BlockDesign, Scale::Performance, false, POI, POI, "Block Design", "BD"},
    {MatrixReasoning, Scale::Performance, false, POI, POI, "Matrix Reasoning", "MR"},
    {PictureArrangement, Scale::Performance, false, kNoIndex, POI, "Picture Arrangement", "PA"},
    {SymbolSearch, Scale::Performance, true, PSI, PSI, "Symbol Search", "SS"},
    {ObjectAssembly, Scale::Performance, true, kNoIndex, POI, "Object Assembly", "OA"},
}};

// The four indexes, each with the one subtest outside it that the strength
// and weakness marks also compare with the mean of its subtests.
struct Index {
  Composite composite;
  int alsoCompared;  // a slot; kNoSlot: none
};
inline constexpr std::array<Index, 4> kIndexes = {{
    {VCI, Comprehension},
    {POI, PictureArrangement},
    {WMI, kNoSlot},
    {PSI, kNoSlot},
}};

// The row of a slot; none for a slot that is no subtest.
constexpr const Subtest* SubtestOfSlot(int slot) {
  for (const Subtest& subtest : kSubtests) {
    if (subtest.slot == slot) return &subtest;
  }
  return nullptr;
}

// The slot the index also compares with its subtests; kNoSlot for none or for a composite that is no index.
constexpr int AlsoCompared(int composite) {
  for (const Index& index : kIndexes) {
    if (index.composite == composite) return index.alsoCompared;
  }
  return kNoSlot;
}

// Whether the subtest counts in the composite: an IQ holds its scale's core
// subtests, an index its own; the Full Scale IQ has no list of its own.
constexpr bool CountsIn(const Subtest& subtest, int composite) {
  if (composite == VIQ) return subtest.scale == Scale::Verbal && !subtest.supplementary;
  if (composite == PIQ) return subtest.scale == Scale::Performance && !subtest.supplementary;
  return composite != FSIQ && subtest.index == composite;
}

// Slots in the rows' order, with their count.
struct SlotList {
  std::array<int, kSubtestCount> items{};
  std::size_t count = 0;
  constexpr void add(int slot) { items[count++] = slot; }
  // The first n slots as an array of that size (the list must hold n).
  template <std::size_t n>
  constexpr std::array<int, n> first() const {
    std::array<int, n> head{};
    for (std::size_t i = 0; i < n; ++i) head[i] = items[i];
    return head;
  }
};

constexpr SlotList MembersOf(int composite) {
  SlotList list;
  for (const Subtest& subtest : kSubtests) {
    if (CountsIn(subtest, composite)) list.add(subtest.slot);
  }
  return list;
}

constexpr SlotList SlotsOfScale(Scale scale) {
  SlotList list;
  for (const Subtest& subtest : kSubtests) {
    if (subtest.scale == scale) list.add(subtest.slot);
  }
  return list;
}

inline constexpr SlotList kCompositeMembers[] = {MembersOf(VIQ), MembersOf(PIQ), MembersOf(FSIQ), MembersOf(VCI),
                                                 MembersOf(POI), MembersOf(WMI), MembersOf(PSI)};
inline constexpr SlotList kScaleSlots[] = {SlotsOfScale(Scale::Verbal), SlotsOfScale(Scale::Performance)};

constexpr std::span<const int> Listed(const SlotList& list) { return {list.items.data(), list.count}; }

// The subtests (slots) that make up the composite, in the rows' order; none
// for the Full Scale IQ or any other number.
constexpr std::span<const int> CompositeMembers(int composite) {
  if (composite < VIQ || composite > PSI) return {};
  return Listed(kCompositeMembers[composite]);
}

// The subtests of a scale, core and supplementary, in the rows' order.
constexpr std::span<const int> ScaleSlots(Scale scale) { return Listed(kScaleSlots[static_cast<int>(scale)]); }

}  // namespace zant
