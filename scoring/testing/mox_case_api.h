#pragma once

// Helpers for tests that work a MOX-III case through the library's C
// interface: a case of a given age, detail scores, and a copy of the
// generated norm folder in which a test replaces the files whose values it
// must know exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kestrin_library.h"
#include "norm_folder_copy.h"

namespace mox_case_api {

// The AgeGroup of the clients StartCase makes by default (40 years).
inline constexpr int32_t kAgeGroup40 = 5;

inline void LoadGeneratedMoxNorms() {
  ASSERT_EQ(K32Call<NormLoadResult>("LoadMoxDataFiles", TORVA_BIN_DIR "/moxdata/"), K32_NORMS_LOADED);
}

// Resets all records; the client, born 10 March, is `years` old at both dates of test (20 June 2000).
inline void StartCase(int32_t years = 40) {
  K32Call("ResetDemografData");
  K32Call("ResetZantData");
  K32Call("ResetMoxData");
  K32Call("SetCaseDateOfBirthYear", std::to_string(2000 - years).c_str());
  K32Call("SetCaseDateOfBirthMonth", "3");
  K32Call("SetCaseDateOfBirthDay", "10");
  for (const char* battery : {"Zant", "Mox"}) {
    K32Call((std::string("Set") + battery + "DateOfTestYear").c_str(), "2000");
    K32Call((std::string("Set") + battery + "DateOfTestMonth").c_str(), "6");
    K32Call((std::string("Set") + battery + "DateOfTestDay").c_str(), "20");
  }
}

inline int32_t SetDetail(int32_t detail, int32_t value) {
  return K32Call<int32_t>("SetMoxDetailScore", detail, std::to_string(value).c_str());
}
inline void ClearDetail(int32_t detail) { K32Call<int32_t>("SetMoxDetailScore", detail, ""); }
inline void SetMoxOption(int32_t option, int32_t value) { K32Call<int32_t>("SetMoxOptionValue", option, value); }

// The details each primary subtest sums, with their maxima.
inline const std::vector<std::pair<int32_t, int32_t>> kPrimaryDetails[11] = {
    {{1, 25}, {3, 25}, {5, 25}}, {{7, 48}}, {{8, 8}, {9, 8}, {10, 8}, {11, 8}}, {{12, 64}}, {{19, 21}},
    {{20, 16}, {21, 16}},        {{25, 25}, {27, 25}}, {{30, 48}}, {{31, 8}}, {{33, 64}}, {{29, 30}, {32, 24}}};

// Sets the details of a primary subtest so that its raw score is `raw`, filling them in order.
inline void SetPrimaryRaw(int32_t subtest, int32_t raw) {
  int32_t left = raw;
  for (const auto& [detail, max] : kPrimaryDetails[subtest]) {
    const int32_t part = std::min(left, max);
    ASSERT_EQ(SetDetail(detail, part), 1);
    left -= part;
  }
  ASSERT_EQ(left, 0) << "subtest " << subtest << " cannot reach " << raw;
}
inline void ClearPrimary(int32_t subtest) {
  for (const auto& [detail, max] : kPrimaryDetails[subtest]) ClearDetail(detail);
}

inline int32_t PrimaryRaw(int32_t subtest) { return Number(K32CallText("GetMoxPrimaryRawScore", subtest)); }
inline int32_t PrimaryScaled(int32_t subtest) { return Number(K32CallText("GetMoxPrimaryScaledScore", subtest)); }
inline int32_t Index(int32_t index) { return Number(K32CallText("GetMoxPrimaryIndex", index)); }

inline std::string Fixed2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%0.2f", value);
  return text;
}

// A copy of the program folder's MOX-III norms in a folder of its own, removed
// again at the end of the test. Tests overwrite single files with the texts below.
class MoxNormFolder {
 public:
  void Write(const std::string& fileName, const std::string& text) const { copy_.Write(fileName, text); }
  // Loads the folder as the library's MOX-III norms.
  NormLoadResult Load() const { return K32Call<NormLoadResult>("LoadMoxDataFiles", copy_.LoaderPath().c_str()); }

 private:
  NormFolderCopy copy_{"moxdata"};
};

// Norm-file texts in the layouts the loader reads.

// A TAB and a field.
inline void AppendField(std::string& text, const std::string& field) {
  text += '\t';
  text += field;
}

// A raw-to-scaled table for raw scores minRaw to maxRaw: the scaled score at
// each of the 13 AgeGroups, then the reference-group score.
inline std::string ScaledScoresText(int32_t minRaw, int32_t maxRaw,
                                    const std::function<int32_t(int32_t raw, int32_t ageGroup)>& scaled,
                                    const std::function<int32_t(int32_t raw)>& reference) {
  std::string text = "Fixture\nRS\t16-17 ... 85-89\tREF\n";
  for (int32_t raw = minRaw; raw <= maxRaw; ++raw) {
    text += std::to_string(raw);
    for (int32_t group = 0; group < 13; ++group) AppendField(text, std::to_string(scaled(raw, group)));
    AppendField(text, std::to_string(reference(raw)));
    text += '\n';
  }
  return text;
}

// An index table for sums 1 to maxSum: score, percentile word, 90 % and 95 % interval words.
inline std::string IndexNormsText(int32_t maxSum, const std::function<int32_t(int32_t sum)>& score) {
  std::string text = "Fixture\nSUM_SS\tINDEX\tPERCENTILE\t90%\t95%\n";
  for (int32_t sum = 1; sum <= maxSum; ++sum) {
    const int32_t s = score(sum);
    text += std::to_string(sum) + "\t" + std::to_string(s) + "\t" + std::to_string(sum) + "\t" +
            std::to_string(s - 5) + "-" + std::to_string(s + 5) + "\t" + std::to_string(s - 7) + "-" +
            std::to_string(s + 7) + "\n";
  }
  return text;
}

// TAB_F1.TXT: the critical value of index pair 0-7 at AgeGroup and level (1 .15, 0 .05).
inline std::string IndexPairSigsText(const std::function<double(int32_t pair, int32_t ageGroup, int32_t level)>& value) {
  std::string text = "Fixture\nAge\tSignificance\tVis Imm\n";
  for (int32_t group = 0; group < 13; ++group) {
    text += "Ages ";
    text += std::to_string(group) + " .15";
    for (int32_t pair = 0; pair < 8; ++pair) AppendField(text, Fixed2(value(pair, group, 1)));
    text += "\n.05";
    for (int32_t pair = 0; pair < 8; ++pair) AppendField(text, Fixed2(value(pair, group, 0)));
    text += "\n";
  }
  return text;
}

// TAB_F3.TXT (11 primary subtests) or TAB_F4.TXT (24 combined entries): the
// cell [row][column] of every pair, .15 above the diagonal, .05 below.
inline std::string PairSigsText(int32_t size, const std::function<double(int32_t row, int32_t column)>& cell) {
  std::string text = "Fixture\nSubtests\n";
  for (int32_t row = 0; row < size; ++row) {
    text += "Row ";
    text += std::to_string(row);
    for (int32_t column = 0; column < size; ++column) {
      if (column != row) AppendField(text, Fixed2(cell(row, column)));
    }
    text += "\n";
  }
  return text;
}

// TAB_B1.TXT to TAB_B3.TXT: the predicted score of index 0-7 at ability scores 0 to 155.
inline std::string PredictedIndexesText(const std::function<int32_t(int32_t index, int32_t abilityScore)>& predicted) {
  std::string text = "Fixture\nScore\tImmediate \tImmediate \tMemory \tDelayed\n";
  for (int32_t score = 0; score <= 155; ++score) {
    text += std::to_string(score);
    for (int32_t index = 0; index < 8; ++index) AppendField(text, std::to_string(predicted(index, score)));
    AppendField(text, std::to_string(score));
    text += '\n';
  }
  return text;
}

// TAB_B4.TXT to TAB_B6.TXT, TAB_C1.TXT to TAB_C3.TXT: the critical value of
// index 0-7 at AgeGroup and level (1 .05, 0 .01).
inline std::string AbilityMemorySigsText(
    const std::function<double(int32_t index, int32_t ageGroup, int32_t level)>& value) {
  std::string text = "Fixture\nIndex\tLevel\tMean\t16-17 ... 85-89\n";
  for (int32_t index = 0; index < 8; ++index) {
    for (int32_t level : {1, 0}) {
      text += "Index ";
      text += std::to_string(index) + (level == 1 ? "\t.05" : "\t.01") + "\t9.99";
      for (int32_t group = 0; group < 13; ++group) AppendField(text, Fixed2(value(index, group, level)));
      text += "\n";
    }
  }
  return text;
}

// TAB_B7.TXT to TAB_B9.TXT, TAB_C4.TXT to TAB_C6.TXT: the discrepancy reached
// by 1, 2, 3, 4, 5, 10, 15, 20 and 25 % of the sample (columns 0 to 8) for each index.
inline std::string AbilityMemoryCutsText(const std::function<int32_t(int32_t index, int32_t column)>& cut) {
  std::string text = "Fixture\nPrimary Indexes\t25%\t20%\t15%\t10%\t5%\t4%\t3%\t2%\t1%\n";
  for (int32_t index = 0; index < 8; ++index) {
    text += "Index ";
    text += std::to_string(index);
    for (int32_t column = 8; column >= 0; --column) AppendField(text, std::to_string(cut(index, column)));
    text += "\n";
  }
  return text;
}

}  // namespace mox_case_api
