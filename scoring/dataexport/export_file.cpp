/*
 * Checks an export file mode against a small set of accepted forms. When the mode is accepted, it
 * opens the file, writes one line, closes the file and reports any failure as -1.
 */
#include "dataexport/export_file.h"

#include <cstdio>
#include <string>

bool IsExportModeAccepted(const char* mode) {
  if (mode == nullptr || (mode[0] != 'w' && mode[0] != 'a')) return false;
  bool kind = false;
  bool update = false;
  for (const char* p = mode + 1; *p != '\0'; ++p) {
    // Each flag may appear once: a second b or t, a second +, or any other character falls to the
    // refusal branch.
    if ((*p == 'b' || *p == 't') && !kind) kind = true;
    else if (*p == '+' && !update) update = true;
    else return false;
  }
  return true;
}

int16_t WriteExportLine(const char* fileName, const char* mode, std::string_view line) {
  if (fileName == nullptr || !IsExportModeAccepted(mode)) return -1;
  // Text and binary modes are the same here; the standard library is given only what it defines.
  std::string openMode(1, mode[0]);
  // Only the w or a and a + reach fopen; for example, "at+" opens as "a+".
  if (std::string_view(mode).find('+') != std::string_view::npos) openMode += '+';
  std::FILE* file = std::fopen(fileName, openMode.c_str());
  if (file == nullptr) return -1;
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  // The file is closed whether or not the write succeeded, and a failed close still makes the
  // result -1.
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 0 : -1;
}
