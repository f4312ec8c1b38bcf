#include "combat/shot_effect_templates.h"

#include "combat/art/effects_art.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/sprite/sprite_renderer.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

namespace {

// The ricochet's clip lasts this long and ends on an empty frame; the object goes after it.
constexpr float RicochetSeconds = 0.3f;

}  // namespace

void RegisterShotEffectTemplates() {
  ObjectTemplates::Register(BulletTraceTemplateName, [](GameObject& root) {
    auto& sr = root.AddComponent<SpriteRenderer>();
    sr.SetSprite(BulletTraceSprite());
    sr.SetSortingOrder(2);
  });
  ObjectTemplates::Register(BulletRicochetTemplateName, [](GameObject& root) {
    root.AddComponent<SpriteRenderer>().SetSortingOrder(1);
    root.AddComponent<Animator>().SetController(ImpactDustAnimations());
    auto& fade = root.AddComponent<FadeoutSpriteRenderer>();
    fade.SetFadeoutOnStart(true);
    fade.SetDurationBeforeFadeout(RicochetSeconds);
    fade.SetFadeoutDuration(0.05f);
  });
}

}  // namespace kw
