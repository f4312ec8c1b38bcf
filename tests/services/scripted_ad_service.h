#pragma once
// An advertising service the test drives by hand: it records what the manager asked of it, and
// the test answers the initialisation and raises the service's events itself.
#include <string>
#include <vector>

#include "platform/ads/rewarded_ad_service.h"

namespace kw::test {

class ScriptedAdService final : public RewardedAdService {
 public:
  void SetPrivacyDialogEnabled(bool enabled) override { privacyDialog = enabled; }
  void SetPrivacyFlags(const AdPrivacyFlags& flags) override {
    privacy = flags;
    privacySet = true;
  }
  void SetAutomaticRetry(bool enabled) override { automaticRetry = enabled; }
  void SetPausesGame(bool enabled) override { pausesGame = enabled; }
  void Initialize(InitializedCallback done) override {
    ++initializeCalls;
    pendingInit = std::move(done);
  }
  void Load() override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  void Show(const std::string& placement) override {
    shown.push_back(placement);
    loaded = false;
  }
  void Update(float) override {}

  // Answers the pending Initialize.
  void FinishInit(bool success, const std::string& error = "") {
    if (auto done = std::move(pendingInit)) done(success, error);
  }

  bool privacyDialog = true;
  AdPrivacyFlags privacy;
  bool privacySet = false;
  bool automaticRetry = false;
  bool pausesGame = true;
  int initializeCalls = 0;
  InitializedCallback pendingInit;
  int loads = 0;
  bool loaded = false;
  std::vector<std::string> shown;
};

}  // namespace kw::test
