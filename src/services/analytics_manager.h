#pragma once
// Progression analytics. Until the analytics services arrive this only records initialisation.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class CampaignData;
class CampaignLevelData;

class AnalyticsManager : public Component {
 public:
  static inline AnalyticsManager* Instance = nullptr;

  void Initialize();
  bool IsInitialized() const { return _initialized; }
  // The progression event of a campaign level won for the first time: "Campaign_<n>",
  // "Level_<n>" and "Hard" or "Normal". Kept (and logged) until a service sends them.
  void CampaignLevelCompletedFirstTime(const CampaignData& campaignData, const CampaignLevelData& campaignLevelData);
  const std::vector<std::string>& ProgressionEvents() const { return _progressionEvents; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _initialized = false;
  std::vector<std::string> _progressionEvents;
  ConnectionSet _gameConnections;
};

// The store-review prompt; nothing to do until the review services arrive.
class InAppReviewManager : public Component {
 public:
  static inline InAppReviewManager* Instance = nullptr;
  static constexpr const char* ShouldPromptUserForReviewKey = "PromptUserForReview";

  // Prepares the prompt; with no review service to ask, it is ready at once.
  void StartRequestReviewFlow();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace kw
