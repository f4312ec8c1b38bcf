#pragma once
// Draws a sprite at its object's transform: colour with alpha, flips, sorting order, material.
// Mirrored (y = 180) and turned (z) transforms, and their children, draw as the matrix says.
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/world_drawable.h"
#include "platform/sprite/sprite.h"

namespace kw {

class SpriteRenderer final : public Component, public WorldDrawable {
 public:
  const kw::Sprite& Sprite() const { return _sprite; }
  void SetSprite(const kw::Sprite& sprite) { _sprite = sprite; }
  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The renderer's own material; change it in place (a flash amount) or replace it.
  kw::Material& Material() { return _material; }
  const kw::Material& Material() const { return _material; }
  void SetMaterial(const kw::Material& m) { _material = m; }

  // World-space box around the drawn sprite (empty at the object's position without a sprite).
  Bounds WorldBounds() const;
  // The four world corners showing the sprite's top-left, top-right, bottom-right, bottom-left.
  void WorldCorners(Vector2 out[4]) const;

  void SubmitDraws(SpriteBatch& batch, const OrthoView& view) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  kw::Sprite _sprite;
  Color _color = Color::white();
  bool _flipX = false, _flipY = false;
  int _sortingOrder = 0;
  kw::Material _material;
};

}  // namespace kw
