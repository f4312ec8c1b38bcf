#include "content/assets_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace kw {
namespace {

// A fake install: <root>/bin/kestrowan beside <root>/share/kestrowan/assets, and the source tree.
class AssetsLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("kestrowan-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "bin");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void MakeContent(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "campaigns.json") << "{}";
  }
  std::filesystem::path Find(const std::filesystem::path& requested = {}) {
    return FindAssetsDir(requested, root / "bin", "/src/kestrowan/assets", "../share/kestrowan/assets");
  }
  std::filesystem::path root;
};

TEST_F(AssetsLocationTest, AskedForThenBesideTheExecutableThenTheSourceTree) {
  EXPECT_EQ(Find(), "/src/kestrowan/assets");
  MakeContent(root / "share/kestrowan/assets");
  EXPECT_EQ(Find(), root / "share/kestrowan/assets");
  MakeContent(root / "bin/assets");  // a copied build folder wins over the installed layout
  EXPECT_EQ(Find(), root / "bin/assets");
  EXPECT_EQ(Find("/my/mod"), "/my/mod");
  // A folder that is there but holds no content does not count.
  std::filesystem::remove(root / "bin/assets/campaigns.json");
  EXPECT_EQ(Find(), root / "share/kestrowan/assets");
  EXPECT_EQ(FindAssetsDir({}, {}, "/src/kestrowan/assets", "x"), "/src/kestrowan/assets");
}

}  // namespace
}  // namespace kw
