#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

// The layout of the base-rate database ZantMoxNewTables.mdb, which the build
// writes and the MOX-III interpretation reads: two tables of directional base
// rates of index differences, one row per absolute difference 0 to 40.

inline constexpr char kBaseRateDatabaseName[] = "ZantMoxNewTables.mdb";
inline constexpr char kBaseRateKeyField[] = "DiffKey";
inline constexpr char kBaseRateKeyIndex[] = "PrimaryKey";
inline constexpr int kLargestBaseRateDifference = 40;
// A base rate is a percentage of the sample: 0 to 100.
inline constexpr int kLargestBaseRate = 100;

// A table and the direction it holds: its columns are named first index,
// relation, second index ("AI_GT_VI").
struct BaseRateTable {
  const char* name;
  const char* relation;
};
inline constexpr BaseRateTable kFirstIndexHigher{.name = "tblMOX_SUPP_1", .relation = "GT"};
inline constexpr BaseRateTable kFirstIndexLower{.name = "tblMOX_SUPP_2", .relation = "LT"};
inline constexpr BaseRateTable kBaseRateTables[] = {kFirstIndexHigher, kFirstIndexLower};

// The compared index pairs, in column order.
struct BaseRatePair {
  const char* first;
  const char* second;
};
inline constexpr BaseRatePair kBaseRatePairs[] = {
    {.first = "AI", .second = "VI"},
    {.first = "AD", .second = "VD"},
    {.first = "ARD", .second = "VD"},
    {.first = "AD", .second = "ARD"},
};

inline std::string BaseRateColumn(const BaseRatePair& pair, const BaseRateTable& table) {
  return std::string(pair.first) + "_" + table.relation + "_" + pair.second;
}

// The row of a signed difference: "R" and its absolute value, differences
// beyond the largest reading the largest row (-52 gives "R40").
inline std::string BaseRateKey(int difference) {
  const long magnitude = std::labs(static_cast<long>(difference));
  std::string key = "R";
  key += std::to_string(std::min<long>(magnitude, kLargestBaseRateDifference));
  return key;
}
