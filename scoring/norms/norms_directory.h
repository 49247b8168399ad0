#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The norm folder of the loader that runs, shared by both batteries' loaders.

// The longest folder text kept.
inline constexpr std::size_t kMaxNormsDirectory = 255;

// Remembers the folder (null counts as empty). A longer folder than
// kMaxNormsDirectory is not cut, which would name another folder: it is
// forgotten instead, so that no file of it can be opened.
void SetNormsDirectory(const char* folder);

// The folder text followed directly by the file name; no separator is added.
// The empty text when the folder was refused.
std::string MakeNormsFilePath(std::string_view fileName);
