#pragma once

#include <cstdint>
#include <string>

// The ZANT-III data-export line of the current case: the case fields, the
// seven IQ and index scores, then raw, scaled and reference-group score of the
// fourteen subtests. 60 fields, each followed by a comma, and a line feed.
std::string BuildZantExportLine();

// Writes that line to the file with the given open mode ("w" or "a" and their
// variants): 0 when written, -1 when the mode is refused or the open, the write
// or the close fails.
int16_t ExportZantDataToFile(const char* fileName, const char* mode);
