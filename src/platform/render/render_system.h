#pragma once
// Frame step 7: draws the scene through the main camera into the current device, then the
// active screen grade, then the overlays (the UI canvas), and ends the frame. Without a device
// (the null back-end of simulations and tests) the step does nothing.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/event/event.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_device.h"
#include "platform/render/screen_grade.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {

class Camera;
class WorldDrawable;
class ScreenGradeVolume;
class Engine;

class RenderSystem final : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The device frames are drawn into; null switches drawing off. Not owned: once the device is
  // destroyed the system holds none, whichever of the two goes first (at exit too).
  void SetDevice(RenderDevice* device);
  RenderDevice* Device() const;
  // The output size cameras take their aspect from: the device's, or 1280 x 720 without one.
  PixelSize OutputSize() const;
  void SetDefaultOutputSize(PixelSize size) { _defaultOutput = size; }

  // The first enabled camera on an active object, in creation order; null if none.
  Camera* MainCamera() const;
  // The view the last frame was drawn with (or would have been, without a device).
  OrthoView CurrentView() const;

  // Drawn after the world and the grade, before the frame ends, in subscription order.
  Event<RenderDevice&>& OnDrawOverlay() { return _overlay; }

  // Where objects are drawn relative to their transforms (see SpriteBatch::SetDrawOffset).
  void SetDrawOffset(SpriteBatch::DrawOffsetFn fn) { _batch.SetDrawOffset(std::move(fn)); }

  // Built-in sprites for particles and plain shapes.
  const Sprite& WhiteSprite() const { return _white; }
  const Sprite& SoftDotSprite() const { return _softDot; }

  void Render() override;
  // Draws one frame now, whatever the frame step; for screenshots and render tests.
  void DrawFrame();

  // Registration, done by the components themselves.
  void Register(WorldDrawable& drawable);
  void Unregister(WorldDrawable& drawable);
  void RegisterCamera(Camera& camera);
  void UnregisterCamera(Camera& camera);
  void RegisterVolume(ScreenGradeVolume& volume);
  void UnregisterVolume(ScreenGradeVolume& volume);
  const ScreenGrade* ActiveGrade() const;

  const SpriteBatch& Batch() const { return _batch; }

 private:
  mutable RenderDevice* _device = nullptr;
  uint64_t _deviceSerial = 0;
  PixelSize _defaultOutput{1280, 720};
  // In draw-sequence order. Leaving is frequent (every spent blast's pictures), so it only
  // clears the entry; the cleared ones go when they are many, or before a frame is drawn.
  struct Entry {
    uint64_t sequence;
    WorldDrawable* drawable;  // null once unregistered
  };
  // The first entry not before sequence.
  std::vector<Entry>::iterator EntryAt(uint64_t sequence);
  void Compact();
  std::vector<Entry> _drawables;
  size_t _cleared = 0;
  std::vector<WorldDrawable*> _submitting;  // this frame's drawables; kept to spare an allocation a frame
  uint64_t _nextSequence = 1;
  std::vector<Camera*> _cameras;
  std::vector<ScreenGradeVolume*> _volumes;
  SpriteBatch _batch;
  ScreenGradePainter _gradePainter;
  Event<RenderDevice&> _overlay;
  SpriteAtlas _builtins;
  Sprite _white, _softDot;
};

// The render system of the current engine.
RenderSystem& Renderer();

}  // namespace kw
