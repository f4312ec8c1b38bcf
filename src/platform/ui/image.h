#pragma once
// A picture in the UI: a sprite (or a plain colour without one), drawn simple, nine-sliced or
// filled (horizontal, vertical or radial over 360 degrees, for cooldown clocks and bars).
#include "platform/sprite/sprite.h"
#include "platform/ui/graphic.h"

namespace kw::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right,
// Top, Left (the direction from the centre that the sweep starts from).
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
 public:
  const kw::Sprite& Sprite() const { return _sprite; }
  void SetSprite(const kw::Sprite& sprite) { _sprite = sprite; }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }

  kw::ui::FillMethod FillMethod() const { return _fillMethod; }
  void SetFillMethod(kw::ui::FillMethod m) { _fillMethod = m; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
  kw::ui::FillOrigin FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(kw::ui::FillOrigin o) { _fillOrigin = o; }
  bool FillClockwise() const { return _clockwise; }
  void SetFillClockwise(bool cw) { _clockwise = cw; }
  // Shorthand: Filled type with a method, an origin and an amount.
  void SetFilled(kw::ui::FillMethod method, float amount, kw::ui::FillOrigin origin = kw::ui::FillOrigin::Bottom);

  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }
  // Sprite pixels per canvas unit, for slice borders and the native size (1: a pixel is a unit).
  float PixelsPerUnitMultiplier() const { return _ppuMultiplier; }
  void SetPixelsPerUnitMultiplier(float m) { _ppuMultiplier = m > 0 ? m : 1; }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Draw(const UIDrawContext& ctx) override;

  // The drawn area in local space: the rectangle, or the fitted one with PreserveAspect.
  Rect DrawRect() const;

 private:
  void BuildMesh(class UIMesh& mesh, Rect r, Rect uv, Color32 color) const;
  void BuildSliced(UIMesh& mesh, Rect r, Rect uv, Color32 color) const;
  void BuildFilled(UIMesh& mesh, Rect r, Rect uv, Color32 color) const;

  kw::Sprite _sprite;
  ImageType _type = ImageType::Simple;
  kw::ui::FillMethod _fillMethod = kw::ui::FillMethod::Radial360;
  float _fillAmount = 1;
  kw::ui::FillOrigin _fillOrigin = kw::ui::FillOrigin::Bottom;
  bool _clockwise = true;
  bool _preserveAspect = false;
  float _ppuMultiplier = 1;
  mutable UIMesh _mesh;
};

}  // namespace kw::ui
