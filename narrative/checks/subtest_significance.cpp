/*
 * Labels a subtest's difference from its index mean "S" or "NS" against a table of critical
 * values. The table holds one row per slot, with one threshold at .15 and one at .05, and the
 * lookup scans it linearly by slot.
 */
#include "subtest_significance.h"

#include "zant_numbers.h"

namespace {

// Floats, so the difference and the threshold are compared in single precision.
struct CriticalValue {
  int slot;
  float atFifteen;
  float atFive;
};

// Critical values of a subtest's difference from its index mean, in single
// precision as the comparison is made.
constexpr CriticalValue kCriticalValues[] = {
    {.slot = zant::PictureCompletion, .atFifteen = 1.89f, .atFive = 2.32f},
    {.slot = zant::Vocabulary, .atFifteen = 1.38f, .atFive = 1.70f},
    {.slot = zant::DigitSymbolCoding, .atFifteen = 1.64f, .atFive = 2.09f},
    {.slot = zant::Similarities, .atFifteen = 1.64f, .atFive = 2.02f},
    {.slot = zant::BlockDesign, .atFifteen = 1.80f, .atFive = 2.22f},
    {.slot = zant::Arithmetic, .atFifteen = 1.71f, .atFive = 2.10f},
    {.slot = zant::MatrixReasoning, .atFifteen = 1.67f, .atFive = 2.05f},
    {.slot = zant::Information, .atFifteen = 1.47f, .atFive = 1.81f},
    {.slot = zant::PictureArrangement, .atFifteen = 2.57f, .atFive = 3.11f},
    {.slot = zant::Comprehension, .atFifteen = 2.05f, .atFive = 2.47f},
    {.slot = zant::SymbolSearch, .atFifteen = 1.64f, .atFive = 2.09f},
    {.slot = zant::LetterNumberSequencing, .atFifteen = 1.91f, .atFive = 2.36f},
    {.slot = zant::DigitSpan, .atFifteen = 1.62f, .atFive = 2.00f},
};

}  // namespace

QString SubtestDiffSignificance(int slot, float difference, bool atFifteen) {
  for (const CriticalValue& row : kCriticalValues) {
    if (row.slot != slot) continue;
    // The comparison is >=, so reaching the value counts. Vocabulary at .05 gives "S" for 1.70 and
    // "NS" for 1.69, and a negative difference is always "NS".
    return difference >= (atFifteen ? row.atFifteen : row.atFive) ? QStringLiteral("S") : QStringLiteral("NS");
  }
  // A slot without a row, such as Object Assembly, is never significant.
  return QStringLiteral("NS");
}
