#include "units/soldier_template_parts.h"

#include "combat/damage.h"
#include "combat/health.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/movement.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, int frames, float frameRate, bool loop,
                                    std::vector<AnimationEvent> events = {}) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->frames.resize(static_cast<size_t>(frames));
  clip->frameRate = frameRate;
  clip->loop = loop;
  clip->events = std::move(events);
  return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> SoldierClips(std::string_view, std::string_view) {
  // Timing only, until the painted soldiers arrive: the aim, the shot and the end of the reload
  // at the frames the rifleman's cycle relies on.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Clip("Idle", 4, 6, true));
    c->AddState("Move", Clip("Move", 4, 8, true));
    c->AddState("Shoot", Clip("Shoot", 24, 12, true, {{0.3f, "OnAim"}, {0.6f, "OnShoot"}, {1.9f, "OnReloadFinished"}}));
    for (const char* death : {"Death", "DeathRetreat", "DeathGas", "DeathFire"}) c->AddState(death, Clip(death, 6, 10, false));
    return c;
  }();
  return controller;
}

SoldierParts AddSoldierParts(GameObject& root, std::shared_ptr<const AnimatorController> animations, Vector2 muzzle) {
  SoldierParts parts;
  root.AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>().SetController(std::move(animations));
  root.AddComponent<Rigidbody2D>();
  root.AddComponent<Movement>();
  root.AddComponent<Health>().CurrentHealth = 100;
  root.AddComponent<Damage>();
  root.AddComponent<Range>();
  root.AddComponent<RangeTarget>();
  auto& fade = root.AddComponent<FadeoutSpriteRenderer>();
  fade.SetDurationBeforeFadeout(2.5f);
  fade.SetFadeoutDuration(1.5f);

  GameObject& body = CreateObject("Body", &root.transform());
  body.AddComponent<BoxCollider2D>(SoldierBodySize, Vector2{0, SoldierBodySize.y / 2});

  GameObject& muzzlePoint = CreateObject("Muzzle", &root.transform());
  muzzlePoint.transform().SetLocalPosition(muzzle);
  parts.muzzle = &muzzlePoint.transform();

  GameObject& flames = CreateObject("FireDeathEffect", &root.transform());
  flames.AddComponent<SpriteRenderer>().SetSortingOrder(1);
  flames.SetActive(false);
  parts.fireDeathEffect = &flames;
  return parts;
}

}  // namespace kw
