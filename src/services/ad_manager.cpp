#include "services/ad_manager.h"

#include <spdlog/spdlog.h>

#include "core/singleton.h"

namespace kw {

void AdManager::Awake() { ClaimInstance(Instance, *this); }
void AdManager::OnDestroy() { ReleaseInstance(Instance, *this); }

void AdManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  spdlog::info("adverts initialised");
}

void AdManager::TermsOfServiceAccepted() { _consent = true; }

}  // namespace kw
