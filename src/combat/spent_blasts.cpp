#include "combat/spent_blasts.h"

#include "base/singleton.h"
#include "combat/explosion.h"
#include "platform/core/engine.h"

namespace kw {

namespace {

// A crater's fade is set going this long before it starts, with the rest as its delay, so it
// runs on the very frames a fade set going at the blast would.
constexpr double FadeLead = 1;

}  // namespace

SpentBlasts& SpentBlasts::Get() {
  if (!Instance) CreateObject("SpentBlasts").AddComponent<SpentBlasts>();
  return *Instance;
}

void SpentBlasts::Awake() { ClaimInstance(Instance, *this); }

void SpentBlasts::OnDestroy() { ReleaseInstance(Instance, *this); }

void SpentBlasts::Add(Explosion& explosion, double wentOff) { _holding.push_back({Ref<Explosion>(explosion), wentOff}); }

void SpentBlasts::Update() {
  const double now = gameObject().engine().Clock().time;
  while (!_holding.empty() && now >= _holding.front().wentOff + Explosion::CraterHoldSeconds - FadeLead) {
    Entry e = std::move(_holding.front());
    _holding.pop_front();
    if (Explosion* explosion = e.explosion.Get()) {
      explosion->FadeCrater(static_cast<float>(e.wentOff + Explosion::CraterHoldSeconds - now));
      _fading.push_back(std::move(e));
    }
  }
  while (!_fading.empty() && now >= _fading.front().wentOff + Explosion::CraterHoldSeconds + Explosion::CraterFadeSeconds) {
    if (Explosion* explosion = _fading.front().explosion.Get()) {
      explosion->GiveBackCrater();
      Destroy(explosion->gameObject());
    }
    _fading.pop_front();
  }
}

}  // namespace kw
