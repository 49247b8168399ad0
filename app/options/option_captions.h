#pragma once

#include <array>

// The captions of the table-and-graph switches, by their place in the lists
// gOptions.zantTableOptions and gOptions.moxTableOptions. MOX-III switches 11
// and 12 stand for no table: their boxes are hidden and disabled.
inline constexpr std::array<const char*, 11> kZantTableCaptions = {
    "IQ Scores Table",
    "Index Scores Table",
    "Graph of IQ and Index Scores",
    "Subtest Scores Table",
    "Graph of Subtest Scores by Scale",
    "Graph of Subtest Scores by Index",
    "IQ and Index Difference Table",
    "Subtests and Means Table",
    "Digit Span Discrepancies Table",
    "Digit Symbol Optional Procedures Table",
    "Raw Scores Table",
};

inline constexpr std::array<const char*, 14> kMoxTableCaptions = {
    "Summary of Primary Index Scores Table",
    "Graph of Primary Index Scores",
    "Summary of Primary Subtest Scores Table",
    "Graph of Primary Subtest Scores",
    "Auditory Process Subtest Scores Table",
    "Auditory Process Composite Scores Table",
    "Graph of Auditory Composite Scores",
    "Supplemental Subtest Scores Table",
    "Primary Index Differences Table",
    "Ability-Memory Differences - Predicted Method",
    "Ability-Memory Differences - Simple Method",
    "Differences Between Primary Index Subtest Table",
    "Primay Index and Supplemental Subtest Differences",
    "Raw Scores Table",
};

inline constexpr int kFirstUnusedMoxTable = 11;
inline constexpr int kLastUnusedMoxTable = 12;
