#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Text helpers for writing norm files: fixed decimals independent of the
// process locale, TAB-joined fields and CR LF line ends.

// "%.*f" of the value, never "-0.00".
std::string Fixed(double value, int places);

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
