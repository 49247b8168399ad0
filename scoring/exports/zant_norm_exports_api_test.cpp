/*
 * Calls the exported norm loader through K32Call: a valid program folder loads twice in a row,
 * while a nonexistent folder and a null folder both answer K32_NORM_FILE_NOT_OPENED.
 */
#include <gtest/gtest.h>

#include "kestrin_library.h"

namespace {

TEST(ZantNormsApi, ProgramFolderNormsLoad) {
  EXPECT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", TORVA_BIN_DIR "/zantdata/"), K32_NORMS_LOADED);
  // Loading again replaces the store.
  EXPECT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", TORVA_BIN_DIR "/zantdata/"), K32_NORMS_LOADED);
  K32Call("UnloadZantDataFiles");
}

TEST(ZantNormsApi, MissingFolderFailsAtTheFirstFile) {
  EXPECT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", "/nonexistent/zantdata/"), K32_NORM_FILE_NOT_OPENED);
  EXPECT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", static_cast<const char*>(nullptr)), K32_NORM_FILE_NOT_OPENED);
  // Unloading twice in a row has to be accepted, even after loads that failed.
  K32Call("UnloadZantDataFiles");
  K32Call("UnloadZantDataFiles");
}

}  // namespace
