#pragma once

#include <cstdint>

// What a norm loader, and each of its file readers, answers.
using NormLoadResult = int32_t;

inline constexpr NormLoadResult kNormsLoaded = 0;
// The file cannot be opened or read.
inline constexpr NormLoadResult kNormFileNotOpened = -1;
// Memory for the store, a table or the file's text cannot be had.
inline constexpr NormLoadResult kNormsOutOfMemory = -2;
// A header, a required line or a value the format needs is not there.
inline constexpr NormLoadResult kNormFileMalformed = -999;
