// Loading each battery's norm folder with its loader export, side by side with
// reading the same files into memory and nothing else. Goal: a load takes no
// more than three times the bare read of its files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestrin32.h"
#include "mox/norms/mox_norm_files.h"
#include "zant/norms/zant_norm_files.h"

namespace {

// Both folder paths end in a slash because each file path is built by plain string concatenation
// with a file name.
const std::string kZantFolder = TORVA_BIN_DIR "/zantdata/";
const std::string kMoxFolder = TORVA_BIN_DIR "/moxdata/";

// Reads a whole file into `text` with plain stdio.
bool ReadWholeFile(const std::string& path, std::string& text) {
  // Opening in "rb" mode keeps bytes unchanged, so text.size() equals the file's length.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  text.clear();
  // A 64 KB stack chunk is read at a time and appended, so files of any size are read without
  // knowing their length first.
  char chunk[1 << 16];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
  std::fclose(file);
  return true;
}

std::vector<std::string> ZantPaths() {
  std::vector<std::string> paths;
  // One path per entry of kZantNormFiles, in the table's order.
  for (const ZantNormFile& file : kZantNormFiles) paths.push_back(kZantFolder + std::string(file.name));
  return paths;
}

std::vector<std::string> MoxPaths() {
  std::vector<std::string> paths;
  for (const MoxNormStep& step : kMoxNormSteps) {
    // Steps whose file name is empty are skipped, so MoxPaths can return fewer paths than
    // kMoxNormSteps has steps.
    if (!MoxNormStepFileName(step).empty()) paths.push_back(kMoxFolder + std::string(MoxNormStepFileName(step)));
  }
  return paths;
}

void BareRead(benchmark::State& state, const std::vector<std::string>& paths) {
  std::string text;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& path : paths) {
      // An unreadable file ends the benchmark with SkipWithError instead of timing a shorter set
      // of reads.
      if (!ReadWholeFile(path, text)) {
        state.SkipWithError("a norm file cannot be read");
        return;
      }
      // bytes adds up over every iteration, which is the total that SetBytesProcessed expects.
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_BareReadOfZantNormFiles(benchmark::State& state) { BareRead(state, ZantPaths()); }
BENCHMARK(BM_BareReadOfZantNormFiles);

void BM_LoadZantDataFiles(benchmark::State& state) {
  for (auto _ : state) {
    // Each iteration loads the whole folder again; any result other than K32_NORMS_LOADED skips
    // the benchmark.
    if (LoadZantDataFiles(kZantFolder.c_str()) != K32_NORMS_LOADED) {
      state.SkipWithError("the norm folder does not load");
      return;
    }
  }
  // Unloading happens once, after the loop, so it is not timed.
  UnloadZantDataFiles();
}
BENCHMARK(BM_LoadZantDataFiles);

void BM_BareReadOfMoxNormFiles(benchmark::State& state) { BareRead(state, MoxPaths()); }
BENCHMARK(BM_BareReadOfMoxNormFiles);

void BM_LoadMoxDataFiles(benchmark::State& state) {
  for (auto _ : state) {
    if (LoadMoxDataFiles(kMoxFolder.c_str()) != K32_NORMS_LOADED) {
      state.SkipWithError("the norm folder does not load");
      return;
    }
  }
  UnloadMoxDataFiles();
}
BENCHMARK(BM_LoadMoxDataFiles);

}  // namespace
