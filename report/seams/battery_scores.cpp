/*
 * Decides whether a battery has scores by probing library getters over ranges of numbers, stopping
 * at the first one that returns text. The ZANT check widens from raw scores to scaled scores per
 * subtest slot and then to composites; the MOX check widens from detail scores to primary indexes.
 */
#include "battery_scores.h"

#include "mox_numbers.h"
#include "score_source.h"
#include "zant_battery.h"

namespace {

// The library's ZANT-III raw-score slots and MOX-III detail scores.
constexpr int kZantRawCount = K32_ZANT_SLOT_DIGIT_SPAN_TOTAL + 1;
constexpr int kMoxDetailCount = 53;

// Numbers run from 0 to count-1, so a count of 0 gives false.
bool AnyText(const ScoreSource& scores, const char* getter, int count) {
  for (int number = 0; number < count; ++number) {
    if (!scores.text(getter, {number}).isEmpty()) return true;
  }
  return false;
}

}  // namespace

bool AnyZantScoreEntered(const ScoreSource& scores) { return AnyText(scores, "GetZantRawScore", kZantRawCount); }

bool AnyMoxScoreEntered(const ScoreSource& scores) { return AnyText(scores, "GetMoxDetailScore", kMoxDetailCount); }

bool ZantScoresRecorded(const ScoreSource& scores) {
  if (AnyZantScoreEntered(scores)) return true;
  for (const zant::Subtest& subtest : zant::kSubtests) {
    if (!scores.text("GetZantScaledScore", {subtest.slot}).isEmpty()) return true;
  }
  // The composites are numbered 0 through zant::PSI.
  return AnyText(scores, "GetZantCompositeIQIndex", zant::PSI + 1);
}

bool MoxScoresRecorded(const ScoreSource& scores) {
  return AnyMoxScoreEntered(scores) || AnyText(scores, "GetMoxPrimaryIndex", mox::kIndexCount);
}
