#include "services/analytics_manager.h"

#include <spdlog/spdlog.h>

#include "platform/core/engine.h"

namespace kw {

void AnalyticsManager::Awake() {
  if (Instance && Instance != this) {
    Destroy(*this);
    return;
  }
  Instance = this;
}

void AnalyticsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AnalyticsManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  spdlog::info("analytics initialised");
}

void InAppReviewManager::Awake() {
  if (Instance && Instance != this) {
    Destroy(*this);
    return;
  }
  Instance = this;
}

void InAppReviewManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace kw
