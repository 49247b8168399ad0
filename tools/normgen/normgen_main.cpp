// Writes TORVA's synthetic norm files into a program folder:
//   torva_normgen <program folder>
// fills <program folder>/zantdata/ with the 33 ZANT-III norm files and
// <program folder>/moxdata/ with the 67 MOX-III norm files. The values
// follow the psychometric model stated in norm_model.h; they are made up, for
// demonstration and testing only, and not for clinical use.
#include <filesystem>
#include <iostream>
#include <string>

#include "mox_norm_file_texts.h"
#include "zant_norm_file_texts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: torva_normgen <program folder>\n";
    return 2;
  }
  const std::filesystem::path programFolder = argv[1];
  std::string error;
  if (!WriteZantNormFiles(programFolder / "zantdata", error) || !WriteMoxNormFiles(programFolder / "moxdata", error)) {
    std::cerr << "torva_normgen: " << error << "\n";
    return 1;
  }
  return 0;
}
