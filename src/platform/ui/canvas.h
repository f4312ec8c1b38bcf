#pragma once
// The root of a UI tree. A screen canvas covers the output: its rectangle is the reference
// resolution (1920 x 1080) scaled to match the output's height, so it is 1080 units tall and as
// wide as the aspect makes it; an output narrower than 4:3 (a square desktop window) is matched
// by its width instead, so the canvas is at least 1440 units wide and taller than 1080, and what
// is laid out for every phone shape still fits. A world canvas is placed in the world like any object (scale it to
// world units) and drawn through the scene camera. Canvases draw after the world: world canvases
// first, then screen canvases, each in sorting order; within a canvas, hierarchy order (later
// siblings on top).
#include "platform/core/affine.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

enum class RenderMode { ScreenSpace, WorldSpace };

// Height of the reference resolution: screen canvases are this many units tall, and interface
// art is painted for one logical pixel per canvas unit.
inline constexpr float kReferenceHeight = 1080;
// The narrowest shape matched by height, width over height.
inline constexpr float kNarrowestMatchedAspect = 4.0f / 3.0f;

// Output pixels per canvas unit of a screen canvas of that reference height on that output.
float ScreenCanvasScale(PixelSize output, float referenceHeight = kReferenceHeight);

class Canvas final : public Component {
 public:
  kw::ui::RenderMode RenderMode() const { return _mode; }
  void SetRenderMode(kw::ui::RenderMode mode);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 r) {
    _reference = r;
    RectTransform::LayoutChanged();
  }

  // Output pixels per canvas unit of a screen canvas.
  float ScaleFactor() const;
  // The camera a world canvas is drawn with; the scene's main camera when none is set.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera) { _camera = camera; }

  // From this canvas's world space (the Transform's) to output pixels, y down.
  Affine2D WorldToScreen() const;
  Vector2 ScreenToWorld(Vector2 screen) const;

  // Sizes and places a screen canvas for the output; the UI system does it every frame.
  void UpdateRoot(PixelSize output);
  // No canvas above it in the hierarchy.
  bool IsRootCanvas() const;
  // Order of registration, the tie-break between canvases of equal order.
  uint64_t Sequence() const { return _sequence; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  kw::ui::RenderMode _mode = kw::ui::RenderMode::ScreenSpace;
  int _sortingOrder = 0;
  Vector2 _reference{1920, kReferenceHeight};
  Ref<Camera> _camera;
  uint64_t _sequence = 0;
};

}  // namespace kw::ui
