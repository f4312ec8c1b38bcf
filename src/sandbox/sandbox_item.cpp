/*
 * Sets a placed item's depth and runs its held flash. Awake collects the sprite renderers once,
 * and the saved colours and materials share their indices. Starting a flash saves each renderer's
 * look and puts one shared flash material on all of them; stopping it, or destroying the item,
 * puts the saved look back.
 */
#include "sandbox/sandbox_item.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {

void SandboxItem::Awake() {
  _boxCollider = GetComponent<BoxCollider2D>();
  _spriteRenderers = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
  _originalColors.resize(_spriteRenderers.size());
  _originalMaterials.resize(_spriteRenderers.size());
  // A higher sorting order draws nearer, so it takes a smaller depth.
  if (!_spriteRenderers.empty()) {
    const Vector3 p = transform().Position();
    // Only the first renderer found counts: an order of 30 puts the item at z = -30.
    transform().SetPosition({p.x, p.y, -static_cast<float>(_spriteRenderers.front()->SortingOrder())});
  }
}

void SandboxItem::OnDestroy() { StopSelectedEffect(); }

bool SandboxItem::IsFlipped() const { return transform().EulerAngles().y == 180.0f; }

void SandboxItem::StartSelectedEffectGreen(const Material& material) {
  if (_isPlayingGreenEffect) return;
  // Ends the other colour's flash first, so that the look saved next is the item's own and not the
  // flash material. It also clears both flags, which is why this one is set afterwards.
  StopSelectedEffect();
  _isPlayingGreenEffect = true;
  StartSelectedEffect(material, Green);
}

void SandboxItem::StartSelectedEffectRed(const Material& material) {
  if (_isPlayingRedEffect) return;
  StopSelectedEffect();
  _isPlayingRedEffect = true;
  StartSelectedEffect(material, Red);
}

void SandboxItem::StartSelectedEffect(const Material& material, const FlashLook& look) {
  _selectedMaterial = material;
  _selectedMaterial.SetFlashColor(look.color);
  _selectedMaterial.SetFlashAmount(look.restAmount);
  for (size_t i = 0; i < _spriteRenderers.size(); ++i) {
    _originalColors[i] = _spriteRenderers[i]->GetColor();
    _originalMaterials[i] = _spriteRenderers[i]->Material();
    _spriteRenderers[i]->SetMaterial(_selectedMaterial);
  }
  _effectStarted = true;
  // The tween is linked to this object, so it never outlives the renderers it writes into.
  auto amount = [this] { return _selectedMaterial.FlashAmount(); };
  auto apply = [this](float v) { ApplyFlashAmount(v); };
  // One loop goes from rest to peak and back in 2 seconds, for green 0.2 to 0.5 to 0.2. It ends
  // where it began, so the restart shows no jump.
  _selectedEffect = Tweens::NewSequence();
  _selectedEffect.Append(Tweens::To(amount, apply, look.peakAmount, FlashStepSeconds).SetEase(Ease::Linear));
  _selectedEffect.Append(Tweens::To(amount, apply, look.restAmount, FlashStepSeconds).SetEase(Ease::Linear));
  _selectedEffect.SetLoops(-1, LoopType::Restart);
  _selectedEffect.SetLink(gameObject());
}

void SandboxItem::ApplyFlashAmount(float amount) {
  _selectedMaterial.SetFlashAmount(amount);
  for (SpriteRenderer* sr : _spriteRenderers) sr->SetMaterial(_selectedMaterial);
}

void SandboxItem::StopSelectedEffect() {
  // Without a started effect the saved arrays hold nothing to restore, so only the flags are
  // cleared.
  if (_effectStarted) {
    _selectedEffect.Kill();
    for (size_t i = 0; i < _spriteRenderers.size(); ++i) {
      _spriteRenderers[i]->SetColor(_originalColors[i]);
      _spriteRenderers[i]->SetMaterial(_originalMaterials[i]);
    }
    _effectStarted = false;
  }
  _isPlayingGreenEffect = false;
  _isPlayingRedEffect = false;
}

}  // namespace kw
