#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "mox/mox_vocabularies.h"

// How each derived MOX-III raw score is made from the detail scores, as data:
// a signed sum of named scores, or the percent retention R(x, y) of two such
// sums.

enum class MoxScoreSource : int32_t {
  kDetail,        // MoxDetailScore
  kPrimary,       // the raw score of a MoxPrimarySubtest
  kSupplemental,  // the raw score of a MoxSupplementalScore
};

struct MoxTerm {
  MoxScoreSource source;
  int32_t index;
  int32_t sign;  // +1 added, -1 subtracted
};

inline constexpr int32_t kMoxMaxTerms = 5;

struct MoxTermSum {
  std::array<MoxTerm, kMoxMaxTerms> terms{};
  int32_t count = 0;
};

struct MoxRawScoreFormula {
  MoxTermSum value;        // the raw score; for a retention, the score kept (x)
  bool retention = false;  // the raw score is R(value, base)
  MoxTermSum base;         // y of R(x, y)
};

namespace mox_formula {

constexpr MoxTerm D(int32_t detail) { return {MoxScoreSource::kDetail, detail, 1}; }
constexpr MoxTerm P(int32_t subtest) { return {MoxScoreSource::kPrimary, subtest, 1}; }
constexpr MoxTerm S(int32_t score) { return {MoxScoreSource::kSupplemental, score, 1}; }
constexpr MoxTerm Minus(MoxTerm term) { return {term.source, term.index, -term.sign}; }

constexpr MoxTermSum Terms(std::initializer_list<MoxTerm> terms) {
  MoxTermSum sum;
  for (const MoxTerm& term : terms) sum.terms[sum.count++] = term;
  return sum;
}
// Details first to last, all added.
constexpr MoxTermSum DetailRange(int32_t first, int32_t last) {
  MoxTermSum sum;
  for (int32_t detail = first; detail <= last; ++detail) sum.terms[sum.count++] = D(detail);
  return sum;
}

constexpr MoxRawScoreFormula Sum(std::initializer_list<MoxTerm> terms) { return {Terms(terms), false, {}}; }
constexpr MoxRawScoreFormula Sum(MoxTermSum terms) { return {terms, false, {}}; }
constexpr MoxRawScoreFormula Retention(std::initializer_list<MoxTerm> kept, std::initializer_list<MoxTerm> base) {
  return {Terms(kept), true, Terms(base)};
}

}  // namespace mox_formula

// By MoxPrimarySubtest.
inline constexpr std::array<MoxRawScoreFormula, kMoxPrimaryCount> kMoxPrimaryFormulas = [] {
  using namespace mox_formula;
  return std::array<MoxRawScoreFormula, kMoxPrimaryCount>{{
      Sum({D(1), D(3), D(5)}),         // Logical Memory I - Recall
      Sum({D(7)}),                     // Faces I - Recognition
      Sum({D(8), D(9), D(10), D(11)}), // Verbal Paired Assoc I - Recall
      Sum({D(12)}),                    // Family Pictures I - Recall
      Sum({D(19)}),                    // Letter-Number Sequencing
      Sum({D(20), D(21)}),             // Spatial Span
      Sum({D(25), D(27)}),             // Logical Memory II - Recall
      Sum({D(30)}),                    // Faces II - Recognition
      Sum({D(31)}),                    // Verbal Paired Assoc II - Recall
      Sum({D(33)}),                    // Family Pictures II - Recall
      Sum({D(29), D(32)}),             // Auditory Recognition Delayed
  }};
}();

// By MoxAuditoryScore.
inline constexpr std::array<MoxRawScoreFormula, kMoxAuditoryCount> kMoxAuditoryFormulas = [] {
  using namespace mox_formula;
  return std::array<MoxRawScoreFormula, kMoxAuditoryCount>{{
      Sum({D(1), D(3)}),              // Logical Memory I first recall
      Sum({D(5), Minus(D(3))}),       // Logical Memory learning slope
      Sum({D(8)}),                    // Verbal Paired Associates I first recall
      Sum({D(11), Minus(D(8))}),      // Verbal Paired Associates learning slope
      Retention({P(6)}, {D(1), D(5)}),  // Logical Memory percent retention
      Retention({P(8)}, {D(11)}),       // Verbal Paired Associates percent retention
  }};
}();

// By MoxSupplementalScore.
inline constexpr std::array<MoxRawScoreFormula, kMoxSupplementalCount> kMoxSupplementalFormulas = [] {
  using namespace mox_formula;
  return std::array<MoxRawScoreFormula, kMoxSupplementalCount>{{
      Sum({D(0)}),                       // 0 Information and Orientation
      Sum({D(2), D(4), D(6)}),           // 1 Logical Memory I thematic
      Sum({D(13)}),                      // 2 Word Lists I first trial
      Sum({D(13), D(14), D(15), D(16)}), // 3 Word Lists I total
      Sum({D(16), Minus(D(13))}),        // 4 Word Lists I learning slope
      Sum({D(13), Minus(D(17))}),        // 5 Word Lists I contrast 1
      Sum({D(16), Minus(D(18))}),        // 6 Word Lists I contrast 2
      Sum(DetailRange(38, 42)),          // 7 Visual Reproduction I recall
      Sum({D(20)}),                      // 8 Spatial Span forward
      Sum({D(21)}),                      // 9 Spatial Span backward
      Sum({D(22)}),                      // 10 Mental Control
      Sum({D(23), D(24)}),               // 11 Digit Span
      Sum({D(26), D(28)}),               // 12 Logical Memory II thematic
      Retention({P(7)}, {P(1)}),         // 13 Faces percent retention
      Retention({P(9)}, {P(3)}),         // 14 Family Pictures percent retention
      Sum({D(34)}),                      // 15 Word Lists II recall
      Sum({D(35)}),                      // 16 Word Lists II recognition
      Retention({D(34)}, {D(16)}),       // 17 Word Lists percent retention
      Sum(DetailRange(43, 47)),          // 18 Visual Reproduction II recall
      Sum({D(36)}),                      // 19 Visual Reproduction II recognition
      Sum(DetailRange(48, 52)),          // 20 Visual Reproduction copy
      Sum({D(37)}),                      // 21 Visual Reproduction II discrimination
      Retention({S(18)}, {S(7)}),        // 22 Visual Reproduction percent retention
  }};
}();
