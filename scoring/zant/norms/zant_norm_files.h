#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "zant/zant_slots.h"

// The 33 ZANT-III norm files, their kinds and the texts that locate their
// tables: shared by the loader, its readers and the norm-file generator.

enum class ZantNormFileKind {
  kSubtestNorms,         // NORM_*.TXT: raw score to scaled scores of one slot
  kCompositeNorms,       // CONF*.TXT: sum of scaled scores to IQ or index score
  kScatter,              // SCATTER.TXT
  kSems,                 // SEM.TXT
  kMeanDiffTwoColumns,   // DIFF1.TXT, DIFF2.TXT: two sections of two tables each
  kMeanDiffOneColumn,    // DIFF3.TXT
  kDigitSymbol,          // A11.TXT
  kCompositeDiffSigs,    // B1.TXT
  kCompositeDiffFreqs,   // B2.TXT
  kSubtestPairs,         // B4.TXT
  kLongestSpans,         // B6.TXT
  kSpanDiffs,            // B7.TXT
};

struct ZantNormFile {
  std::string_view name;
  ZantNormFileKind kind;
  // The slot of a subtest norm file, the composite of a composite norm file,
  // the first mean table of a mean-difference file; 0 for the others.
  int32_t target;
};

inline constexpr int32_t kZantNormFileCount = 33;

// In the order the loader reads them.
inline constexpr std::array<ZantNormFile, kZantNormFileCount> kZantNormFiles = {{
    {"NORM_ARI.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotAR},
    {"NORM_BLD.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotBD},
    {"NORM_COM.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotCO},
    {"NORM_DAS.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotDSY},
    {"NORM_DS.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotDSP},
    {"NORM_INF.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotINF},
    {"NORM_LNS.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotLN},
    {"NORM_MR.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotMR},
    {"NORM_OA.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotOA},
    {"NORM_PA.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotPA},
    {"NORM_PIC.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotPC},
    {"NORM_SIM.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotSI},
    {"NORM_SYS.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotSS},
    {"NORM_VOC.TXT", ZantNormFileKind::kSubtestNorms, kZantSlotVO},
    {"CONFVIQ.TXT", ZantNormFileKind::kCompositeNorms, kZantVIQ},
    {"CONFPIQ.TXT", ZantNormFileKind::kCompositeNorms, kZantPIQ},
    {"CONFFSI1.TXT", ZantNormFileKind::kCompositeNorms, kZantFSIQ},
    {"CONFFSI2.TXT", ZantNormFileKind::kCompositeNorms, kZantFSIQ},
    {"CONFVCI.TXT", ZantNormFileKind::kCompositeNorms, kZantVCI},
    {"CONFPOI.TXT", ZantNormFileKind::kCompositeNorms, kZantPOI},
    {"CONFWMI.TXT", ZantNormFileKind::kCompositeNorms, kZantWMI},
    {"CONFPSI.TXT", ZantNormFileKind::kCompositeNorms, kZantPSI},
    {"SCATTER.TXT", ZantNormFileKind::kScatter, 0},
    {"SEM.TXT", ZantNormFileKind::kSems, 0},
    {"DIFF1.TXT", ZantNormFileKind::kMeanDiffTwoColumns, 0},
    {"DIFF2.TXT", ZantNormFileKind::kMeanDiffTwoColumns, 4},
    {"DIFF3.TXT", ZantNormFileKind::kMeanDiffOneColumn, 8},
    {"A11.TXT", ZantNormFileKind::kDigitSymbol, 0},
    {"B1.TXT", ZantNormFileKind::kCompositeDiffSigs, 0},
    {"B2.TXT", ZantNormFileKind::kCompositeDiffFreqs, 0},
    {"B4.TXT", ZantNormFileKind::kSubtestPairs, 0},
    {"B6.TXT", ZantNormFileKind::kLongestSpans, 0},
    {"B7.TXT", ZantNormFileKind::kSpanDiffs, 0},
}};

// The order of the subtest rows of SEM.TXT, the mean-difference files and
// B4.TXT (and of B4.TXT's columns): VO SI AR DS IN CO LN PC CD BD MR PA SS OA.
inline constexpr std::array<int32_t, kZantSubtestCount> kZantNormFileSubtestOrder = {
    kZantSlotVO, kZantSlotSI, kZantSlotAR, kZantSlotDSP, kZantSlotINF, kZantSlotCO, kZantSlotLN,
    kZantSlotPC, kZantSlotDSY, kZantSlotBD, kZantSlotMR, kZantSlotPA, kZantSlotSS, kZantSlotOA};

// The composite rows of SEM.TXT follow the subtest rows, in composite order.
inline constexpr int32_t kZantSemRowCount = kZantSubtestCount + kZantCompositeCount;

// Header texts, searched for as plain substrings.
inline constexpr std::string_view kZantCompositeNormsHeader = "SUM OF SCALED SCORES";
inline constexpr std::string_view kZantSemHeader = "SUBTEST/SCALE";
inline constexpr std::string_view kZantScatterHeader = "OBS";
inline constexpr std::string_view kZantMeanDiffHeader = "SUBTEST\t.15\t.05";
// One section each, by ZantDigitSymbolProcedure; the second keeps its historical spelling.
inline constexpr std::array<std::string_view, 3> kZantDigitSymbolHeaders = {
    "Incidental Learning-Pairing", "Insidental Learning-Free Recall", "Digit Symbol Copy"};
inline constexpr std::string_view kZantCompositeDiffSigsHeader = "AGE IN YEARS";
inline constexpr std::string_view kZantCompositeDiffFreqsHeader = "AMOUNT OF DISCREPANCY";
inline constexpr std::string_view kZantSubtestPairsHeader = "VOCABU-LARY";
inline constexpr std::string_view kZantLongestSpansHeader = "FORWARD\tBACKWARD";
inline constexpr std::string_view kZantSpanDiffsHeader = "LONGEST FORWARD SPAN MINUS LONGEST BACKWARD SPAN";

// Row orders and row layouts of the fixed-count files.
inline constexpr int32_t kZantMeanDiffSectionRows = kZantSubtestCount;
inline constexpr int32_t kZantMeanDiffBlockWords = 7;
// Block B of a two-column mean-difference row begins after this TAB.
inline constexpr int32_t kZantMeanDiffBlockBTab = 9;
// The entries a block's words go to, in word order: .15, .05, then the cut points.
inline constexpr std::array<int32_t, kZantMeanDiffBlockWords> kZantMeanDiffWordEntries = {1, 0, 2, 3, 4, 5, 6};
inline constexpr int32_t kZantScatterSkippedWords = 2;
inline constexpr int32_t kZantDigitSymbolSkippedWords = 1;
inline constexpr int32_t kZantCompositeDiffSigsSkippedWords = 2;
inline constexpr int32_t kZantCompositeDiffFreqsSkippedWords = 1;
inline constexpr int32_t kZantSubtestPairsSkippedFields = 2;  // TAB-separated fields before the values
inline constexpr int32_t kZantLongestSpansSkippedWords = 1;
inline constexpr int32_t kZantSpanDiffsSkippedWords = 1;
// Longest spans in row order; there is no row for a span of 1.
inline constexpr std::array<int32_t, 9> kZantLongestSpanRows = {9, 8, 7, 6, 5, 4, 3, 2, 0};
// The AgeGroups of the two sections of B6.TXT.
inline constexpr std::array<int32_t, 2> kZantLongestSpanFirstAgeGroup = {0, 7};
inline constexpr std::array<int32_t, 2> kZantLongestSpanAgeGroupCount = {7, 6};
