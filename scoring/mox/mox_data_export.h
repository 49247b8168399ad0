#pragma once

#include <cstdint>
#include <string>

// The MOX-III data-export line of the current case: the case fields; raw,
// scaled and reference-group score of the 11 primary subtests; the ability
// name and score; each index with its predicted score and both methods'
// significance texts; the auditory and supplemental scores. 173 fields, each
// followed by a comma, and a line feed.
std::string BuildMoxExportLine();

// Writes that line to the file with the given open mode ("w" or "a" and their
// variants): 0 when written, -1 when the mode is refused or the open, the write
// or the close fails.
int16_t ExportMoxDataToFile(const char* fileName, const char* mode);
