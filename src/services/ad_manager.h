#pragma once
// Rewarded video adverts. Until the advert services arrive this is a provider with no fill:
// it only records that the game initialised it and that the terms were accepted.
#include "platform/core/component.h"

namespace kw {

class AdManager : public Component {
 public:
  static inline AdManager* Instance = nullptr;

  void Initialize();
  void TermsOfServiceAccepted();
  bool IsInitialized() const { return _initialized; }
  bool HasConsent() const { return _consent; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _initialized = false;
  bool _consent = false;
};

}  // namespace kw
