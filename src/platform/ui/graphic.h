#pragma once
// Base of everything a canvas draws: a colour, a state tint (set by buttons, multiplied in), a
// material, and whether the event system's ray cast sees it.
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/ui/ui_batch.h"

namespace kw::ui {

class RectTransform;

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  Color TintColor() const { return _tint; }
  void SetTintColor(Color c) { _tint = c; }
  // What is drawn: colour times tint.
  Color DrawColor() const { return _color * _tint; }

  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  kw::Material& Material() { return _material; }
  const kw::Material& Material() const { return _material; }
  void SetMaterial(const kw::Material& m) { _material = m; }

  RectTransform& rectTransform() const;

  // Appends the graphic's triangles, mapped by ctx.localToScreen.
  virtual void Draw(const UIDrawContext& ctx) = 0;
  // A point in local space (origin at the pivot): inside the rectangle by default.
  virtual bool HitTest(Vector2 local) const;
  // Draws past its rectangle (text does), so it is culled less eagerly.
  virtual bool MaySpill() const { return false; }

 protected:
  void Awake() override;
  bool _raycastTarget = true;

 private:
  Color _color = Color::white();
  Color _tint = Color::white();
  kw::Material _material;
  mutable RectTransform* _rect = nullptr;
};

}  // namespace kw::ui
