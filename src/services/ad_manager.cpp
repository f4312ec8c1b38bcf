#include "services/ad_manager.h"

#include <spdlog/spdlog.h>

#include "platform/core/engine.h"

namespace kw {

void AdManager::Awake() {
  if (Instance && Instance != this) {
    Destroy(*this);
    return;
  }
  Instance = this;
}

void AdManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  spdlog::info("adverts initialised");
}

void AdManager::TermsOfServiceAccepted() { _consent = true; }

}  // namespace kw
