#pragma once

#include <cstdint>

// The loaders' progress hook. It does nothing; a progress display may be
// attached here. A loader calls it with its title and step count before its
// first file, then without arguments after each file read and once at the end.
void ReportLoadProgress(const char* title, int32_t stepCount);
void ReportLoadProgress();
