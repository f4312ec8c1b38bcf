#include "combat/shot_effect_templates.h"

#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

namespace {

// A thin hot streak and a puff of dust, painted on first use.
const SpriteAtlas& ShotEffectsAtlas() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder builder;
    builder.Add("trace", {56, 4}, [](Painter& p) {
      p.FillRoundedRect({0, 0.5f, 56, 3}, 1.5f, Paint::Linear({0, 0}, {56, 0}, Color::Hex(0xFFE9A8, 0), Color::Hex(0xFFF4D0, 0.95f)));
    }, {{1, 0.5f}, 64, {}});
    builder.Add("ricochet", {22, 14}, [](Painter& p) {
      p.FillEllipse({8, 9}, {7, 4.5f}, Color::Hex(0x8C7A5E, 0.8f));
      p.FillEllipse({15, 8}, {5, 3.5f}, Color::Hex(0xA89474, 0.7f));
      p.FillEllipse({11, 5}, {4, 3}, Color::Hex(0xC2B08E, 0.6f));
    }, {{0.5f, 0.2f}, 64, {}});
    return builder.Build();
  }();
  return atlas;
}

}  // namespace

void RegisterShotEffectTemplates() {
  ObjectTemplates::Register(BulletTraceTemplateName, [](GameObject& root) {
    auto& sr = root.AddComponent<SpriteRenderer>();
    sr.SetSprite(ShotEffectsAtlas().Get("trace"));
    sr.SetSortingOrder(2);
  });
  ObjectTemplates::Register(BulletRicochetTemplateName, [](GameObject& root) {
    auto& sr = root.AddComponent<SpriteRenderer>();
    sr.SetSprite(ShotEffectsAtlas().Get("ricochet"));
    sr.SetSortingOrder(1);
    auto& fade = root.AddComponent<FadeoutSpriteRenderer>();
    fade.SetFadeoutOnStart(true);
    fade.SetDurationBeforeFadeout(0.05f);
    fade.SetFadeoutDuration(0.35f);
  });
}

}  // namespace kw
