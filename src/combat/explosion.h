#pragma once
// The blast that every shell, grenade and bomb creates. Its AreaDamage (on the same object, with
// damage on start) hits once at the explosion's first frame; at that frame the explosion also
// shows one of its craters, chosen at random, throws its debris and plays its sound. When the
// blast clip is over the picture, animator, collider and damage switch off; the crater fades and
// then the whole object goes.
//
// Creating one (SpawnExplosion does all of it):
//   GameObject& o = Instantiate(ShellExplosionTemplateName, {x, y, 0}, Vector3{});
//   Explosion& e = *o.GetComponent<Explosion>();
//   e.BlastDamage().LayerMasks = OpposingBlastLayers(isPlayer);   // before its first frame
//   e.BlastDamage().CurrentDamage = damage->CurrentDamage;        // only for a unit's shells
// The explosion needs nobody after that: a thrower or crew that dies meanwhile changes nothing,
// and each victim counts itself by its own side.
//
// A carried explosion (an inactive child, as an artillery strike holds them) goes off when it is
// activated.
#include <optional>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace kw {

class Animator;
class AreaDamage;
class Collider2D;
class DebrisFlight;
class GameObject;
class SpriteRenderer;
class Transform;

class Explosion : public Component {
 public:
  // A crater shows this long, then fades over CraterFadeSeconds; the object goes after that.
  static constexpr float CraterHoldSeconds = 8;
  static constexpr float CraterFadeSeconds = 4;

  // Makes crater picture number `variant` under parent, switched off.
  using CraterMaker = GameObject& (*)(Transform& parent, int variant, float scale);
  // Content of the template: its craters (variants of them, at least one, at a scale), a
  // DebrisFlight with its inactive pieces, and the sound. Only the crater shown is made, when
  // the blast goes off: a blast is made every few frames and shows one of its variants.
  void SetCraters(int variants, float scale, CraterMaker make) {
    _craterVariants = variants;
    _craterScale = scale;
    _makeCrater = make;
  }
  void SetExplosionSound(AudioManager::SoundFX::Sound sound) { _explosionSound = sound; }

  AreaDamage& BlastDamage() const { return *_areaDamage; }
  // The crater on show; null before the first frame and once it has faded.
  GameObject* ShownCrater() const;
  // The blast clip is over and the object switched off.
  bool IsSpent() const { return _spent; }
  // Starts the crater's fade after delay seconds (SpentBlasts times it).
  void FadeCrater(float delay);
  // The explosion is about to go: its crater goes back to the scene's BlastLitter.
  void GiveBackCrater();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine SwitchOff();
  void ShowCrater();

  SpriteRenderer* _spriteRenderer = nullptr;
  Animator* _animator = nullptr;
  Collider2D* _myCollider = nullptr;
  AreaDamage* _areaDamage = nullptr;
  int _craterVariants = 0;
  float _craterScale = 1;
  CraterMaker _makeCrater = nullptr;
  GameObject* _crater = nullptr;  // the one shown, once made
  Tween _craterFade;
  DebrisFlight* _debrisFlight = nullptr;
  AudioManager::SoundFX::Sound _explosionSound = AudioManager::SoundFX::Sound::StandardExplosion;
  int _shownCrater = -1;
  bool _spent = false;
};

// What a unit's blasts hit: the opposing side's layer and "Proximity" (mines, barrels, wire).
LayerMask OpposingBlastLayers(bool isPlayer);

// A charge (mine, barrel) goes off: its inactive blast child (an AreaDamage with damage on start)
// hits at its next frame, the charge's animator plays the blast and the sound SmallExplosion plays.
void SetOffCharge(GameObject* blast, Animator* animator);
// For a charge's own blast child (mine, barrel): waits for the animator's playing clip to end,
// then switches the spent blast off so it no longer sits in the physics step.
Routine SpendBlast(GameObject* blast, const Animator* animator);

// Creates the named explosion template at `position` (z 0), unrotated, hitting `layers`, with
// `damage` instead of the template's when given. It goes off at its first frame.
Explosion& SpawnExplosion(std::string_view templateName, Vector2 position, LayerMask layers,
                          std::optional<float> damage = std::nullopt);

}  // namespace kw
