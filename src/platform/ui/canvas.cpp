/*
 * Keeps a parentless screen canvas fitted to the output and maps between canvas world space and
 * output pixels. Awake, OnEnable and a switch to screen space all go through UpdateRoot, which
 * takes its scale from ScreenCanvasScale. WorldToScreen builds the mapping for either mode, and
 * ScreenToWorld inverts it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace kw::ui {

namespace {
PixelSize CurrentOutput(const Component& c) { return c.gameObject().engine().System<RenderSystem>().OutputSize(); }
}  // namespace

void Canvas::Awake() {
  // UpdateRoot returns early without a RectTransform, so it has to exist first.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  UpdateRoot(CurrentOutput(*this));
}

void Canvas::OnEnable() {
  UISystem& ui = gameObject().engine().System<UISystem>();
  // Taken once and kept, so disabling and enabling again does not change the canvas's place among
  // those of equal order.
  if (_sequence == 0) _sequence = ui.NextCanvasSequence();
  ui.RegisterCanvas(*this);
  UpdateRoot(CurrentOutput(*this));
}

void Canvas::OnDisable() { gameObject().engine().System<UISystem>().UnregisterCanvas(*this); }

void Canvas::SetRenderMode(kw::ui::RenderMode mode) {
  _mode = mode;
  RectTransform::LayoutChanged();
  if (mode == kw::ui::RenderMode::ScreenSpace) UpdateRoot(CurrentOutput(*this));
}

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = transform().Parent(); t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

// The smaller ratio wins, so neither side falls short of its minimum: a 1080 x 1080 output at
// reference height 1080 gives min(1, 1080 / 1440) = 0.75, a canvas of 1440 x 1440 units.
float ScreenCanvasScale(PixelSize output, float referenceHeight) {
  if (referenceHeight <= 0 || output.height <= 0) return 1.0f;
  const float byHeight = static_cast<float>(output.height) / referenceHeight;
  const float byWidth = static_cast<float>(output.width) / (referenceHeight * kNarrowestMatchedAspect);
  return output.width > 0 ? std::min(byHeight, byWidth) : byHeight;
}

float Canvas::ScaleFactor() const { return ScreenCanvasScale(CurrentOutput(*this), _reference.y); }

Camera* Canvas::WorldCamera() const {
  if (Camera* c = _camera.Get()) return c;
  return Camera::Main();
}

Affine2D Canvas::WorldToScreen() const {
  if (_mode == kw::ui::RenderMode::ScreenSpace) {
    PixelSize out = CurrentOutput(*this);
    // World units are already pixels here, because UpdateRoot puts the scale on the transform;
    // only y is flipped, so world y 0 is the bottom row's edge.
    return {1, 0, 0, -1, 0, static_cast<float>(out.height)};
  }
  OrthoView view = WorldCamera() ? WorldCamera()->View() : gameObject().engine().System<RenderSystem>().CurrentView();
  float ppu = view.PixelsPerUnit();
  // The offsets send the view's position to the centre of the output.
  return {ppu, 0, 0, -ppu, -view.position.x * ppu + view.output.width * 0.5f,
          view.output.height * 0.5f + view.position.y * ppu};
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
  Affine2D m = WorldToScreen();
  // Both mappings are axis-aligned scales with a flip.
  return {(screen.x - m.tx) / m.a, (screen.y - m.ty) / m.d};
}

void Canvas::UpdateRoot(PixelSize output) {
  if (_mode != kw::ui::RenderMode::ScreenSpace || transform().Parent()) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect || output.height <= 0) return;
  const float s = ScreenCanvasScale(output, _reference.y);
  Vector2 size{output.width / s, output.height / s};
  // Each value is compared before it is set, so a call with an unchanged output writes nothing.
  if (rect->AnchorMin() != Vector2{0.5f, 0.5f} || rect->AnchorMax() != Vector2{0.5f, 0.5f})
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
  // With the pivot in the middle, this makes the scaled rectangle span 0 to width and 0 to height,
  // the range WorldToScreen expects.
  Vector3 pos{output.width * 0.5f, output.height * 0.5f, 0};
  if (transform().LocalPosition() != pos) transform().SetLocalPosition(pos);
  Vector3 scale{s, s, 1};
  if (transform().LocalScale() != scale) transform().SetLocalScale(scale);
  if (transform().LocalEulerAngles() != Vector3{}) transform().SetLocalEulerAngles({});
}

}  // namespace kw::ui
