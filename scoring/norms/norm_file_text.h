#pragma once

#include <cstddef>
#include <string>

#include "norms/norm_load_result.h"

// Norm files are a few kilobytes; anything beyond this is refused as if memory
// ran out, so that a device or a runaway file cannot exhaust the process.
inline constexpr std::size_t kMaxNormFileBytes = std::size_t{16} << 20;

// Reads a whole norm file into `text`. kNormFileNotOpened when it cannot be
// opened or read, kNormsOutOfMemory when its text cannot be held (or exceeds
// `maxBytes`), else kNormsLoaded.
NormLoadResult ReadNormFileText(const std::string& path, std::string& text,
                                std::size_t maxBytes = kMaxNormFileBytes);
