#include "norms/norm_file_text.h"

#include <cstdio>
#include <memory>
#include <new>

NormLoadResult ReadNormFileText(const std::string& path, std::string& text, std::size_t maxBytes) {
  text.clear();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return kNormFileNotOpened;
  try {
    // Read in chunks rather than trusting a size found by seeking: pipes and
    // devices have none, and a file can change while it is read.
    char chunk[1 << 16];
    for (;;) {
      const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
      if (count > maxBytes - text.size()) {
        text.clear();
        return kNormsOutOfMemory;
      }
      text.append(chunk, count);
      if (count < sizeof chunk) break;
    }
  } catch (const std::bad_alloc&) {
    text = std::string();
    return kNormsOutOfMemory;
  }
  // A folder opens but cannot be read.
  if (std::ferror(file.get())) {
    text.clear();
    return kNormFileNotOpened;
  }
  return kNormsLoaded;
}
