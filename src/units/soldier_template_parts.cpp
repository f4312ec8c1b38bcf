/*
 * Assembles the components and child objects that soldier templates have in common, and offers the
 * helpers a kind adds its own parts with. AddSoldierParts comes first: it creates the muzzle and
 * the death flames and hands them back in SoldierParts, which the later helpers read.
 */
#include "units/soldier_template_parts.h"

#include <algorithm>

#include "combat/art/effects_art.h"
#include "combat/bullet_effect.h"
#include "combat/damage.h"
#include "combat/health.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/art/soldier_art.h"
#include "units/movement.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

bool HasSoldierArt(std::string_view country) {
  const auto& countries = SoldierArtCountries();
  return std::find(countries.begin(), countries.end(), country) != countries.end();
}

std::shared_ptr<const AnimatorController> SoldierClips(std::string_view country, std::string_view kind) {
  return HasSoldierArt(country) ? SoldierAnimations(country, kind) : nullptr;
}

// Fills in only the muzzle and the death flames; the caller must set the unit, the sound and the
// art points before passing the result on.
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
  // The picture stays whole for 2.5 s and then fades over 1.5 s, 4 s in all.
  fade.SetDurationBeforeFadeout(2.5f);
  fade.SetFadeoutDuration(1.5f);

  GameObject& body = CreateObject("Body", &root.transform());
  // The box is centred half its height up, at 0.43, so it spans from 0 at the feet to 0.86.
  body.AddComponent<BoxCollider2D>(SoldierBodySize, Vector2{0, SoldierBodySize.y / 2});

  GameObject& muzzlePoint = CreateObject("Muzzle", &root.transform());
  muzzlePoint.transform().SetLocalPosition(muzzle);
  parts.muzzle = &muzzlePoint.transform();

  GameObject& flames = CreateObject("FireDeathEffect", &root.transform());
  flames.AddComponent<SpriteRenderer>().SetSortingOrder(1);
  flames.AddComponent<Animator>().SetController(BurningAnimations());
  // The flames stay hidden in the template; the controller gets them through the pointer below.
  flames.SetActive(false);
  parts.fireDeathEffect = &flames;
  return parts;
}

void AddAimedFire(GameObject& root, const SoldierParts& parts, int traceProbability) {
  root.AddComponent<Shooting>();
  auto& effect = root.AddComponent<BulletEffect>();
  // The muzzle is dereferenced here, so parts must come from AddSoldierParts.
  effect.SetWeaponEndPoint(*parts.muzzle);
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletRicochetPrefab(BulletRicochetTemplateName);
  effect.SetBulletTraceProbability(traceProbability);
}

Transform& AddSoldierPoint(GameObject& root, std::string name, Vector2 at) {
  GameObject& point = CreateObject(std::move(name), &root.transform());
  // The position is relative to the root, so the point moves along with the soldier.
  point.transform().SetLocalPosition(at);
  return point.transform();
}

}  // namespace kw
