#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Text helpers for writing norm files: fixed decimals independent of the
// process locale, TAB-joined fields and CR LF line ends.

// "%.*f" of the value, never "-0.00".
std::string Fixed(double value, int places);

// The labels of the 13 age bands, 16-17 to 85-89, as table headings give them.
std::vector<std::string> AgeBandFields();

// The fields followed by more fields.
std::vector<std::string> With(std::vector<std::string> fields, const std::vector<std::string>& more);

// Values printed with a number of decimals each.
std::vector<std::string> DecimalFields(const double* values, int32_t count, int places);

// The percentile word of a composite or index score as printed tables give it:
// whole percentiles, one decimal below 1 and above 99, "<0.1" and ">99.9" beyond.
std::string PercentileWord(int32_t score);

// The interval word "low-high" of a score plus and minus z SEMs.
std::string IntervalWord(int32_t score, double sem, double z);

// The line that opens every generated file with a header, so that nobody takes
// the battery's made-up norms for real ones.
std::string SyntheticNormsNotice(std::string_view battery);

// The fields joined by TABs.
std::string Tabbed(const std::vector<std::string>& fields);

// Collects the lines of one file, each ended by CR LF.
class NormFileLines {
 public:
  void Add(std::string_view line);
  void Add(const std::vector<std::string>& fields) { Add(Tabbed(fields)); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Writes a file; false (with a message in `error`) when it cannot be written.
bool WriteTextFile(const std::filesystem::path& path, const std::string& text, std::string& error);
