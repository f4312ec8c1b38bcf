/*
 * Checks that preparing a data folder creates missing levels, accepts an existing folder and
 * explains its refusal when a file is in the way.
 */
#include "app/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kw {
namespace {

TEST(DataDir, IsMadeWhenMissingAndRefusedWhenAFileStandsInTheWay) {
  const auto root = std::filesystem::temp_directory_path() / "kw_data_dir_test";
  // Clears what an interrupted earlier run may have left, which could change the results.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  std::ofstream(root / "afile") << "x";
  std::string error;

  EXPECT_TRUE(PrepareDataDir(root / "new" / "deeper", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(root / "new" / "deeper"));
  EXPECT_TRUE(PrepareDataDir(root / "new", &error)) << error;

  EXPECT_FALSE(PrepareDataDir(root / "afile", &error));
  EXPECT_EQ(error, "--data-dir " + (root / "afile").string() + " is a file, not a folder");
  // A file cannot have children, so creating the folder itself fails.
  EXPECT_FALSE(PrepareDataDir(root / "afile" / "below", &error));
  EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kw
