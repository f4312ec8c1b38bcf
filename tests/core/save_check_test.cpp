/*
 * Runs CheckSaveFile over save texts and looks at its problems, its summary and its verdict. The
 * Check helper writes a text into a folder of the test's own, runs the check on it, and then
 * confirms that the file and the folder are as they were and that no game or save manager came to
 * life. The tests of a missing file and of a folder in the file's place call CheckSaveFile
 * directly, since there is no text to write.
 */
#include "harness/fixtures_dir.h"
#include "core/save_check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "content/content_test_support.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/storage/storage.h"

namespace kw {
namespace {

std::string ReadText(const std::filesystem::path& path) { return Storage::ReadAllText(path).value_or(""); }

// Directory iteration has no defined order, so the names are sorted before they are compared with
// a list.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each check takes a fresh copy of the fixture content, as the command line loads its own.
class SaveCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("kestrowan-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  SaveCheckResult Check(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is fully on
    // disk before the check reads it.
    std::ofstream(dir / "KestrowanSave", std::ios::binary) << text;
    auto content = test::LoadFixtureContent();
    SaveCheckResult result = CheckSaveFile(*content, dir / "KestrowanSave");
    EXPECT_EQ(ReadText(dir / "KestrowanSave"), text);  // never written
    // Comparing the whole listing also catches an extra file, such as a copy kept beside the save.
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"KestrowanSave"});
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(SaveManager::Instance, nullptr);
    return result;
  }

  std::filesystem::path dir;
};

TEST_F(SaveCheckTest, AGoodFileIsCleanAndSummarised) {
  SaveCheckResult result = Check(ReadText(FixturesDir() + "/save/golden_save.json"));
  EXPECT_TRUE(result.Clean());
  EXPECT_EQ(result.Summary, (std::vector<std::string>{"campaign Alpha: 4 of 7 levels completed, 2 in hard mode",
                                                      "campaign Beta: 0 of 1 levels completed",
                                                      "special currency: 125", "used sandbox slots: 2 (0, 37)"}));
}

TEST_F(SaveCheckTest, ProblemsComeInTheLogsWords) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // One case each for text that breaks off, a number too large for a float, and a count that
  // parses but exceeds Alpha's 7 levels.
  const Case cases[] = {
      {R"({"SpecialCurrencyAmount": 5, "Campaigns": [)", "Cannot load file at "},
      {R"({"SandboxLevels": {"1": {"PlacedSandboxItems": [{"PositionY": 1e39}]}}})",
       "/SandboxLevels/1/PlacedSandboxItems/0/PositionY: number outside the float range"},
      {R"({"Campaigns": [{"LevelsCompleted": 2147483647}]})", "/Campaigns/0/LevelsCompleted: 2147483647 is outside 0..7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SaveCheckResult result = Check(c.text);
    EXPECT_FALSE(result.Clean());
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_NE(result.Problems[0].find(c.problem), std::string::npos) << result.Problems[0];
  }
  // The count is reported as a problem and still summarised, held to 7, so a problem does not
  // empty the summary.
  EXPECT_EQ(Check(R"({"Campaigns": [{"LevelsCompleted": 2147483647}]})").Summary.front(),
            "campaign Alpha: 7 of 7 levels completed");
}

TEST_F(SaveCheckTest, AMissingFileIsAProblem) {
  auto content = test::LoadFixtureContent();
  SaveCheckResult result = CheckSaveFile(*content, dir / "nothing-here");
  ASSERT_EQ(result.Problems.size(), 1u);
  EXPECT_NE(result.Problems[0].find("File does not exist"), std::string::npos);
  // Looking for the file must not create it.
  EXPECT_TRUE(FilesIn(dir).empty());
}

TEST_F(SaveCheckTest, AFolderIsSaidToBeOneNotReadAsAnEmptyFile) {
  std::filesystem::create_directories(dir / "KestrowanSave");
  auto content = test::LoadFixtureContent();
  SaveCheckResult result = CheckSaveFile(*content, dir / "KestrowanSave");
  ASSERT_EQ(result.Problems.size(), 1u);
  EXPECT_NE(result.Problems[0].find("it is a folder, not a file"), std::string::npos) << result.Problems[0];
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"KestrowanSave"});
}

}  // namespace
}  // namespace kw
