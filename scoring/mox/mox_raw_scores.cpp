#include "mox/mox_raw_scores.h"

#include "core/index_checks.h"
#include "mox/mox_raw_score_formulas.h"
#include "mox/mox_record.h"

namespace {

int32_t ValueOf(const MoxTerm& term) {
  switch (term.source) {
    case MoxScoreSource::kDetail: return GetMoxDetailScoreValue(term.index);
    case MoxScoreSource::kPrimary: return GetMoxPrimaryRawScoreValue(term.index);
    case MoxScoreSource::kSupplemental: return GetMoxSupplementalRawScoreValue(term.index);
  }
  return MISSING;
}

// Stored scores lie within their small ranges, so a sum of five cannot overflow.
int32_t SumOf(const MoxTermSum& sum) {
  int32_t total = 0;
  for (int32_t i = 0; i < sum.count; ++i) {
    const int32_t value = ValueOf(sum.terms[i]);
    if (IsMissing(value)) return MISSING;
    total += sum.terms[i].sign * value;
  }
  return total;
}

int32_t Evaluate(const MoxRawScoreFormula& formula) {
  const int32_t value = SumOf(formula.value);
  return formula.retention ? PercentRetention(value, SumOf(formula.base)) : value;
}

}  // namespace

int32_t PercentRetention(int32_t kept, int32_t base) {
  if (IsMissing(kept) || IsMissing(base)) return MISSING;
  if (base == 0) return 0;
  const double percent = 0.5 + 100.0 * kept / base;
  return percent > 100.0 ? 100 : static_cast<int32_t>(percent);
}

int32_t GetMoxPrimaryRawScoreValue(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? Evaluate(kMoxPrimaryFormulas[subtest]) : MISSING;
}

int32_t GetMoxAuditoryRawScoreValue(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? Evaluate(kMoxAuditoryFormulas[score]) : MISSING;
}

int32_t GetMoxSupplementalRawScoreValue(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? Evaluate(kMoxSupplementalFormulas[score]) : MISSING;
}
