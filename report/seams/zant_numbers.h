#pragma once

#include "kestrin32.h"

// The numbers by which the scoring library names the ZANT-III composites and
// subtest slots, as its interface defines them.
namespace zant {

enum Composite : int {
  VIQ = K32_ZANT_COMPOSITE_VIQ,
  PIQ = K32_ZANT_COMPOSITE_PIQ,
  FSIQ = K32_ZANT_COMPOSITE_FSIQ,
  VCI = K32_ZANT_COMPOSITE_VCI,
  POI = K32_ZANT_COMPOSITE_POI,
  WMI = K32_ZANT_COMPOSITE_WMI,
  PSI = K32_ZANT_COMPOSITE_PSI,
};

enum Slot : int {
  PictureCompletion = K32_ZANT_SLOT_PICTURE_COMPLETION,
  Vocabulary = K32_ZANT_SLOT_VOCABULARY,
  DigitSymbolCoding = K32_ZANT_SLOT_DIGIT_SYMBOL,
  Similarities = K32_ZANT_SLOT_SIMILARITIES,
  BlockDesign = K32_ZANT_SLOT_BLOCK_DESIGN,
  Arithmetic = K32_ZANT_SLOT_ARITHMETIC,
  MatrixReasoning = K32_ZANT_SLOT_MATRIX_REASONING,
  Information = K32_ZANT_SLOT_INFORMATION,
  PictureArrangement = K32_ZANT_SLOT_PICTURE_ARRANGEMENT,
  Comprehension = K32_ZANT_SLOT_COMPREHENSION,
  SymbolSearch = K32_ZANT_SLOT_SYMBOL_SEARCH,
  LetterNumberSequencing = K32_ZANT_SLOT_LETTER_NUMBER_SEQUENCING,
  ObjectAssembly = K32_ZANT_SLOT_OBJECT_ASSEMBLY,
  DigitSpan = K32_ZANT_SLOT_DIGIT_SPAN_TOTAL,  // the digit-span total
};

}  // namespace zant
