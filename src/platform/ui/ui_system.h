#pragma once
// Keeps the canvases of the current engine: sizes screen canvases for the output, brings every
// rectangle and layout group up to date, and draws the canvases after the world (through the
// render system's overlay step, so after the world and its screen grade).
#include <optional>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/engine_system.h"
#include "platform/event/event.h"
#include "platform/render/render_device.h"

namespace kw {
class Transform;
}

namespace kw::ui {

class Canvas;
class RectTransform;

class UISystem final : public EngineSystem {
 public:
  UISystem();
  ~UISystem() override;

  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  uint64_t NextCanvasSequence() { return ++_sequence; }
  // Bottom first: world canvases, then screen canvases, each by sorting order.
  std::vector<Canvas*> CanvasesInDrawOrder() const;

  // Screen canvases sized for the output, rectangles synced, layout groups applied: a pass over
  // every canvas when something it reads changed since the last pass (see
  // RectTransform::LayoutEpoch) or the output took another size; when elements only moved, a
  // pass over those (RectTransform::TakeMoved); else nothing. The frame asks before events and
  // before drawing; one pass a frame is all a frame that changes its UI once costs.
  void UpdateLayout();
  // Passes made (whole or of moved elements only), for tests and benchmarks.
  uint64_t LayoutPasses() const { return _layoutPasses; }
  void Draw(RenderDevice& device);

  void Render() override;

  // Visits the active elements of a canvas in draw order with their mapping to output pixels
  // and the clip their masks make (in output pixels).
  struct Visit {
    Transform& transform;
    RectTransform& rect;
    Affine2D localToScreen;
    std::optional<Rect> clip;
  };
  // With onlyAt, subtrees whose mask leaves that output point out are skipped (ray casts).
  static void Walk(Canvas& canvas, const std::function<void(const Visit&)>& fn, const Vector2* onlyAt = nullptr);

 private:
  // Syncs the moved elements and re-applies their parents' layout groups; false when none moved.
  bool PlaceMoved();

  std::vector<Canvas*> _canvases;
  uint64_t _sequence = 0;
  uint64_t _laidOutAt = 0;  // the layout epoch the last pass left
  PixelSize _laidOutFor{};
  uint64_t _layoutPasses = 0;
  ScopedConnection _overlay;
};

UISystem& UI();

}  // namespace kw::ui
