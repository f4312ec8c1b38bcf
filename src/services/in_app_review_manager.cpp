#include "services/in_app_review_manager.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "base/singleton.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"

namespace kw {

namespace {

struct RequestOutcome {
  bool done = false;
  int error = 0;
  ReviewService::ReviewInfo info;
};

}  // namespace

InAppReviewManager::InAppReviewManager(std::unique_ptr<ReviewService> service) : _reviewManager(std::move(service)) {}
InAppReviewManager::~InAppReviewManager() = default;

void InAppReviewManager::Awake() { ClaimInstance(Instance, *this); }
void InAppReviewManager::OnDestroy() { ReleaseInstance(Instance, *this); }

void InAppReviewManager::Update() {
  if (_reviewManager) _reviewManager->Update(Time::UnscaledDeltaTime());
}

void InAppReviewManager::StartRequestReviewFlow() {
  if (_reviewManager) StartRoutine(RequestReviewFlow());
}

// The outcome is shared with the callback, so a routine stopped before the answer leaves the
// callback writing into something still alive.
Routine InAppReviewManager::PrepareReviewInfo() {
  auto outcome = std::make_shared<RequestOutcome>();
  _reviewManager->RequestReviewFlow([outcome](int error, ReviewService::ReviewInfo info) {
    *outcome = {true, error, info};
  });
  // A named awaiter: g++ 12 destroys a capturing temporary in a co_await expression twice.
  WaitAwaiter answered = WaitUntil([outcome] { return outcome->done; });
  co_await answered;
  if (outcome->error != 0 || !outcome->info) {
    spdlog::info("review prompt: the request failed (error {})", outcome->error);
    co_return;
  }
  _playReviewInfo = outcome->info;
}

Routine InAppReviewManager::RequestReviewFlow() {
  co_await PrepareReviewInfo();
  if (_playReviewInfo) PlayerPrefs::SetInt(ShouldPromptUserForReviewKey, 1);
}

void InAppReviewManager::StartLaunchReviewFlow() {
  if (PlayerPrefs::GetInt(ShouldPromptUserForReviewKey, 0) != 1) return;
  PlayerPrefs::SetInt(ShouldPromptUserForReviewKey, 0);
  if (_reviewManager) StartRoutine(LaunchReviewFlow());
}

Routine InAppReviewManager::LaunchReviewFlow() {
  // Prepared in an earlier run, the handle went with it.
  if (!_playReviewInfo) co_await PrepareReviewInfo();
  if (!_playReviewInfo) co_return;
  auto closed = std::make_shared<bool>(false);
  _reviewManager->LaunchReviewFlow(_playReviewInfo, [closed] { *closed = true; });
  WaitAwaiter dismissed = WaitUntil([closed] { return *closed; });
  co_await dismissed;
  _playReviewInfo = {};
}

}  // namespace kw
