#pragma once

#include <cstdint>
#include <string_view>

// Writing a data-export line to a file named by the caller.

// The file-open modes a data export accepts: "w" (create or replace) or "a"
// (append), each optionally with one "b" or "t" and one "+", in any order
// ("wb", "a+", "at+", "w+b" ...). Any other mode, reading ones included, is refused.
bool IsExportModeAccepted(const char* mode);

// Opens the file with the mode, writes the line and closes the file: 0 when
// all of it succeeded; -1 for a refused mode, a null or unopenable file name,
// a failed write or a failed close (which is where a full disk shows).
int16_t WriteExportLine(const char* fileName, const char* mode, std::string_view line);
