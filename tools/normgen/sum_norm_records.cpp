/*
 * Turns each possible sum of a composite's scaled scores into its composite score. From that score
 * it derives the percentile word printed in the file, the library's kept form of that word, and
 * the 90 % and 95 % intervals, all using the one SEM passed in.
 */
#include "sum_norm_records.h"

#include "norm_file_writer.h"
#include "norm_model.h"

void FillSumNormRecords(int32_t members, int32_t maxSum, double sem,
                        const std::function<std::string(std::string_view)>& keptPercentile,
                        std::vector<SumNormRecord>& records, std::vector<std::string>& percentileWords) {
  // Both vectors get maxSum + 1 entries so they can be indexed by the sum itself. Sums below
  // `members` keep a default record and an empty word.
  records.assign(static_cast<std::size_t>(maxSum) + 1, SumNormRecord());
  percentileWords.assign(static_cast<std::size_t>(maxSum) + 1, std::string());
  for (int32_t sum = members; sum <= maxSum; ++sum) {
    const int32_t score = norm_model::CompositeScore(sum, members);
    const std::string word = PercentileWord(score);
    percentileWords[sum] = word;
    records[sum].score = score;
    records[sum].percentile = keptPercentile(word);
    records[sum].interval90 = IntervalWord(score, sem, norm_model::kZ90);
    records[sum].interval95 = IntervalWord(score, sem, norm_model::kZ95);
  }
}
