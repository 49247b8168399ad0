#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "mox/mox_test_record.h"

// The MOX-III vocabularies as data: the one place that knows each score's
// range, name and make-up, so that norm-table sizes, range checks and scoring
// agree. Indexes are those of the exported interface.

// Detail scores (MoxDetailScore 0-52): what the examiner enters; each runs from 0 to its maximum.
struct MoxDetailScoreInfo {
  std::string_view name;
  int32_t maxScore;
};

inline constexpr std::array<MoxDetailScoreInfo, kMoxDetailCount> kMoxDetailScores = {{
    {"Total Score", 14},                         // 0 Information and Orientation
    {"Story A - Recall Unit", 25},               // 1 Logical Memory I
    {"Story A - Thematic Unit", 7},              // 2
    {"Story B - 1st Recall Unit", 25},           // 3
    {"Story B - 1st Recall Thematic Unit", 8},   // 4
    {"Story B - 2nd Recall Unit", 25},           // 5
    {"Story B - 2nd Recall Thematic Unit", 8},   // 6
    {"Recognition Total Score", 48},             // 7 Faces I
    {"List A Recall", 8},                        // 8 Verbal Paired Associates I
    {"List B Recall", 8},                        // 9
    {"List C Recall", 8},                        // 10
    {"List D Recall", 8},                        // 11
    {"Recall Total Score", 64},                  // 12 Family Pictures I
    {"Trial 1 Recall", 12},                      // 13 Word Lists I
    {"Trial 2 Recall", 12},                      // 14
    {"Trial 3 Recall", 12},                      // 15
    {"Trial 4 Recall", 12},                      // 16
    {"Trial B Recall", 12},                      // 17
    {"Short Delay Recall", 12},                  // 18
    {"Total Score", 21},                         // 19 Letter-Number Sequencing
    {"Forward Total Score", 16},                 // 20 Spatial Span
    {"Backward Total Score", 16},                // 21
    {"Total Score", 40},                         // 22 Mental Control
    {"Forward Total Score", 16},                 // 23 Digit Span
    {"Backward Total Score", 14},                // 24
    {"Story A - Recall Unit", 25},               // 25 Logical Memory II
    {"Story A - Thematic Unit", 7},              // 26
    {"Story B - Recall Unit", 25},               // 27
    {"Story B - Thematic Unit", 8},              // 28
    {"Recognition Score", 30},                   // 29
    {"Recognition Score", 48},                   // 30 Faces II
    {"Recall Total Score", 8},                   // 31 Verbal Paired Associates II
    {"Recognition Total Score", 24},             // 32
    {"Recall Total Score", 64},                  // 33 Family Pictures II
    {"Recall Total Score", 12},                  // 34 Word Lists II
    {"Recognition Score", 24},                   // 35
    {"Recognition Score", 48},                   // 36 Visual Reproduction II
    {"Discrimination Total Score", 7},           // 37
    {"Design A", 10},                            // 38 Visual Reproduction I, recall
    {"Design B", 10},                            // 39
    {"Design C", 18},                            // 40
    {"Design D", 34},                            // 41
    {"Design E", 32},                            // 42
    {"Design A", 10},                            // 43 Visual Reproduction II, recall
    {"Design B", 10},                            // 44
    {"Design C", 18},                            // 45
    {"Design D", 34},                            // 46
    {"Design E", 32},                            // 47
    {"Design A", 10},                            // 48 Visual Reproduction, copy
    {"Design B", 10},                            // 49
    {"Design C", 18},                            // 50
    {"Design D", 34},                            // 51
    {"Design E", 32},                            // 52
}};

// A derived raw score: its name and the range of its values, both ends included.
struct MoxRawScoreInfo {
  std::string_view name;
  int32_t minRaw;
  int32_t maxRaw;
};

// Primary subtests (MoxPrimarySubtest 0-10).
inline constexpr int32_t kMoxPrimaryCount = 11;
// Letter-Number Sequencing is scored on the ZANT-III table; it has no MOX-III norm file.
inline constexpr int32_t kMoxPrimaryLetterNumber = 4;
inline constexpr std::array<MoxRawScoreInfo, kMoxPrimaryCount> kMoxPrimarySubtests = {{
    {"Logical Memory I - Recall", 0, 75},
    {"Faces I - Recognition", 0, 48},
    {"Verbal Paired Assoc I - Recall", 0, 32},
    {"Family Pictures I - Recall", 0, 64},
    {"Letter-Number Sequencing", 0, 21},
    {"Spatial Span", 0, 32},
    {"Logical Memory II - Recall", 0, 50},
    {"Faces II - Recognition", 0, 48},
    {"Verbal Paired Assoc II - Recall", 0, 8},
    {"Family Pictures II - Recall", 0, 64},
    {"Auditory Recognition Delayed", 0, 54},
}};

// Auditory process scores (MoxAuditoryScore 0-5).
inline constexpr int32_t kMoxAuditoryCount = 6;
inline constexpr std::array<MoxRawScoreInfo, kMoxAuditoryCount> kMoxAuditoryScores = {{
    {"1st Recall Total Score", 0, 50},   // Logical Memory I first recall
    {"Learning Slope", -25, 25},         // Logical Memory learning slope
    {"1st Recall Total Score", 0, 8},    // Verbal Paired Associates I first recall
    {"Learning Slope", -8, 8},           // Verbal Paired Associates learning slope
    {"Percent Retention", 0, 100},       // Logical Memory
    {"Percent Retention", 0, 100},       // Verbal Paired Associates
}};

// Supplemental scores (MoxSupplementalScore 0-22).
inline constexpr int32_t kMoxSupplementalCount = 23;
// Information and Orientation and Visual Reproduction discrimination have
// percentages in place of scaled scores.
inline constexpr int32_t kMoxSupplementalInformation = 0;
inline constexpr int32_t kMoxSupplementalDiscrimination = 21;
inline constexpr bool IsMoxPercentageScore(int32_t score) {
  return score == kMoxSupplementalInformation || score == kMoxSupplementalDiscrimination;
}
// The digit-span total is scored on the ZANT-III table; it has no MOX-III norm file.
inline constexpr int32_t kMoxSupplementalDigitSpan = 11;
inline constexpr std::array<MoxRawScoreInfo, kMoxSupplementalCount> kMoxSupplementalScores = {{
    {"Total Score", 0, 14},                   // 0 Information and Orientation
    {"Thematic Total Score", 0, 23},          // 1 Logical Memory I thematic
    {"1st Recall Total Score", 0, 12},        // 2 Word Lists I first trial
    {"Recall Total Score", 0, 48},            // 3 Word Lists I total
    {"Learning Slope", -12, 12},              // 4 Word Lists I learning slope
    {"Contrast 1", -12, 12},                  // 5 Word Lists I contrast 1
    {"Contrast 2", -12, 12},                  // 6 Word Lists I contrast 2
    {"Recall Total Score", 0, 104},           // 7 Visual Reproduction I recall
    {"Forward Total Score", 0, 16},           // 8 Spatial Span forward
    {"Backward Total Score", 0, 16},          // 9 Spatial Span backward
    {"Total Score", 0, 40},                   // 10 Mental Control
    {"Total Score", 0, 30},                   // 11 Digit Span
    {"Thematic Total Score", 0, 15},          // 12 Logical Memory II thematic
    {"Percent Retention", 0, 100},            // 13 Faces
    {"Percent Retention", 0, 100},            // 14 Family Pictures
    {"Recall Total Score", 0, 12},            // 15 Word Lists II recall
    {"Recognition Total Score", 0, 24},       // 16 Word Lists II recognition
    {"Percent Retention", 0, 100},            // 17 Word Lists
    {"Recall Total Score", 0, 104},           // 18 Visual Reproduction II recall
    {"Recognition Total Score", 0, 48},       // 19 Visual Reproduction II recognition
    {"Copy Total", 0, 104},                   // 20 Visual Reproduction copy
    {"Discrimination Total Score", 0, 7},     // 21 Visual Reproduction II discrimination
    {"Percent Retention", 0, 100},            // 22 Visual Reproduction
}};

// Primary indexes (MoxIndex 0-7): sums of primary scaled scores.
struct MoxIndexInfo {
  std::string_view name;
  uint32_t members;  // bit s set: the scaled score of primary subtest s is in the sum
  int32_t maxSum;    // sums run from 1 to this
};

inline constexpr int32_t kMoxIndexCount = 8;
inline constexpr std::array<MoxIndexInfo, kMoxIndexCount> kMoxIndexes = {{
    {"Auditory Immediate", (1u << 0) | (1u << 2), 38},
    {"Visual Immediate", (1u << 1) | (1u << 3), 38},
    {"Immediate Memory", (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3), 76},
    {"Auditory Delayed", (1u << 6) | (1u << 8), 38},
    {"Visual Delayed", (1u << 7) | (1u << 9), 38},
    {"Auditory Recognition Delayed", (1u << 10), 19},
    {"General Memory", (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9) | (1u << 10), 95},
    {"Working Memory", (1u << 4) | (1u << 5), 38},
}};
inline constexpr int32_t kMoxIndexMinSum = 1;

// Auditory process composites (MoxAuditoryComposite 0-3) and the range of their values.
struct MoxCompositeInfo {
  std::string_view name;
  int32_t minValue;
  int32_t maxValue;
};

inline constexpr int32_t kMoxAuditoryCompositeCount = 4;
inline constexpr int32_t kMoxRetrievalComposite = 3;
inline constexpr std::array<MoxCompositeInfo, kMoxAuditoryCompositeCount> kMoxAuditoryComposites = {{
    {"Single Trial Learning", 0, 38},  // a0 + a2
    {"Learning Slope", 0, 38},         // a1 + a3
    {"Retention", 0, 38},              // a4 + a5
    {"Retrieval", -19, 19},            // s10 - (s6 + s8) / 2, halves away from zero
}};

// The compared index pairs (MoxIndexPair 0-7).
struct MoxIndexPairInfo {
  int32_t first;
  int32_t second;
};

inline constexpr int32_t kMoxIndexPairCount = 8;
inline constexpr std::array<MoxIndexPairInfo, kMoxIndexPairCount> kMoxIndexPairs = {{
    {0, 1}, {0, 3}, {1, 4}, {3, 5}, {3, 4}, {2, 6}, {2, 7}, {6, 7},
}};

// One list of primary subtests and supplemental scores for pairwise tests (MoxCombinedSubtest 0-23).
struct MoxCombinedSubtestInfo {
  bool primary;   // a primary subtest, else a supplemental score
  int32_t score;  // its MoxPrimarySubtest or MoxSupplementalScore
};

inline constexpr int32_t kMoxCombinedSubtestCount = 24;
inline constexpr std::array<MoxCombinedSubtestInfo, kMoxCombinedSubtestCount> kMoxCombinedSubtests = {{
    {true, 0},   {false, 1},  {true, 1},   {true, 2},   {true, 3},   {false, 3},  {false, 7},  {true, 4},
    {true, 5},   {false, 8},  {false, 9},  {false, 10}, {false, 11}, {true, 6},   {false, 12}, {true, 7},
    {true, 8},   {true, 10},  {true, 9},   {false, 15}, {false, 16}, {false, 18}, {false, 19}, {false, 20},
}};

// The ZANT-III composite used as ability score (MoxAbility 0-2); its number is
// also the ZANT-III composite's (VIQ 0, PIQ 1, FSIQ 2).
inline constexpr int32_t kMoxAbilityCount = 3;
inline constexpr std::array<std::string_view, kMoxAbilityCount> kMoxAbilityNames = {"VIQ", "PIQ", "FSIQ"};

// Ranges by index; MISSING for an index out of range.
int32_t GetMoxPrimaryMaxRawScore(int32_t subtest);
int32_t GetMoxAuditoryMinRawScore(int32_t score);
int32_t GetMoxAuditoryMaxRawScore(int32_t score);
int32_t GetMoxSupplementalMinRawScore(int32_t score);
int32_t GetMoxSupplementalMaxRawScore(int32_t score);
int32_t GetMoxIndexMaxSum(int32_t index);
int32_t GetMoxAuditoryCompositeMinSum(int32_t composite);
int32_t GetMoxAuditoryCompositeMaxSum(int32_t composite);
