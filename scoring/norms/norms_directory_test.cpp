/*
 * Checks that the norm file path is the folder text followed directly by the file name, with no
 * separator added, and that the path is only the name when no folder is set.
 */
#include "norms/norms_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NormsDirectory, FileNameFollowsTheFolderDirectly) {
  SetNormsDirectory("/opt/torva/zantdata/");
  EXPECT_EQ(MakeNormsFilePath("SEM.TXT"), "/opt/torva/zantdata/SEM.TXT");
  SetNormsDirectory("/opt/torva/zantdata");
  EXPECT_EQ(MakeNormsFilePath("SEM.TXT"), "/opt/torva/zantdataSEM.TXT");
  SetNormsDirectory(nullptr);
  EXPECT_EQ(MakeNormsFilePath("SEM.TXT"), "SEM.TXT");
}

TEST(NormsDirectory, OverlongFolderIsRefusedNotCut) {
  const std::string longest = "/" + std::string(253, 'a') + "/";
  SetNormsDirectory(longest.c_str());
  EXPECT_EQ(MakeNormsFilePath("B1.TXT"), longest + "B1.TXT");
  // A 255-character folder is kept whole, but at 256 the path reads empty rather than cut, until a
  // shorter folder is set again.
  const std::string tooLong = "/" + std::string(254, 'a') + "/";
  SetNormsDirectory(tooLong.c_str());
  EXPECT_EQ(MakeNormsFilePath("B1.TXT"), "");
  SetNormsDirectory("/x/");
  EXPECT_EQ(MakeNormsFilePath("B1.TXT"), "/x/B1.TXT");
}

}  // namespace
