#pragma once
// Progression analytics: each campaign level won for the first time is reported as a progression
// event "Complete" with the names "Campaign_<n>" (its 1-based place among the game's campaigns),
// "Level_<n>" (its number in the campaign) and "Hard" or "Normal". A persistent manager of the
// start-up scene, reached through Instance.
//
// The service starts when the game manager says the terms of service are (or were) accepted;
// until then nothing is sent, and what would have been is dropped, not kept for later.
#include <memory>

#include "platform/analytics/analytics_service.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class CampaignData;
class CampaignLevelData;

class AnalyticsManager : public Component {
 public:
  static inline AnalyticsManager* Instance = nullptr;

  // Without a service the events are only logged.
  explicit AnalyticsManager(std::unique_ptr<AnalyticsService> service = nullptr);
  ~AnalyticsManager() override;

  void Initialize();
  bool IsInitialized() const { return _initialized; }
  // Called by the level manager once a first win is applied and saved, never for a replay.
  void CampaignLevelCompletedFirstTime(const CampaignData& campaignData, const CampaignLevelData& campaignLevelData);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AnalyticsService> _service;
  bool _initialized = false;
  ConnectionSet _gameConnections;
};

}  // namespace kw
