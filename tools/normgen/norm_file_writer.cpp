/*
 * Turns model numbers into the text of norm files. Fixed and DecimalFields format decimals with
 * std::to_chars, so the output does not depend on the locale. PercentileWord and IntervalWord
 * build the words for scores, and Tabbed joins fields with TABs. NormFileLines collects lines
 * ended by CR LF, and WriteTextFile writes that text in binary mode so the line ends stay as
 * built.
 */
#include "norm_file_writer.h"

#include "norm_model.h"

#include <charconv>
#include <cmath>
#include <fstream>

std::string Fixed(double value, int places) {
  char buffer[64];
  // Adding 0.0 turns a negative zero into a positive one, so -0.0 itself prints no sign.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed, places);
  std::string text(buffer, result.ptr);
  // A value that rounds to zero prints with only '-', '0' and '.', so its leading minus is
  // dropped: -0.001 at two places gives "-0.00", which becomes "0.00".
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

std::vector<std::string> AgeBandFields() {
  return {"16-17", "18-19", "20-24", "25-29", "30-34", "35-44", "45-54",
          "55-64", "65-69", "70-74", "75-79", "80-84", "85-89"};
}

std::vector<std::string> With(std::vector<std::string> fields, const std::vector<std::string>& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

std::vector<std::string> DecimalFields(const double* values, int32_t count, int places) {
  std::vector<std::string> fields;
  for (int32_t i = 0; i < count; ++i) fields.push_back(Fixed(values[i], places));
  return fields;
}

std::string PercentileWord(int32_t score) {
  const double percentile = norm_model::CompositePercentile(score);
  if (percentile < 0.1) return "<0.1";
  if (percentile > 99.9) return ">99.9";
  // Score 60 has z -2.667 and percentile 0.383, which prints as "0.4"; the band 99 to 99.9 is
  // handled the same way.
  if (percentile < 1.0 || percentile > 99.0) return Fixed(norm_model::Rounded(percentile, 1), 1);
  // Score 115 has percentile 84.13, which prints as "84".
  return Fixed(std::round(percentile), 0);
}

std::string SyntheticNormsNotice(std::string_view battery) {
  return std::string(battery) + " SYNTHETIC NORMS FOR DEMONSTRATION AND TESTING - NOT FOR CLINICAL USE";
}

std::string IntervalWord(int32_t score, double sem, double z) {
  // lround rounds halves away from zero: score 100 with SEM 3 at z 1.96 spans 94.12 to 105.88,
  // giving "94-106".
  const auto low = std::lround(score - z * sem);
  const auto high = std::lround(score + z * sem);
  return std::to_string(low) + "-" + std::to_string(high);
}

std::string Tabbed(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  return line;
}

void NormFileLines::Add(std::string_view line) {
  text_.append(line);
  text_.append("\r\n");
}

bool WriteTextFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
  // Binary mode stops CR LF from being translated, and trunc replaces any existing file.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  // The stream is tested after close, so a failed open, write or final flush all report the error.
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}
