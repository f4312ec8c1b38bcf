#pragma once
// The store-review prompt, asked for once, in two stages: prepared when the player has won the
// fifth level of the first campaign (the level manager calls StartRequestReviewFlow), shown the
// next time the main menu opens after a campaign level (its navigator calls
// StartLaunchReviewFlow). A persistent manager of the start-up scene, reached through Instance.
//
// Between the stages the stored preference "PromptUserForReview" is 1; launching sets it back to
// 0 at once, so the prompt shows once however the player leaves it. A failed request stores
// nothing. The prepared prompt itself lives in memory only: when the game was closed between the
// stages, the launch prepares a new one first (and shows nothing if that fails).
#include <memory>

#include "platform/core/component.h"
#include "platform/review/review_service.h"

namespace kw {

class InAppReviewManager : public Component {
 public:
  static inline InAppReviewManager* Instance = nullptr;
  static constexpr const char* ShouldPromptUserForReviewKey = "PromptUserForReview";

  // Without a service nothing is ever shown.
  explicit InAppReviewManager(std::unique_ptr<ReviewService> service = nullptr);
  ~InAppReviewManager() override;

  void StartRequestReviewFlow();
  void StartLaunchReviewFlow();

  // A prepared prompt is held (between the stages, in this run).
  bool HasPreparedPrompt() const { return static_cast<bool>(_playReviewInfo); }
  ReviewService* Service() const { return _reviewManager.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Asks the service for a prompt and keeps it; nothing kept when the request fails.
  Routine PrepareReviewInfo();
  Routine RequestReviewFlow();
  Routine LaunchReviewFlow();

  std::unique_ptr<ReviewService> _reviewManager;
  ReviewService::ReviewInfo _playReviewInfo;
};

}  // namespace kw
