/*
 * Renders each ZANT-III norm file as text from one ZantSyntheticNorms and writes them all into a
 * folder. WriteZantNormFiles builds the norms once, walks kZantNormFiles, and asks
 * ZantNormFileText for each file's text, which dispatches on the file's kind to one builder per
 * layout. Every builder adds lines of fields to a NormFileLines and returns its Text(); all files
 * but the subtest norms open with the shared notice and a title. Subtest rows are written in file
 * order and reach their table slot through kZantNormFileSubtestOrder.
 */
#include "zant_norm_file_texts.h"

#include <system_error>

#include "norm_file_writer.h"

namespace {

// Every file with a header opens with these lines; no header text may appear in them.
const std::string kZantNotice = SyntheticNormsNotice("ZANT-III");

// Indexed by age group; gives the age range words of the significance and span files.
const std::vector<std::string> kAgeBandLabels = AgeBandFields();

// Row labels of the subtests and composites, in the order of the files.
constexpr std::string_view kSubtestLabels[kZantSubtestCount] = {
    "Vocabulary",         "Similarities",    "Arithmetic",   "Digit Span",       "Information",
    "Comprehension",      "Letter-Number Sequencing", "Picture Completion", "Digit Symbol",
    "Block Design",       "Matrix Reasoning", "Picture Arrangement", "Symbol Search", "Object Assembly"};
// In the same file order as kSubtestLabels. The codes head the columns of the subtest-pair file
// and sit between the two blocks of a two-column mean-difference line.
constexpr std::string_view kSubtestCodes[kZantSubtestCount] = {"VO", "SI", "AR", "DS", "IN", "CO", "LN",
                                                                "PC", "CD", "BD", "MR", "PA", "SS", "OA"};
// The column headings of B4.TXT, hyphenated as a printed table splits them.
constexpr std::string_view kSubtestColumnHeadings[kZantSubtestCount] = {
    "VOCABU-LARY", "SIMILAR-ITIES", "ARITH-METIC",   "DIGIT SPAN",    "INFOR-MATION", "COMPRE-HENSION", "LETTER-NUMBER",
    "PICTURE COMPL.", "DIGIT SYMBOL", "BLOCK DESIGN", "MATRIX REAS.", "PICTURE ARR.", "SYMBOL SEARCH", "OBJECT ASSEM."};
// Indexed by composite number; used in titles and as the row labels of the composite SEMs.
constexpr std::string_view kCompositeLabels[kZantCompositeCount] = {
    "Verbal IQ", "Performance IQ", "Full Scale IQ", "Verbal Comprehension", "Perceptual Organization",
    "Working Memory", "Processing Speed"};
// Indexed by mean-difference table: these are the scatter file's column headings and the names in
// the mean-difference titles.
constexpr std::string_view kMeanTableLabels[kZantMeanTableCount] = {
    "6 VERBAL", "5 PERFORMANCE", "7 VERBAL", "7 PERFORMANCE", "11 SUBTESTS", "11 SUBTESTS (LN SS)",
    "13 SUBTESTS", "14 SUBTESTS", "6 PERFORMANCE"};
// One row label per cut index of the Digit Symbol cut points.
constexpr std::string_view kCutLabels[kZantDigitSymbolCutCount] = {"1%", "2%", "5%", "10%", "25%", "50%"};

// Each line is the raw score, then one scaled score per age group, then the reference score. The
// raw score written is the row index, so the file's first row stands for raw 0.
std::string SubtestNormsText(int32_t slot, const ZantNorms& tables) {
  // No header and no title: the first lines are the rows.
  NormFileLines lines;
  // For this kind of file the target is a subtest slot.
  const auto& rows = tables.subtestNorms[slot];
  for (std::size_t raw = 0; raw < rows.size(); ++raw) {
    std::vector<std::string> fields{std::to_string(raw)};
    for (int32_t scaled : rows[raw].scaled) fields.push_back(std::to_string(scaled));
    fields.push_back(std::to_string(rows[raw].reference));
    lines.Add(fields);
  }
  return lines.Text();
}

// The percentile field is the file's own word from percentileWords, not record.percentile, which
// holds the library's kept form of that word.
std::vector<std::string> CompositeRecordFields(int32_t composite, int32_t sum, const ZantSyntheticNorms& norms) {
  const ZantCompositeNormRecord& record = norms.tables.compositeNorms[composite][sum];
  return {std::to_string(sum), std::to_string(record.score), norms.percentileWords[composite][sum],
          record.interval90, record.interval95};
}

// One file's share of a composite's sums, two records a line: the first half
// of the sums on the left, the rest on the right.
std::string CompositeNormsText(const ZantNormFile& file, const ZantSyntheticNorms& norms) {
  // The first sum is the member count stored by FillComposites; the last is the composite's
  // largest possible sum.
  const int32_t composite = file.target;
  int32_t lowest = norms.lowestSums[composite];
  int32_t highest = GetZantCompositeMaxSum(composite);
  // The Full Scale sums are split over two files.
  constexpr int32_t kLastSumOfFirstFullScaleFile = 110;
  // The first file stops at 110 and the second starts at 111, so each sum appears in exactly one
  // of the two files.
  if (file.name == "CONFFSI1.TXT") highest = kLastSumOfFirstFullScaleFile;
  if (file.name == "CONFFSI2.TXT") lowest = kLastSumOfFirstFullScaleFile + 1;

  const std::string abbreviation(kZantComposites[composite].abbreviation);
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add(std::string(kCompositeLabels[composite]) + " equivalents of sums of scaled scores, sums " +
            std::to_string(lowest) + " to " + std::to_string(highest));
  // The heading is written twice, with an empty field between, to match the left and right halves
  // of each record line.
  const std::vector<std::string> heading{std::string(kZantCompositeNormsHeader), abbreviation, "PERCENTILE",
                                         "90% INTERVAL", "95% INTERVAL"};
  lines.Add(With(With(heading, {""}), heading));
  const int32_t count = highest - lowest + 1;
  // The left half rounds up. For example, count 7 gives leftCount 4: the lines pair offsets 0/4,
  // 1/5 and 2/6, and offset 3 stands alone.
  const int32_t leftCount = (count + 1) / 2;
  for (int32_t i = 0; i < leftCount; ++i) {
    std::vector<std::string> fields = CompositeRecordFields(composite, lowest + i, norms);
    // An empty field separates the two records. When count is odd, the last line has no right-hand
    // record.
    if (i + leftCount < count) fields = With(With(fields, {""}), CompositeRecordFields(composite, lowest + i + leftCount, norms));
    lines.Add(fields);
  }
  // Nothing may follow the records: every later line would be read as one.
  return lines.Text();
}

// One row per subtest in file order, then one per composite, each with a SEM per age group at 2
// decimals.
std::string SemsText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Standard errors of measurement of the subtest scaled scores and the composite scores, by age");
  lines.Add(With({std::string(kZantSemHeader)}, AgeBandFields()));
  for (int32_t position = 0; position < kZantSubtestCount; ++position) {
    // The file position picks the label, and the mapped slot picks the SEMs.
    const auto& sems = tables.subtestSems[kZantNormFileSubtestOrder[position]];
    lines.Add(With({std::string(kSubtestLabels[position])}, DecimalFields(sems.data(), kAgeGroupCount, 2)));
  }
  for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
    const auto& sems = tables.compositeSems[composite];
    lines.Add(With({std::string(kCompositeLabels[composite])}, DecimalFields(sems.data(), kAgeGroupCount, 2)));
  }
  return lines.Text();
}

// One row per scatter value, counting down from kZantMaxScatter to 0, with one column per
// mean-difference table at 1 decimal.
std::string ScatterText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Scatter (highest minus lowest scaled score): cumulative percentage of the sample at or above");
  std::vector<std::string> heading{"SCATTER", std::string(kZantScatterHeader)};
  for (std::string_view label : kMeanTableLabels) heading.emplace_back(label);
  lines.Add(heading);
  for (int32_t scatter = kZantMaxScatter; scatter >= 0; --scatter) {
    // Two words before the values.
    std::vector<std::string> fields{"Scatter " + std::to_string(scatter)};
    for (int32_t table = 0; table < kZantMeanTableCount; ++table) {
      fields.push_back(Fixed(tables.scatterFreqs[table][scatter], 1));
    }
    lines.Add(fields);
  }
  return lines.Text();
}

// The seven words of a mean-difference block: .15, .05, then the cut points; "." where the group lacks the subtest.
std::vector<std::string> MeanDiffBlock(const ZantNorms& tables, int32_t table, int32_t slot) {
  std::vector<std::string> words;
  for (int32_t entry : kZantMeanDiffWordEntries) {
    const double value = tables.meanDiffs[table][slot][entry];
    words.push_back(IsMissing(value) ? "." : Fixed(value, 2));
  }
  return words;
}

// A two-column file holds two sections, each pairing two adjacent tables: with firstTable 0,
// section 0 shows tables 0 and 1, and section 1 shows tables 2 and 3. A one-column file holds one
// section for firstTable only.
std::string MeanDiffsText(int32_t firstTable, bool twoColumns, const ZantNorms& tables) {
  const std::vector<std::string> blockHeading{std::string(kZantMeanDiffHeader), "1%", "2%", "5%", "10%", "25%"};
  NormFileLines lines;
  lines.Add(kZantNotice);
  const int32_t sections = twoColumns ? 2 : 1;
  const int32_t columns = twoColumns ? 2 : 1;
  for (int32_t section = 0; section < sections; ++section) {
    const int32_t table = firstTable + section * columns;
    std::string title = "Differences from the mean of " + std::string(kMeanTableLabels[table]);
    if (twoColumns) title += " (left) and of " + std::string(kMeanTableLabels[table + 1]) + " (right)";
    lines.Add(title + ": critical values and base-rate cut points");
    lines.Add(twoColumns ? With(blockHeading, blockHeading) : blockHeading);
    // Each section has kZantMeanDiffSectionRows rows; the position gives the label and code, and
    // the mapped slot gives the values.
    for (int32_t position = 0; position < kZantMeanDiffSectionRows; ++position) {
      const int32_t slot = kZantNormFileSubtestOrder[position];
      // Label, block A, the subtest's code between the blocks, block B: block B begins after the ninth TAB.
      std::vector<std::string> fields = With({std::string(kSubtestLabels[position])}, MeanDiffBlock(tables, table, slot));
      if (twoColumns) fields = With(With(fields, {std::string(kSubtestCodes[position])}), MeanDiffBlock(tables, table + 1, slot));
      lines.Add(fields);
    }
  }
  return lines.Text();
}

// For each procedure, a heading line with the age bands, then one line per cut with that cut's
// raw-score cut point at each age group.
std::string DigitSymbolText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Optional procedures of Digit Symbol: raw-score cut points by age");
  for (int32_t procedure = 0; procedure < kZantDigitSymbolProcedureCount; ++procedure) {
    lines.Add(With({std::string(kZantDigitSymbolHeaders[procedure])}, AgeBandFields()));
    for (int32_t cut = 0; cut < kZantDigitSymbolCutCount; ++cut) {
      std::vector<std::string> fields{std::string(kCutLabels[cut])};
      for (int32_t cutPoint : tables.digitSymbolCuts[procedure][cut]) fields.push_back(std::to_string(cutPoint));
      lines.Add(fields);
    }
  }
  return lines.Text();
}

// Headings like "A-B" from the two composites' abbreviations, in kZantCompositePairs order, which
// is the pair index of the difference tables.
std::vector<std::string> PairHeadings() {
  std::vector<std::string> headings;
  for (const ZantCompositePairInfo& pair : kZantCompositePairs) {
    headings.push_back(std::string(kZantComposites[pair.first].abbreviation) + "-" +
                       std::string(kZantComposites[pair.second].abbreviation));
  }
  return headings;
}

// Each age group gets two lines, .15 then .05. Level index 1 holds the .15 value and index 0 holds
// the .05 value.
std::string CompositeDiffSigsText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Differences between composite scores required for significance, by age");
  lines.Add(With({std::string(kZantCompositeDiffSigsHeader), "LEVEL"}, PairHeadings()));
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    for (int32_t level : {1, 0}) {
      std::vector<std::string> fields{std::string(kAgeBandLabels[ageGroup]), level == 1 ? ".15" : ".05"};
      for (int32_t pair = 0; pair < kZantCompositePairCount; ++pair) {
        fields.push_back(Fixed(tables.compositeDiffSigs[pair][ageGroup][level], 2));
      }
      lines.Add(fields);
    }
  }
  return lines.Text();
}

// One row per difference, counting down from kZantMaxCompositeDiff to 0, with one column per
// composite pair at 1 decimal.
std::string CompositeDiffFreqsText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Cumulative percentage of the sample with a composite difference at least this large");
  lines.Add(With({std::string(kZantCompositeDiffFreqsHeader)}, PairHeadings()));
  for (int32_t difference = kZantMaxCompositeDiff; difference >= 0; --difference) {
    std::vector<std::string> fields{std::to_string(difference)};
    for (int32_t pair = 0; pair < kZantCompositePairCount; ++pair) {
      fields.push_back(Fixed(tables.compositeDiffFreqs[pair][difference], 1));
    }
    lines.Add(fields);
  }
  return lines.Text();
}

// A square of every subtest against every other, in file order for both rows and columns, with
// values read through the mapped slots.
std::string SubtestPairsText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Differences between subtest scaled scores required for significance: .15 above the diagonal, .05 below");
  // The heading takes two lines: the names, then the codes.
  lines.Add(With({"", ""}, {std::begin(kSubtestColumnHeadings), std::end(kSubtestColumnHeadings)}));
  // The two empty leading fields line up with the label and code fields that open every row below.
  lines.Add(With({"", ""}, {std::begin(kSubtestCodes), std::end(kSubtestCodes)}));
  for (int32_t row = 0; row < kZantSubtestCount; ++row) {
    std::vector<std::string> fields{std::string(kSubtestLabels[row]), std::string(kSubtestCodes[row])};
    for (int32_t column = 0; column < kZantSubtestCount; ++column) {
      const int32_t rowSlot = kZantNormFileSubtestOrder[row];
      const int32_t columnSlot = kZantNormFileSubtestOrder[column];
      fields.push_back(row == column ? "-" : Fixed(tables.subtestPairSigs[rowSlot][columnSlot], 2));
    }
    lines.Add(fields);
  }
  return lines.Text();
}

// Each section covers a run of age groups. A row gives the span, then, for each age group in turn,
// the percentage in every direction.
std::string LongestSpansText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Longest digit span: percentage of the sample by age");
  for (std::size_t section = 0; section < kZantLongestSpanFirstAgeGroup.size(); ++section) {
    const int32_t first = kZantLongestSpanFirstAgeGroup[section];
    const int32_t last = first + kZantLongestSpanAgeGroupCount[section] - 1;
    // The ages go on the header line itself, so that the sections follow each other directly.
    std::vector<std::string> heading{"SPAN, AGES " + std::string(kAgeBandLabels[first]) + " TO " +
                                     std::string(kAgeBandLabels[last])};
    // The heading repeats kZantLongestSpansHeader once per age group of the section.
    for (int32_t ageGroup = first; ageGroup <= last; ++ageGroup) heading.push_back(std::string(kZantLongestSpansHeader));
    lines.Add(heading);
    for (int32_t span : kZantLongestSpanRows) {
      std::vector<std::string> fields{std::to_string(span)};
      for (int32_t ageGroup = first; ageGroup <= last; ++ageGroup) {
        for (double percentage : tables.spanFreqs[ageGroup][span]) fields.push_back(Fixed(percentage, 2));
      }
      lines.Add(fields);
    }
  }
  return lines.Text();
}

// One row per difference, counting down from kZantHighestSpanDiff to kZantLowestSpanDiff, with one
// column per age group.
std::string SpanDiffsText(const ZantNorms& tables) {
  NormFileLines lines;
  lines.Add(kZantNotice);
  lines.Add("Percentage of the sample by difference between the longest spans, by age");
  lines.Add(With({std::string(kZantSpanDiffsHeader)}, AgeBandFields()));
  for (int32_t difference = kZantHighestSpanDiff; difference >= kZantLowestSpanDiff; --difference) {
    std::vector<std::string> fields{std::to_string(difference)};
    for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
      // The table is stored from the lowest difference up, so kZantLowestSpanDiff reads entry 0.
      fields.push_back(Fixed(tables.spanDiffFreqs[ageGroup][difference - kZantLowestSpanDiff], 2));
    }
    lines.Add(fields);
  }
  return lines.Text();
}

}  // namespace

// The meaning of file.target depends on the kind: a subtest slot, a composite, or the first
// mean-difference table.
std::string ZantNormFileText(const ZantNormFile& file, const ZantSyntheticNorms& norms) {
  const ZantNorms& tables = norms.tables;
  switch (file.kind) {
    case ZantNormFileKind::kSubtestNorms: return SubtestNormsText(file.target, tables);
    case ZantNormFileKind::kCompositeNorms: return CompositeNormsText(file, norms);
    case ZantNormFileKind::kScatter: return ScatterText(tables);
    case ZantNormFileKind::kSems: return SemsText(tables);
    case ZantNormFileKind::kMeanDiffTwoColumns: return MeanDiffsText(file.target, true, tables);
    case ZantNormFileKind::kMeanDiffOneColumn: return MeanDiffsText(file.target, false, tables);
    case ZantNormFileKind::kDigitSymbol: return DigitSymbolText(tables);
    case ZantNormFileKind::kCompositeDiffSigs: return CompositeDiffSigsText(tables);
    case ZantNormFileKind::kCompositeDiffFreqs: return CompositeDiffFreqsText(tables);
    case ZantNormFileKind::kSubtestPairs: return SubtestPairsText(tables);
    case ZantNormFileKind::kLongestSpans: return LongestSpansText(tables);
    case ZantNormFileKind::kSpanDiffs: return SpanDiffsText(tables);
  }
  // Reached only when the kind matches no case; the caller then writes an empty file.
  return {};
}

// create_directories does not fail when the folder already exists. The norms are built once and
// shared by all files. Writing stops at the first failure, and files written before it stay on
// disk.
bool WriteZantNormFiles(const std::filesystem::path& folder, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = "cannot create " + folder.string() + ": " + code.message();
    return false;
  }
  const ZantSyntheticNorms norms = BuildZantSyntheticNorms();
  for (const ZantNormFile& file : kZantNormFiles) {
    if (!WriteTextFile(folder / file.name, ZantNormFileText(file, norms), error)) return false;
  }
  return true;
}
