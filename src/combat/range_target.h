#pragma once
// Marks an object as something shooters can aim at. Its own position counts for the front-most
// search; its Health (on the same object or the nearest ancestor) takes the hits.
#include "platform/core/component.h"

namespace kw {

class Health;

class RangeTarget : public Component {
 public:
  kw::Health* Health() const { return _health; }

 protected:
  void Awake() override;
  // A target whose object goes without dying (scene unload, a test) leaves the registry too.
  void OnDestroy() override;

 private:
  kw::Health* _health = nullptr;
};

}  // namespace kw
