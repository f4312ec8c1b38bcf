#include "services/analytics_manager.h"

#include <spdlog/spdlog.h>

#include "core/singleton.h"

namespace kw {

void AnalyticsManager::Awake() { ClaimInstance(Instance, *this); }
void AnalyticsManager::OnDestroy() { ReleaseInstance(Instance, *this); }

void AnalyticsManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  spdlog::info("analytics initialised");
}

void InAppReviewManager::Awake() { ClaimInstance(Instance, *this); }
void InAppReviewManager::OnDestroy() { ReleaseInstance(Instance, *this); }

}  // namespace kw
