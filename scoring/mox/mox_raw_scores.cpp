#include "mox/mox_raw_scores.h"

#include "core/index_checks.h"
#include "mox/mox_raw_score_formulas.h"
#include "mox/mox_record.h"

namespace {

template <std::size_t N>
using Formulas = std::array<MoxRawScoreFormula, N>;

// A formula's sums with every primary and supplemental raw score replaced by
// the details it sums, so that a derived score reads the record and nothing else.
// Scores named inside a formula are plain sums, never retentions.
// The formula of a primary or supplemental score that a formula names. A
// reference, not a pointer: GCC cannot compare a table entry's address with
// null in a constant expression once the undefined-behaviour checks are on.
constexpr const MoxRawScoreFormula& NamedFormula(const MoxTerm& term) {
  if (term.source == MoxScoreSource::kPrimary && IsMoxPrimarySubtestValid(term.index)) {
    return kMoxPrimaryFormulas[term.index];
  }
  if (term.source == MoxScoreSource::kSupplemental && IsMoxSupplementalSlotValid(term.index)) {
    return kMoxSupplementalFormulas[term.index];
  }
  throw "a formula names no such score";
}

constexpr void AppendFlat(MoxTermSum& flat, const MoxTerm& term, int32_t sign) {
  if (term.source == MoxScoreSource::kDetail) {
    if (!IsMoxDetailSlotValid(term.index)) throw "a formula names no such detail";
    flat.terms[flat.count++] = {MoxScoreSource::kDetail, term.index, sign * term.sign};
    return;
  }
  const MoxRawScoreFormula& named = NamedFormula(term);
  if (named.retention) throw "a formula names no plain sum";
  for (int32_t i = 0; i < named.value.count; ++i) AppendFlat(flat, named.value.terms[i], sign * term.sign);
}

constexpr MoxTermSum Flattened(const MoxTermSum& sum) {
  MoxTermSum flat;
  for (int32_t i = 0; i < sum.count; ++i) AppendFlat(flat, sum.terms[i], 1);
  return flat;
}

template <std::size_t N>
constexpr Formulas<N> Flattened(const Formulas<N>& formulas) {
  Formulas<N> flat{};
  for (std::size_t i = 0; i < N; ++i) {
    flat[i] = {Flattened(formulas[i].value), formulas[i].retention, Flattened(formulas[i].base)};
  }
  return flat;
}

constexpr Formulas<kMoxPrimaryCount> kPrimary = Flattened(kMoxPrimaryFormulas);
constexpr Formulas<kMoxAuditoryCount> kAuditory = Flattened(kMoxAuditoryFormulas);
constexpr Formulas<kMoxSupplementalCount> kSupplemental = Flattened(kMoxSupplementalFormulas);

// Stored scores lie within their small ranges, so a sum of five cannot overflow.
int32_t SumOf(const MoxTermSum& sum, const MoxTestRecord& record) {
  int32_t total = 0;
  for (int32_t i = 0; i < sum.count; ++i) {
    const int32_t value = record.detailScores[sum.terms[i].index];
    if (IsMissing(value)) return MISSING;
    total += sum.terms[i].sign * value;
  }
  return total;
}

int32_t Evaluate(const MoxRawScoreFormula& formula) {
  const MoxTestRecord& record = MoxRecord();
  const int32_t value = SumOf(formula.value, record);
  return formula.retention ? PercentRetention(value, SumOf(formula.base, record)) : value;
}

}  // namespace

int32_t PercentRetention(int32_t kept, int32_t base) {
  if (IsMissing(kept) || IsMissing(base)) return MISSING;
  if (base == 0) return 0;
  const double percent = 0.5 + 100.0 * kept / base;
  return percent > 100.0 ? 100 : static_cast<int32_t>(percent);
}

int32_t GetMoxPrimaryRawScoreValue(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? Evaluate(kPrimary[subtest]) : MISSING;
}

int32_t GetMoxAuditoryRawScoreValue(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? Evaluate(kAuditory[score]) : MISSING;
}

int32_t GetMoxSupplementalRawScoreValue(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? Evaluate(kSupplemental[score]) : MISSING;
}
