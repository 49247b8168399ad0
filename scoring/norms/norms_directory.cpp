/*
 * Keeps the norm folder in the shared library state and builds file paths from it, giving an empty
 * path once an overlong folder has been refused.
 */
#include "norms/norms_directory.h"

#include "state/library_state.h"

void SetNormsDirectory(const char* folder) {
  NormsDirectory& directory = GlobalState().normsDirectory;
  const std::string_view text = folder == nullptr ? std::string_view() : std::string_view(folder);
  directory.refused = text.size() > kMaxNormsDirectory;
  directory.folder = directory.refused ? std::string() : std::string(text);
}

std::string MakeNormsFilePath(std::string_view fileName) {
  const NormsDirectory& directory = GlobalState().normsDirectory;
  if (directory.refused) return {};
  std::string path = directory.folder;
  path.append(fileName);
  return path;
}
