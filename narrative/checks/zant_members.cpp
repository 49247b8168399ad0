/*
 * Maps each ZANT-III composite number to the fixed list of its subtest slots, held as constexpr
 * arrays and viewed through spans.
 */
#include "zant_members.h"

#include "zant_numbers.h"

namespace {

using namespace zant;

// The Verbal IQ has six core slots and the Performance IQ five; Symbol Search and Letter-Number
// Sequencing appear only in index lists.
constexpr int kVerbalIq[] = {Vocabulary, Similarities, Information, Comprehension, Arithmetic, DigitSpan};
constexpr int kPerformanceIq[] = {PictureCompletion, DigitSymbolCoding, BlockDesign, MatrixReasoning,
                                  PictureArrangement};
constexpr int kVerbalComprehension[] = {Vocabulary, Information, Similarities};
constexpr int kPerceptualOrganization[] = {PictureCompletion, BlockDesign, MatrixReasoning};
constexpr int kWorkingMemory[] = {Arithmetic, DigitSpan, LetterNumberSequencing};
constexpr int kProcessingSpeed[] = {DigitSymbolCoding, SymbolSearch};

struct CompositeRow {
  int composite;
  std::span<const int> members;
};
constexpr CompositeRow kComposites[] = {
    {.composite = VIQ, .members = kVerbalIq},
    {.composite = PIQ, .members = kPerformanceIq},
    {.composite = VCI, .members = kVerbalComprehension},
    {.composite = POI, .members = kPerceptualOrganization},
    {.composite = WMI, .members = kWorkingMemory},
    {.composite = PSI, .members = kProcessingSpeed},
};

}  // namespace

std::span<const int> CompositeMembers(int composite) {
  for (const CompositeRow& row : kComposites) {
    if (row.composite == composite) return row.members;
  }
  // The FSIQ and unknown numbers give an empty span; the returned spans view static arrays, so
  // they stay valid.
  return {};
}
