#pragma once
// Progression analytics. Until the analytics services arrive this only records initialisation.
#include "platform/core/component.h"

namespace kw {

class AnalyticsManager : public Component {
 public:
  static inline AnalyticsManager* Instance = nullptr;

  void Initialize();
  bool IsInitialized() const { return _initialized; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _initialized = false;
};

// The store-review prompt; nothing to do until the review services arrive.
class InAppReviewManager : public Component {
 public:
  static inline InAppReviewManager* Instance = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace kw
