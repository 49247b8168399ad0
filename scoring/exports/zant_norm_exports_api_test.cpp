#include <gtest/gtest.h>

#include "kestrin_library.h"

namespace {

TEST(ZantNormsApi, MissingFolderFailsAtTheFirstFile) {
  EXPECT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", "/nonexistent/zantdata/"), K32_NORM_FILE_NOT_OPENED);
  EXPECT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", static_cast<const char*>(nullptr)), K32_NORM_FILE_NOT_OPENED);
  K32Call("UnloadZantDataFiles");
  K32Call("UnloadZantDataFiles");
}

}  // namespace
