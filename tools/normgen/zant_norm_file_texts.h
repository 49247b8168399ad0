#pragma once

#include <filesystem>
#include <string>

#include "zant/norms/zant_norm_files.h"
#include "zant_synthetic_norms.h"

// The text of one ZANT-III norm file, in its exact layout.
std::string ZantNormFileText(const ZantNormFile& file, const ZantSyntheticNorms& norms);

// Writes the 33 ZANT-III norm files into `folder` (created when missing).
// False, with a message in `error`, when a file cannot be written.
bool WriteZantNormFiles(const std::filesystem::path& folder, std::string& error);
