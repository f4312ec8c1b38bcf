// Progression analytics: the names of a first win's event, nothing before the terms, and the
// desktop's file of JSON lines, which a folder that cannot be written only logs about.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/campaign_data.h"
#include "content/chapter_data.h"
#include "content/content_test_support.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/log/log.h"
#include "platform/storage/date_time.h"
#include "services/analytics_manager.h"
#include "services/local_analytics_service.h"

namespace kw {
namespace {

// Checks which progression events AnalyticsManager sends and how LocalAnalyticsService writes them
// to disk. RecordingAnalytics flattens each event into one line, the status and then the names
// separated by spaces, and appends it to a vector in the fixture, since the service itself is
// handed over to the manager. Events reach that vector once analytics is initialised, either
// directly or by accepting the terms through GameManager. The LocalAnalyticsServiceTest cases use
// the file service on its own, without a manager.
struct RecordingAnalytics final : AnalyticsService {
  explicit RecordingAnalytics(std::vector<std::string>& sent) : sent(sent) {}
  void Initialize() override {}
  void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names) override {
    std::string line = ProgressionStatusName(status);
    for (const auto& name : names) line += " " + name;
    sent.push_back(line);
  }
  std::vector<std::string>& sent;
};

// A missing file gives an empty list, while a blank or broken line makes the parser throw and so
// fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

struct AnalyticsTest : ::testing::Test {
  GameHarness h;
  std::unique_ptr<ContentCatalog> content = test::LoadFixtureContent();
  std::vector<std::string> sent;
  AnalyticsManager* analytics = nullptr;

  AnalyticsTest() {
    GameObject& go = CreateObject("managers");
    go.AddComponent<GameManager>(*content);
    analytics = &go.AddComponent<AnalyticsManager>(std::make_unique<RecordingAnalytics>(sent));
  }
  // The lookup result is dereferenced unchecked, so the id must be one the fixture content holds.
  CampaignData& Campaign(const std::string& id) { return *content->FindCampaign(id); }
  // Chapter and index are zero-based positions without a bounds check, unlike the names in the
  // events, which count from 1.
  CampaignLevelData& Level(const std::string& campaign, int chapter, int index) {
    return *Campaign(campaign).Chapters()[chapter]->Levels()[index];
  }
};

TEST_F(AnalyticsTest, AFirstWinNamesItsCampaignItsNumberInTheCampaignAndItsMode) {
  analytics->Initialize();
  // Level numbers run on across chapters: if the first chapter had 3 levels, the first level of
  // the second would be Level_4.
  const int firstChapter = static_cast<int>(Campaign("alpha").Chapters()[0]->Levels().size());
  CampaignLevelData& hard = Level("alpha", 0, 0);
  hard.IsHardMode = true;
  analytics->CampaignLevelCompletedFirstTime(Campaign("alpha"), Level("alpha", 1, 0));
  analytics->CampaignLevelCompletedFirstTime(Campaign("beta"), Level("beta", 0, 0));
  analytics->CampaignLevelCompletedFirstTime(Campaign("alpha"), hard);
  // This is the same object that Level("alpha", 0, 0) returns below, so the flag is put back
  // before it is used again.
  hard.IsHardMode = false;
  // Not one of the game's campaigns: nothing to name it by.
  CampaignData stray;
  // The level does belong to a known campaign, so it is the campaign argument alone that keeps
  // this event from being sent.
  analytics->CampaignLevelCompletedFirstTime(stray, Level("alpha", 0, 0));
  EXPECT_EQ(sent, (std::vector<std::string>{"Complete Campaign_1 Level_" + std::to_string(firstChapter + 1) + " Normal",
                                            "Complete Campaign_2 Level_1 Normal", "Complete Campaign_1 Level_1 Hard"}));
}

TEST_F(AnalyticsTest, NothingIsSentBeforeTheTermsAreAccepted) {
  analytics->CampaignLevelCompletedFirstTime(Campaign("alpha"), Level("alpha", 0, 0));
  EXPECT_TRUE(sent.empty());
  // Accepting the terms is what initialises analytics here; the test makes no Initialize call of
  // its own.
  GameManager::Instance->OnClickTermsOfServiceAccept();
  EXPECT_TRUE(analytics->IsInitialized());
  EXPECT_TRUE(sent.empty()) << "what came before is dropped, not kept for later";
  analytics->CampaignLevelCompletedFirstTime(Campaign("alpha"), Level("alpha", 0, 0));
  EXPECT_EQ(sent.size(), 1u);
}

TEST(LocalAnalyticsServiceTest, AppendsOneJsonLinePerEvent) {
  GameHarness h;
  const auto file = h.DataDir() / LocalAnalyticsService::FileName;
  // A fixed clock makes the time text predictable: the offset of 60 minutes appears as +01:00 in
  // the expected line.
  const DateTime at = *DateTime::FromParts(2027, 1, 4, 18, 40, 2, 0, DateTime::Kind::Local, 60);
  LocalAnalyticsService service(file, [at] { return at; });
  service.Initialize();
  service.SendProgressionEvent(ProgressionStatus::Complete, {"Campaign_1", "Level_3", "Normal"});
  service.SendProgressionEvent(ProgressionStatus::Complete, {"Campaign_2", "Level_1", "Hard"});
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  // Comparing parsed values ignores key order and spacing, but an extra or missing key still
  // fails.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": "2027-01-04T18:40:02+01:00", "event": "progression",
                                               "status": "Complete", "names": ["Campaign_1", "Level_3", "Normal"]})"));
  EXPECT_EQ(lines[1]["names"], nlohmann::json::array({"Campaign_2", "Level_1", "Hard"}));
}

// A file in the way of the folder fails as a read-only folder or a full disk does, for root too.
TEST(LocalAnalyticsServiceTest, AFileThatCannotBeWrittenIsLoggedOnceAndTheGameGoesOn) {
  GameHarness h;
  std::ofstream(h.DataDir() / "blocked") << "not a folder";
  LocalAnalyticsService service(h.DataDir() / "blocked" / LocalAnalyticsService::FileName);
  // Capturing starts before Initialize, so the message counts whether the service notices the
  // problem there or at the first event.
  LogCapture log;
  service.Initialize();
  for (int i = 0; i < 3; ++i) service.SendProgressionEvent(ProgressionStatus::Complete, {"Campaign_1", "Level_1", "Normal"});
  const std::string text = log.Text();
  const auto first = text.find("analytics: cannot write");
  ASSERT_NE(first, std::string::npos) << text;
  // Searching on from just past the first match finds a repeat, which three failed events would
  // produce if each one logged.
  EXPECT_EQ(text.find("analytics: cannot write", first + 1), std::string::npos) << text;
}

}  // namespace
}  // namespace kw
