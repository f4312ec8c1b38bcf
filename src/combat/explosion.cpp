/*
 * Carries a blast from its first frame to its spent state, and gives callers short ways to set one
 * off. Start launches the switch-off routine, shows a crater, throws debris and registers the
 * object with SpentBlasts, which times FadeCrater; GiveBackCrater then ends the crater's use here.
 * Since damage is dealt at the first frame, SpawnExplosion sets layers and damage right after
 * instantiating. Mines and barrels use SetOffCharge and SpendBlast on a child object instead,
 * without an Explosion component.
 */
#include "combat/explosion.h"

#include <algorithm>

#include "combat/area_damage.h"
#include "combat/blast_litter.h"
#include "combat/debris_flight.h"
#include "combat/spent_blasts.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"

namespace kw {

namespace {

// Seconds of the blast clip the animator plays (0 without one: the blast is over at once).
float BlastSeconds(const Animator* animator) { return animator ? animator->CurrentStateLength() : 0; }

}  // namespace

void Explosion::Awake() {
  _spriteRenderer = GetComponent<SpriteRenderer>();
  _animator = GetComponent<Animator>();
  _myCollider = GetComponent<Collider2D>();
  _areaDamage = GetComponent<AreaDamage>();
  _debrisFlight = GetComponent<DebrisFlight>();
}

void Explosion::Start() {
  StartRoutine(SwitchOff());
  ShowCrater();
  if (_debrisFlight) _debrisFlight->Throw();
  // Spent blasts would pile up over a long battle: the object goes once its crater has faded.
  SpentBlasts::Get().Add(*this, gameObject().engine().Clock().time);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(_explosionSound);
}

Routine Explosion::SwitchOff() {
  co_await Wait(BlastSeconds(_animator));
  if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
  if (_animator) _animator->SetEnabled(false);
  SetEnabled(false);
  if (_myCollider) _myCollider->SetEnabled(false);
  if (_areaDamage) _areaDamage->SetEnabled(false);
  // Set last, so IsSpent turns true only once picture, animator, collider and damage are all off.
  _spent = true;
}

void Explosion::ShowCrater() {
  // With no variants or no maker _crater stays null, and the crater methods below return early.
  if (_craterVariants <= 0 || !_makeCrater) return;
  _shownCrater = CosmeticRandom().Range(0, _craterVariants);
  Engine& engine = gameObject().engine();
  engine.BeginBuild();  // woken once, when it shows
  _crater = &_makeCrater(transform(), _shownCrater, _craterScale);
  engine.EndBuild();
  _crater->SetActive(true);
}

// A delay already past, say -2, is raised to 0, so the fade starts at once.
void Explosion::FadeCrater(float delay) {
  if (!_crater) return;
  if (auto* sr = _crater->GetComponent<SpriteRenderer>())
    _craterFade = TweenFade(*sr, 0, CraterFadeSeconds).SetDelay(std::max(0.0f, delay));
}

void Explosion::GiveBackCrater() {
  if (!_crater) return;
  // The tween must stop first: a crater handed on to another blast would otherwise go on fading.
  _craterFade.Kill();
  if (BlastLitter::Instance) BlastLitter::Instance->Give(*_crater);
  _crater = nullptr;
}

GameObject* Explosion::ShownCrater() const {
  if (!_crater) return nullptr;
  auto* sr = _crater->GetComponent<SpriteRenderer>();
  // A crater faded to alpha 0 reads as gone, though _crater stays set until GiveBackCrater.
  return sr && sr->Alpha() <= 0 ? nullptr : _crater;
}

void SetOffCharge(GameObject* blast, Animator* animator) {
  if (blast) blast->SetActive(true);
  if (animator) animator->SetEnabled(true);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SmallExplosion);
}

Routine SpendBlast(GameObject* blast, const Animator* animator) {
  co_await Wait(BlastSeconds(animator));
  if (blast) blast->SetActive(false);
}

LayerMask OpposingBlastLayers(bool isPlayer) {
  return LayerMask::Layer(isPlayer ? GameManager::EnemyLayer : GameManager::PlayerLayer) |
         LayerMask::Layer(GameManager::ProximityLayer);
}

Explosion& SpawnExplosion(std::string_view templateName, Vector2 position, LayerMask layers, std::optional<float> damage) {
  GameObject& object = Instantiate(templateName, {position.x, position.y, 0}, Vector3{});
  Explosion* explosion = object.GetComponent<Explosion>();
  AreaDamage& area = explosion->BlastDamage();
  area.LayerMasks = layers;
  // The optional is tested for presence, not value, so an explicit 0 does replace the template's
  // damage.
  if (damage) area.CurrentDamage = *damage;
  return *explosion;
}

}  // namespace kw
