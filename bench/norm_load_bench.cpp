// Loading the ZANT-III norm folder with LoadZantDataFiles, side by side with
// reading the same 33 files into memory and nothing else. Goal: the load takes
// no more than three times the bare read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "kestrin32.h"
#include "zant/norms/zant_norm_files.h"

namespace {

const std::string kZantFolder = TORVA_BIN_DIR "/zantdata/";

// Reads a whole file into `text` with plain stdio.
bool ReadWholeFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  text.clear();
  char chunk[1 << 16];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
  std::fclose(file);
  return true;
}

void BM_BareReadOfZantNormFiles(benchmark::State& state) {
  std::string text;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const ZantNormFile& file : kZantNormFiles) {
      if (!ReadWholeFile(kZantFolder + std::string(file.name), text)) {
        state.SkipWithError("a norm file cannot be read");
        return;
      }
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BareReadOfZantNormFiles);

void BM_LoadZantDataFiles(benchmark::State& state) {
  for (auto _ : state) {
    if (LoadZantDataFiles(kZantFolder.c_str()) != K32_NORMS_LOADED) {
      state.SkipWithError("the norm folder does not load");
      return;
    }
  }
  UnloadZantDataFiles();
}
BENCHMARK(BM_LoadZantDataFiles);

}  // namespace
