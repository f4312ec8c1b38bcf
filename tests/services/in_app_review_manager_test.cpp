// The review prompt's two stages over a scripted service: prepared once the service answers,
// shown once, nothing stored when the request fails, and a prompt prepared in an earlier run.
#include <gtest/gtest.h>

#include <vector>

#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "services/in_app_review_manager.h"

namespace kw {
namespace {

// Answers a request with `error` (a handle without one) and a launch when the test closes it.
struct ScriptedReview final : ReviewService {
  void RequestReviewFlow(RequestDone done) override {
    ++requests;
    pendingRequest = std::move(done);
  }
  void LaunchReviewFlow(ReviewInfo info, std::function<void()> done) override {
    launched.push_back(info.token);
    pendingLaunch = std::move(done);
  }
  void Update(float) override {
    if (auto done = std::exchange(pendingRequest, {})) error ? done(error, {}) : done(0, {++tokens});
    if (closeNow)
      if (auto done = std::exchange(pendingLaunch, {})) done();
  }
  int error = 0;
  bool closeNow = false;
  int requests = 0;
  uint64_t tokens = 40;
  std::vector<uint64_t> launched;
  RequestDone pendingRequest;
  std::function<void()> pendingLaunch;
};

struct ReviewTest : ::testing::Test {
  GameHarness h;
  ScriptedReview* service = nullptr;
  InAppReviewManager* review = nullptr;
  ReviewTest() {
    auto owned = std::make_unique<ScriptedReview>();
    service = owned.get();
    review = &CreateObject("managers").AddComponent<InAppReviewManager>(std::move(owned));
    h.Step();
  }
  int Pref() { return PlayerPrefs::GetInt(InAppReviewManager::ShouldPromptUserForReviewKey, 0); }
};

TEST_F(ReviewTest, APreparedPromptIsShownOnceAndTheStoredFlagClearedAtTheLaunch) {
  review->StartLaunchReviewFlow();
  h.Step(2);
  EXPECT_TRUE(service->launched.empty()) << "nothing prepared, nothing shown";

  review->StartRequestReviewFlow();
  EXPECT_EQ(Pref(), 0) << "stored only once the service answered";
  h.Step(2);
  EXPECT_EQ(Pref(), 1);
  EXPECT_TRUE(review->HasPreparedPrompt());

  review->StartLaunchReviewFlow();
  EXPECT_EQ(Pref(), 0) << "cleared at once, however the player leaves the prompt";
  h.Step(2);
  EXPECT_EQ(service->launched, (std::vector<uint64_t>{41}));
  EXPECT_TRUE(review->HasPreparedPrompt()) << "held while the prompt is up";
  service->closeNow = true;
  h.Step(2);
  EXPECT_FALSE(review->HasPreparedPrompt());

  review->StartLaunchReviewFlow();
  h.Step(2);
  EXPECT_EQ(service->launched.size(), 1u);
  EXPECT_EQ(service->requests, 1);
}

TEST_F(ReviewTest, AFailedRequestStoresNothing) {
  service->error = 3;
  review->StartRequestReviewFlow();
  h.Step(2);
  EXPECT_EQ(Pref(), 0);
  EXPECT_FALSE(review->HasPreparedPrompt());
  review->StartLaunchReviewFlow();
  h.Step(2);
  EXPECT_TRUE(service->launched.empty());
}

// The game closed between the stages: the flag survived, the handle did not.
TEST_F(ReviewTest, APromptPreparedInAnEarlierRunIsPreparedAgainThenShown) {
  PlayerPrefs::SetInt(InAppReviewManager::ShouldPromptUserForReviewKey, 1);
  service->closeNow = true;
  review->StartLaunchReviewFlow();
  EXPECT_EQ(Pref(), 0);
  h.Step(3);
  EXPECT_EQ(service->requests, 1);
  EXPECT_EQ(service->launched, (std::vector<uint64_t>{41}));

  PlayerPrefs::SetInt(InAppReviewManager::ShouldPromptUserForReviewKey, 1);
  service->error = 5;
  review->StartLaunchReviewFlow();
  h.Step(3);
  EXPECT_EQ(service->launched.size(), 1u) << "no handle to be had: nothing shown";
}

}  // namespace
}  // namespace kw
