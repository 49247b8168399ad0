#pragma once

// Checking the records that a sum-to-score file was read into, case by case.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "norms/norm_rows.h"

// The record expected at one sum.
struct SumNormRecordCase {
  int32_t sum;
  int32_t score;
  const char* percentile;
  const char* interval90;
  const char* interval95;
};

inline void ExpectSumNormRecords(const std::vector<SumNormRecord>& table, std::initializer_list<SumNormRecordCase> cases) {
  for (const SumNormRecordCase& c : cases) {
    EXPECT_EQ(table[c.sum].score, c.score) << c.sum;
    EXPECT_EQ(table[c.sum].percentile, c.percentile) << c.sum;
    EXPECT_EQ(table[c.sum].interval90, c.interval90) << c.sum;
    EXPECT_EQ(table[c.sum].interval95, c.interval95) << c.sum;
  }
}
