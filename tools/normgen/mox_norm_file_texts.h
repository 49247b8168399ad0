#pragma once

#include <filesystem>
#include <string>

#include "mox/norms/mox_norm_files.h"
#include "mox_synthetic_norms.h"

// The text of the file one MOX-III loading step reads, in its exact layout;
// empty for the two steps without a file.
std::string MoxNormFileText(const MoxNormStep& step, const MoxSyntheticNorms& norms);

// Writes the 67 MOX-III norm files into `folder` (created when missing).
// False, with a message in `error`, when a file cannot be written.
bool WriteMoxNormFiles(const std::filesystem::path& folder, std::string& error);
