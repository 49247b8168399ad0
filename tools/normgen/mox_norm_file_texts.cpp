/*
 * Makes the text of each MOX-III synthetic norm file and writes the files into a folder.
 * WriteMoxNormFiles builds the norms once and walks kMoxNormSteps, skipping steps that have no
 * file name. For each other step, MoxNormFileText picks a text builder by the step's file kind.
 * Each builder adds lines to a NormFileLines, mostly the shared notice first, then a title, a
 * heading and the rows, whose order and field counts the builders keep in line with their
 * headings.
 */
#include "mox_norm_file_texts.h"

#include <system_error>

#include "norm_file_writer.h"
#include "norm_model.h"

namespace {

// Every file with a header opens with these lines; no header text may appear in them.
const std::string kMoxNotice = SyntheticNormsNotice("MOX-III");

// What each score belongs to, for titles and row labels.
constexpr std::string_view kAuditoryGroups[kMoxAuditoryCount] = {
    "Logical Memory I", "Logical Memory", "Verbal Paired Associates I",
    "Verbal Paired Associates", "Logical Memory", "Verbal Paired Associates"};
// Index by index these match kMoxSupplementalScores, whose names follow the group in titles and
// labels.
constexpr std::string_view kSupplementalGroups[kMoxSupplementalCount] = {
    "Information and Orientation", "Logical Memory I", "Word Lists I", "Word Lists I", "Word Lists I",
    "Word Lists I", "Word Lists I", "Visual Reproduction I", "Spatial Span", "Spatial Span",
    "Mental Control", "Digit Span", "Logical Memory II", "Faces", "Family Pictures",
    "Word Lists II", "Word Lists II", "Word Lists", "Visual Reproduction II", "Visual Reproduction II",
    "Visual Reproduction", "Visual Reproduction II", "Visual Reproduction"};
// Column headings of the primary subtests and the index pairs.
constexpr std::string_view kPrimaryCodes[kMoxPrimaryCount] = {"LM I",  "Faces I",  "VPA I",  "FP I",  "LNS", "SSp",
                                                              "LM II", "Faces II", "VPA II", "FP II", "ARD"};
// PairHeading joins two of these codes for the index-pair headings.
constexpr std::string_view kIndexCodes[kMoxIndexCount] = {"Aud Imm", "Vis Imm",     "Imm Mem", "Aud Del",
                                                          "Vis Del", "Aud Rec Del", "Gen Mem", "Work Mem"};
// The heading of the predicted-index columns, in two lines.
constexpr std::string_view kIndexHeadingTop[kMoxIndexCount] = {
    "Auditory", "Visual", "Immediate", "Auditory", "Visual", "Auditory Recognition", "General", "Working"};
constexpr std::string_view kIndexHeadingBottom[kMoxIndexCount] = {
    "Immediate ", "Immediate ", "Memory ", "Delayed ", "Delayed ", "Delayed ", "Memory ", "Memory "};
// Cut-point columns in the order the files give them.
constexpr std::string_view kCutHeadings[kMoxAbilityMemoryCutCount] = {"25%", "20%", "15%", "10%", "5%",
                                                                      "4%",  "3%",  "2%",  "1%"};

// Turns a string_view into a std::string so that + can join it with other pieces, which two
// string_views cannot do.
std::string Text(std::string_view text) { return std::string(text); }

// A primary subtest title is its name alone; auditory and supplemental titles are "group - score
// name". Any table other than primary and auditory reads the supplemental arrays.
std::string ScoreTitle(const MoxNormStep& step) {
  const int32_t t = step.target;
  switch (step.table) {
    case MoxNormTable::kPrimary: return Text(kMoxPrimarySubtests[t].name);
    case MoxNormTable::kAuditory: return Text(kAuditoryGroups[t]) + " - " + Text(kMoxAuditoryScores[t].name);
    default: return Text(kSupplementalGroups[t]) + " - " + Text(kMoxSupplementalScores[t].name);
  }
}

// Unlike ScoreTitle, supplemental labels join group and score with a single space and no dash.
std::string CombinedLabel(const MoxCombinedSubtestInfo& entry) {
  if (entry.primary) return Text(kMoxPrimarySubtests[entry.score].name);
  return Text(kSupplementalGroups[entry.score]) + " " + Text(kMoxSupplementalScores[entry.score].name);
}

std::vector<std::string> IntegerFields(const int32_t* values, int32_t count) {
  std::vector<std::string> fields;
  for (int32_t i = 0; i < count; ++i) fields.push_back(std::to_string(values[i]));
  return fields;
}

// Gives the raw score, one scaled score per age group, then the reference-group score:
// kAgeGroupCount + 2 fields.
std::vector<std::string> ScaledRowFields(int32_t raw, const ScaledScoreRow& row) {
  std::vector<std::string> fields = With({std::to_string(raw)}, IntegerFields(row.scaled.data(), kAgeGroupCount));
  fields.push_back(std::to_string(row.reference));
  return fields;
}

// Follows the same three-way rule as ScoreTitle, so the rows and the minimum raw score come from
// the same table.
const std::vector<ScaledScoreRow>& ScaledTableOf(const MoxNormStep& step, const MoxNorms& tables) {
  switch (step.table) {
    case MoxNormTable::kPrimary: return tables.primaryNorms[step.target];
    case MoxNormTable::kAuditory: return tables.auditoryNorms[step.target];
    default: return tables.supplementalNorms[step.target];
  }
}

int32_t MinRawOf(const MoxNormStep& step) {
  switch (step.table) {
    case MoxNormTable::kPrimary: return kMoxPrimarySubtests[step.target].minRaw;
    case MoxNormTable::kAuditory: return kMoxAuditoryScores[step.target].minRaw;
    default: return kMoxSupplementalScores[step.target].minRaw;
  }
}

// Header text, age bands, then "REF". It also heads the percentage files, whose extra proportion
// column falls under "REF".
std::vector<std::string> RawScoreHeading() { return With(With({Text(kMoxScaledScoresHeader)}, AgeBandFields()), {"REF"}); }

std::string ScaledScoresText(const MoxNormStep& step, const MoxNorms& tables) {
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add(ScoreTitle(step) + ": scaled scores by raw score and age band; REF: reference group, ages 20 to 34");
  lines.Add(RawScoreHeading());
  const std::vector<ScaledScoreRow>& rows = ScaledTableOf(step, tables);
  const int32_t minRaw = MinRawOf(step);
  // The highest raw score comes first, as printed tables list them; each line names its raw score.
  for (int32_t row = static_cast<int32_t>(rows.size()) - 1; row >= 0; --row) {
    lines.Add(ScaledRowFields(minRaw + row, rows[row]));
  }
  return lines.Text();
}

// Gives kAgeGroupCount + 1 proportions, each with two decimals.
std::vector<std::string> ProportionFields(const std::array<double, kAgeGroupCount + 1>& proportions) {
  return DecimalFields(proportions.data(), kAgeGroupCount + 1, 2);
}

std::string PercentagesText(const MoxNormStep& step, const MoxSyntheticNorms& norms) {
  const auto& proportions = norms.proportions[step.target];
  NormFileLines lines;
  // In the discrimination file a row's raw score is known only from its position.
  if (step.target == kMoxSupplementalDiscrimination) {
    // No header and no title: the first lines are the rows, raw scores 0 up.
    for (const auto& row : proportions) lines.Add(ProportionFields(row));
    return lines.Text();
  }
  lines.Add(kMoxNotice);
  lines.Add(ScoreTitle(step) + ": cumulative proportion of the sample at or below each raw score, by age band");
  lines.Add(RawScoreHeading());
  // Raw scores here count from 0 at the first row, whatever the score's minimum raw score is.
  for (std::size_t raw = 0; raw < proportions.size(); ++raw) {
    lines.Add(With({std::to_string(raw)}, ProportionFields(proportions[raw])));
  }
  return lines.Text();
}

// Records are indexed by the sum itself and printed from the lowest sum up to the index's maxSum,
// inclusive.
std::string IndexNormsText(int32_t index, const MoxSyntheticNorms& norms) {
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add(Text(kMoxIndexes[index].name) + " index: index scores of sums of scaled scores, percentile ranks and intervals");
  lines.Add({Text(kMoxIndexNormsHeader), "INDEX", "PERCENTILE", "90% INTERVAL", "95% INTERVAL"});
  const auto& records = norms.tables.indexNorms[index];
  for (int32_t sum = norms.lowestSums[index]; sum <= kMoxIndexes[index].maxSum; ++sum) {
    // The percentile goes out as the text already held in percentileWords, not as a number.
    lines.Add({std::to_string(sum), std::to_string(records[sum].score), norms.percentileWords[index][sum],
               records[sum].interval90, records[sum].interval95});
  }
  // Nothing may follow the records: every later line would be read as one.
  return lines.Text();
}

std::string ProcessCompositesText(const MoxNorms& tables) {
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Auditory process composites: percentile rank of each value");
  lines.Add({Text(kMoxIndexNormsHeader), "Single Trial", "Learning", "Retention", "Retrieval", "Retrieval"});
  lines.Add({"", "Learning", "Slope", "", "Value", "Percentile"});
  const MoxCompositeInfo& retrievalRange = kMoxAuditoryComposites[kMoxRetrievalComposite];
  const auto& retrieval = tables.compositePercentiles[kMoxRetrievalComposite];
  // The first three columns start at the smallest possible sum; Retrieval has
  // more values than they, and its last ones go on lines of their own.
  int32_t retrievalValue = retrievalRange.minValue;
  // Each of the first three composites is indexed by the value less its own minValue, and the
  // Retrieval value moves up one with each line.
  for (int32_t value = kMoxLowestProcessSum; value <= kMoxAuditoryComposites[0].maxValue; ++value, ++retrievalValue) {
    std::vector<std::string> fields{std::to_string(value)};
    for (int32_t composite = 0; composite < kMoxRetrievalComposite; ++composite) {
      fields.push_back(std::to_string(tables.compositePercentiles[composite][value - kMoxAuditoryComposites[composite].minValue]));
    }
    fields.push_back(std::to_string(retrievalValue));
    fields.push_back(std::to_string(retrieval[retrievalValue - retrievalRange.minValue]));
    lines.Add(fields);
  }
  // If, say, the shared lines cover 20 values and Retrieval has 25, its last five values go here,
  // two fields a line.
  for (; retrievalValue <= retrievalRange.maxValue; ++retrievalValue) {
    lines.Add({std::to_string(retrievalValue), std::to_string(retrieval[retrievalValue - retrievalRange.minValue])});
  }
  return lines.Text();
}

// The heading of an index pair: its second index first, as the tables name them.
std::string PairHeading(const MoxIndexPairInfo& pair, std::string_view joint, char blank) {
  std::string heading = Text(kIndexCodes[pair.second]) + Text(joint) + Text(kIndexCodes[pair.first]);
  // The blank character replaces each space, so with "/" and '-', second "Vis Imm" and first "Aud
  // Imm" give "Vis-Imm/Aud-Imm".
  for (char& c : heading) {
    if (c == ' ') c = blank;
  }
  return heading;
}

// For each age group there are kMoxLevelCount lines in the order of kMoxIndexPairSigsLevelOrder,
// one value per index pair, with two decimals.
std::string IndexPairSigsText(const MoxNorms& tables) {
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Differences between index scores required for significance, by age band");
  std::vector<std::string> heading{"Age band", "Significance"};
  for (const MoxIndexPairInfo& pair : kMoxIndexPairs) heading.push_back(PairHeading(pair, " - ", ' '));
  lines.Add(heading);
  const std::vector<std::string> ageBands = AgeBandFields();
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    for (int32_t line = 0; line < kMoxLevelCount; ++line) {
      const int32_t level = kMoxIndexPairSigsLevelOrder[line];
      // The .15 line names the age band in two words, the .05 line leaves it empty.
      std::vector<std::string> fields{line == 0 ? "Ages " + ageBands[ageGroup] : "", level == 1 ? ".15" : ".05"};
      for (int32_t pair = 0; pair < kMoxIndexPairCount; ++pair) {
        fields.push_back(Fixed(tables.indexPairSigs[pair][ageGroup][level], 2));
      }
      lines.Add(fields);
    }
  }
  return lines.Text();
}

std::string IndexPairFreqsText(const MoxNorms& tables) {
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Cumulative percentage of the sample with an index difference at least this large");
  std::vector<std::string> heading{"Discrepancy"};
  for (const MoxIndexPairInfo& pair : kMoxIndexPairs) heading.push_back(PairHeading(pair, "/", '-'));
  lines.Add(heading);
  // Lines run from the largest difference, kMoxMaxIndexDiff, down to 0, with one-decimal
  // percentages.
  for (int32_t difference = kMoxMaxIndexDiff; difference >= 0; --difference) {
    std::vector<std::string> fields{std::to_string(difference)};
    for (int32_t pair = 0; pair < kMoxIndexPairCount; ++pair) fields.push_back(Fixed(tables.indexPairFreqs[pair][difference], 1));
    lines.Add(fields);
  }
  return lines.Text();
}

// A square table without its diagonal: each row a label and the other columns' values.
template <class SquareTable>
std::string PairSigsText(std::string_view title, const std::vector<std::string>& codes,
                         const std::vector<std::string>& labels, const SquareTable& sigs) {
  // The heading has one code per column, while each row has a label and one value fewer, because
  // its diagonal cell is skipped.
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add(Text(title) + ": .15 above the diagonal, .05 below it");
  lines.Add(With({Text(kMoxSubtestPairsHeader)}, codes));
  for (std::size_t row = 0; row < labels.size(); ++row) {
    std::vector<std::string> fields{labels[row]};
    for (std::size_t column = 0; column < labels.size(); ++column) {
      if (column != row) fields.push_back(Fixed(sigs[row][column], 2));
    }
    lines.Add(fields);
  }
  return lines.Text();
}

// kPrimaryCodes and kMoxPrimarySubtests match by position, so each heading code belongs to the row
// label at the same position.
std::string PrimaryPairSigsText(const MoxNorms& tables) {
  std::vector<std::string> labels;
  for (const MoxRawScoreInfo& subtest : kMoxPrimarySubtests) labels.push_back(Text(subtest.name));
  return PairSigsText("Differences between primary subtest scaled scores required for significance",
                      {std::begin(kPrimaryCodes), std::end(kPrimaryCodes)}, labels, tables.primaryPairSigs);
}

std::string CombinedPairSigsText(const MoxNorms& tables) {
  std::vector<std::string> labels;
  std::vector<std::string> codes;
  for (const MoxCombinedSubtestInfo& entry : kMoxCombinedSubtests) {
    labels.push_back(CombinedLabel(entry));
    // The code is "P" or "S" followed by the score's number, so supplemental score 3 becomes "S3".
    std::string code(entry.primary ? "P" : "S");
    code += std::to_string(entry.score);
    codes.push_back(code);
  }
  return PairSigsText("Differences between scaled scores of primary subtests (P) and supplemental scores (S) "
                      "required for significance",
                      codes, labels, tables.combinedPairSigs);
}

// Each panel in the heading is the ability name, the index headings, and the ability name again,
// matching the fields panelFields gives.
std::string PredictedIndexesText(int32_t ability, const MoxNorms& tables) {
  const std::string abilityName = Text(kMoxAbilityNames[ability]);
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Index scores predicted from the " + abilityName);
  std::vector<std::string> top;
  std::vector<std::string> bottom;
  for (int32_t panel = 0; panel < kMoxPredictedPanelsPerLine; ++panel) {
    top = With(With(top, {abilityName}), With({std::begin(kIndexHeadingTop), std::end(kIndexHeadingTop)}, {abilityName}));
    bottom = With(With(bottom, {"Score"}), With({std::begin(kIndexHeadingBottom), std::end(kIndexHeadingBottom)}, {"Score"}));
  }
  lines.Add(top);
  lines.Add(bottom);
  const auto& predicted = tables.predictedIndexes[ability];
  // One panel gives the ability score, one predicted value per index, and the score again.
  auto panelFields = [&](int32_t score) {
    std::vector<std::string> fields{std::to_string(score)};
    for (int32_t index = 0; index < kMoxIndexCount; ++index) fields.push_back(std::to_string(predicted[index][score]));
    fields.push_back(std::to_string(score));
    return fields;
  };
  // The lower half of the ability scores on the left, the upper half on the right.
  const int32_t count = kMoxMaxAbilityScore - kMoxLowestPredictedAbility + 1;
  // The left half gets the larger part: with 11 scores, leftCount is 6; line i shows scores i and
  // i + 6, and the sixth line has only its left panel because 5 + 6 is not below 11.
  const int32_t leftCount = (count + 1) / 2;
  for (int32_t i = 0; i < leftCount; ++i) {
    std::vector<std::string> fields = panelFields(kMoxLowestPredictedAbility + i);
    if (i + leftCount < count) fields = With(fields, panelFields(kMoxLowestPredictedAbility + i + leftCount));
    lines.Add(fields);
  }
  return lines.Text();
}

// Only the two predicted tables are named the predicted-difference method; every other table is
// named simple-difference.
std::string MethodName(MoxNormTable table) {
  return table == MoxNormTable::kPredictedSigs || table == MoxNormTable::kPredictedCuts ? "predicted-difference"
                                                                                          : "simple-difference";
}

std::string AbilityMemorySigsText(const MoxNormStep& step, const MoxNorms& tables) {
  // Predicted-sigs steps read predictedSigs and any other step reads simpleSigs, both indexed by
  // the step's ability.
  const auto& sigs = step.table == MoxNormTable::kPredictedSigs ? tables.predictedSigs[step.target]
                                                                : tables.simpleSigs[step.target];
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Differences between the " + Text(kMoxAbilityNames[step.target]) +
            " and the primary indexes required for significance, " + MethodName(step.table) + " method, by age band");
  lines.Add(With({"Index", "Level", Text(kMoxAbilityMemorySigsHeader)}, AgeBandFields()));
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    for (int32_t line = 0; line < kMoxLevelCount; ++line) {
      const int32_t level = kMoxAbilityMemorySigsLevelOrder[line];
      std::array<double, kAgeGroupCount> values{};
      for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) values[ageGroup] = sigs[index][ageGroup][level];
      // The index is named on its first line only; the mean over the age bands precedes the values.
      lines.Add(With({line == 0 ? Text(kMoxIndexes[index].name) : "", level == 1 ? ".05" : ".01",
                      Fixed(norm_model::AverageOverAgeGroups(values), 2)},
                     DecimalFields(values.data(), kAgeGroupCount, 2)));
    }
  }
  return lines.Text();
}

std::string AbilityMemoryCutsText(const MoxNormStep& step, const MoxNorms& tables) {
  const auto& cuts = step.table == MoxNormTable::kPredictedCuts ? tables.predictedCuts[step.target]
                                                                : tables.simpleCuts[step.target];
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Differences between the " + Text(kMoxAbilityNames[step.target]) + " and the primary indexes reached by " +
            "a share of the sample, " + MethodName(step.table) + " method");
  lines.Add(With({Text(kMoxAbilityMemoryCutsHeader)}, {std::begin(kCutHeadings), std::end(kCutHeadings)}));
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    std::vector<std::string> fields{Text(kMoxIndexes[index].name)};
    // Only the columns listed in kMoxAbilityMemoryCutColumns are printed, in the order of
    // kCutHeadings.
    for (int32_t column : kMoxAbilityMemoryCutColumns) fields.push_back(std::to_string(cuts[index][column]));
    lines.Add(fields);
  }
  return lines.Text();
}

std::string SemsText(const MoxNorms& tables) {
  NormFileLines lines;
  lines.Add(kMoxNotice);
  lines.Add("Standard errors of measurement of the primary subtest scaled scores and the index scores, by age band");
  lines.Add(With({Text(kMoxSemsHeader)}, AgeBandFields()));
  // Each subtest's line of values follows a line with its name.
  for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
    lines.Add(kMoxPrimarySubtests[subtest].name);
    lines.Add(With({"Scaled score"}, DecimalFields(tables.primarySems[subtest].data(), kAgeGroupCount, 2)));
  }
  lines.Add("Index scores");
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    lines.Add(With({Text(kMoxIndexes[index].name)}, DecimalFields(tables.indexSems[index].data(), kAgeGroupCount, 2)));
  }
  return lines.Text();
}

}  // namespace

std::string MoxNormFileText(const MoxNormStep& step, const MoxSyntheticNorms& norms) {
  // A step without a file name gives an empty text, so no builder runs for it.
  if (MoxNormStepFileName(step).empty()) return {};
  const MoxNorms& tables = norms.tables;
  switch (MoxNormStepFileKind(step)) {
    case MoxNormFileKind::kScaledScores: return ScaledScoresText(step, tables);
    case MoxNormFileKind::kInformationPercentages:
    // Both percentage kinds go to PercentagesText, which itself tells the discrimination file
    // apart by its target.
    case MoxNormFileKind::kDiscriminationPercentages: return PercentagesText(step, norms);
    case MoxNormFileKind::kIndexNorms: return IndexNormsText(step.target, norms);
    case MoxNormFileKind::kProcessComposites: return ProcessCompositesText(tables);
    case MoxNormFileKind::kIndexPairSigs: return IndexPairSigsText(tables);
    case MoxNormFileKind::kIndexPairFreqs: return IndexPairFreqsText(tables);
    case MoxNormFileKind::kPrimaryPairSigs: return PrimaryPairSigsText(tables);
    case MoxNormFileKind::kCombinedPairSigs: return CombinedPairSigsText(tables);
    case MoxNormFileKind::kPredictedIndexes: return PredictedIndexesText(step.target, tables);
    case MoxNormFileKind::kAbilityMemorySigs: return AbilityMemorySigsText(step, tables);
    case MoxNormFileKind::kAbilityMemoryCuts: return AbilityMemoryCutsText(step, tables);
    case MoxNormFileKind::kSems: return SemsText(tables);
  }
  // Reached only for a kind outside the listed ones; the text is then empty.
  return {};
}

bool WriteMoxNormFiles(const std::filesystem::path& folder, std::string& error) {
  std::error_code code;
  // create_directories reports no error when the folder already exists.
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = "cannot create " + folder.string() + ": " + code.message();
    return false;
  }
  // Built once, after the folder is known to exist, and shared by every file.
  const MoxSyntheticNorms norms = BuildMoxSyntheticNorms();
  for (const MoxNormStep& step : kMoxNormSteps) {
    const std::string_view name = MoxNormStepFileName(step);
    if (name.empty()) continue;
    // The first failed write stops the run with the error WriteTextFile set; files written before
    // it stay in the folder.
    if (!WriteTextFile(folder / name, MoxNormFileText(step, norms), error)) return false;
  }
  return true;
}
