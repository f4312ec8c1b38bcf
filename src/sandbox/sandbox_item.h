#pragma once
// On the root of every item placed in the sandbox editor: which catalogue entry it is, whether it
// is a trench (the spacing rule holds it) or bound to the ground line, its depth, and the flash
// that shows it is held: green where it may go down, red where a trench may not.
//
// The flash blends every sprite of the item toward the colour, the amount swinging between a
// rest and a peak once a second, for ever, until StopSelectedEffect gives each renderer its own
// colour and material back. Only one item is held at a time.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/tween/tween.h"

namespace kw {

class BoxCollider2D;
class SpriteRenderer;

class SandboxItem final : public Component {
 public:
  struct FlashLook {
    Color color;
    float restAmount;
    float peakAmount;
  };
  static constexpr FlashLook Green{Color(0, 1, 0, 1), 0.2f, 0.5f};
  static constexpr FlashLook Red{Color(1, 0, 0, 1), 0.4f, 0.7f};
  // Each way, rest to peak and back.
  static constexpr float FlashStepSeconds = 1.0f;

  SandboxItem(bool lockedOnYAxis, bool isTrench) : _lockedOnYAxis(lockedOnYAxis), _isTrench(isTrench) {}

  // Position of the item's SandboxItemData in the catalogue; set by the manager when it creates it.
  int ID = 0;

  bool LockedOnYAxis() const { return _lockedOnYAxis; }
  bool IsTrench() const { return _isTrench; }
  BoxCollider2D* BoxCollider() const { return _boxCollider; }

  // Turned a half turn about the vertical axis (exactly 180 degrees).
  bool IsFlipped() const;

  // The material's kind is kept; its colour and amount are the effect's.
  void StartSelectedEffectGreen(const Material& material);
  void StartSelectedEffectRed(const Material& material);
  void StopSelectedEffect();
  bool IsPlayingGreenEffect() const { return _isPlayingGreenEffect; }
  bool IsPlayingRedEffect() const { return _isPlayingRedEffect; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartSelectedEffect(const Material& material, const FlashLook& look);
  void ApplyFlashAmount(float amount);

  bool _lockedOnYAxis;
  bool _isTrench;
  std::vector<SpriteRenderer*> _spriteRenderers;
  std::vector<Color> _originalColors;
  std::vector<Material> _originalMaterials;
  bool _effectStarted = false;
  Sequence _selectedEffect;
  Material _selectedMaterial;
  BoxCollider2D* _boxCollider = nullptr;
  bool _isPlayingGreenEffect = false;
  bool _isPlayingRedEffect = false;
};

}  // namespace kw
