#pragma once

// The numbers by which the scoring library names the ZANT-III composites and
// subtest slots.
namespace zant {

enum Composite : int { VIQ = 0, PIQ = 1, FSIQ = 2, VCI = 3, POI = 4, WMI = 5, PSI = 6 };

enum Slot : int {
  PictureCompletion = 0,
  Vocabulary = 1,
  DigitSymbolCoding = 2,
  Similarities = 6,
  BlockDesign = 7,
  Arithmetic = 8,
  MatrixReasoning = 9,
  Information = 12,
  PictureArrangement = 13,
  Comprehension = 14,
  SymbolSearch = 15,
  LetterNumberSequencing = 16,
  ObjectAssembly = 17,
  DigitSpan = 20,  // the digit-span total
};

}  // namespace zant
