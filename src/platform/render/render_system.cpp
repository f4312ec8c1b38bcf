/*
 * Draws a frame as a fixed run of steps: clear, let the registered drawables submit to the batch,
 * draw the batch, lay the grade over it, run the overlays, end the frame. Drawables, cameras and
 * volumes are held as plain pointers and are not owned. Drawables sit in a list sorted by a
 * sequence number given at first registration; leaving only blanks the entry, and blanks are swept
 * out in bulk. The device is kept with its serial, and Device() drops the pointer once that device
 * is gone.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/screen_grade_volume.h"
#include "platform/render/world_drawable.h"
#include "platform/sprite/atlas_scale.h"

namespace kw {

RenderSystem& Renderer() { return Engine::Current().System<RenderSystem>(); }

RenderSystem::RenderSystem() {
  AtlasBuilder builder(256, 2);
  builder.Add("white", Image(8, 8, Color32(255, 255, 255)), {{0.5f, 0.5f}, 8, {}});
  Painter dot(32, 32);
  dot.FillCircle({16, 16}, 15, Color::white());
  // Soften the rim so snow and sparks read as round blobs at any size.
  Image dotImage = dot.ToImage();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float dx = (x + 0.5f - 16) / 16, dy = (y + 0.5f - 16) / 16;
      // Alpha falls with the squared distance from the centre: pixel (24, 16) has dx 8.5 / 16 and
      // dy 0.5 / 16, so fall is about 0.717 and an alpha of 255 becomes 182.
      float fall = Mathf::Clamp01(1.0f - (dx * dx + dy * dy));
      Color32 c = dotImage.Pixel(x, y);
      c.a = static_cast<uint8_t>(c.a * fall);
      dotImage.SetPixel(x, y, c);
    }
  builder.Add("dot", dotImage, {{0.5f, 0.5f}, 32, {}});
  _builtins = builder.Build();
  _white = _builtins.Get("white");
  _softDot = _builtins.Get("dot");
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetDevice(RenderDevice* device) {
  _device = device;
  _deviceSerial = device ? device->Serial() : 0;
}

RenderDevice* RenderSystem::Device() const {
  // The serial is unique per device, so a new device built at the old address does not pass for
  // the dead one. Only pointers are compared; the dead object is not touched.
  if (_device && RenderDevice::Alive(_deviceSerial) != _device) _device = nullptr;
  return _device;
}

PixelSize RenderSystem::OutputSize() const {
  if (Device()) {
    PixelSize s = _device->OutputSize();
    if (s.width > 0 && s.height > 0) return s;
  }
  return _defaultOutput;
}

Camera* RenderSystem::MainCamera() const {
  for (Camera* c : _cameras)
    if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

OrthoView RenderSystem::CurrentView() const {
  if (Camera* cam = MainCamera()) return cam->View();
  OrthoView view;
  view.output = OutputSize();
  return view;
}

// The result is borrowed from the volume's shared profile: it lasts only while something still
// holds that profile.
const ScreenGrade* RenderSystem::ActiveGrade() const {
  for (ScreenGradeVolume* v : _volumes)
    if (v->IsActiveAndEnabled() && v->Profile()) return v->Profile().get();
  return nullptr;
}

void RenderSystem::Register(WorldDrawable& drawable) {
  // The number is kept across Unregister, so a drawable switched off and on again returns to its
  // old place in the draw order, whether or not its blank entry was swept meanwhile.
  if (drawable._drawSequence == 0) drawable._drawSequence = _nextSequence++;
  const uint64_t sequence = drawable._drawSequence;
  auto at = EntryAt(sequence);
  if (at != _drawables.end() && at->sequence == sequence) {
    if (!at->drawable) --_cleared;
    at->drawable = &drawable;
    return;
  }
  _drawables.insert(at, {sequence, &drawable});
}

void RenderSystem::Unregister(WorldDrawable& drawable) {
  const uint64_t sequence = drawable._drawSequence;
  auto at = EntryAt(sequence);
  if (at == _drawables.end() || at->sequence != sequence || at->drawable != &drawable) return;
  at->drawable = nullptr;
  // With 65 blanks, a list of 129 entries is swept (130 > 129) but one of 130 is not yet.
  if (++_cleared > 64 && _cleared * 2 > _drawables.size()) Compact();
}

std::vector<RenderSystem::Entry>::iterator RenderSystem::EntryAt(uint64_t sequence) {
  return std::lower_bound(_drawables.begin(), _drawables.end(), sequence,
                          [](const Entry& e, uint64_t s) { return e.sequence < s; });
}

void RenderSystem::Compact() {
  std::erase_if(_drawables, [](const Entry& e) { return !e.drawable; });
  _cleared = 0;
}

void RenderSystem::RegisterCamera(Camera& camera) {
  if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}
void RenderSystem::UnregisterCamera(Camera& camera) { std::erase(_cameras, &camera); }
void RenderSystem::RegisterVolume(ScreenGradeVolume& volume) {
  if (std::find(_volumes.begin(), _volumes.end(), &volume) == _volumes.end()) _volumes.push_back(&volume);
}
void RenderSystem::UnregisterVolume(ScreenGradeVolume& volume) { std::erase(_volumes, &volume); }

void RenderSystem::Render() {
  if (Device() && Engine::Current().DrawsThisFrame()) DrawFrame();
}

void RenderSystem::DrawFrame() {
  if (!Device()) return;
  OrthoView view = CurrentView();
  // World art is painted for the main camera's pixels per unit, so it draws 1:1.
  if (MainCamera()) AtlasScale::SetTarget(ArtSpace::World, view.PixelsPerUnit());
  const ScreenGrade* grade = ActiveGrade();
  float desaturation = grade ? grade->desaturation : 0;
  Camera* cam = MainCamera();
  Color background = cam ? cam->BackgroundColor() : Color::black();
  _device->BeginFrame(Desaturate(background, desaturation));
  _batch.Clear();
  // A drawable may change the registry while submitting (it should not, but stay safe).
  Compact();
  // The loop runs over a copy because a Register during SubmitDraws may insert into _drawables and
  // move its storage.
  _submitting.clear();
  for (const Entry& e : _drawables) _submitting.push_back(e.drawable);
  for (WorldDrawable* d : _submitting) d->SubmitDraws(_batch, view);
  _batch.Draw(*_device, view, desaturation);
  if (grade) _gradePainter.Draw(*_device, *grade);
  // A clip left by the batch or the grade would otherwise cut the overlays too.
  _device->SetClipRect(std::nullopt);
  // What is drawn over the world mostly stays as it was: a device that can shows it from a layer.
  const bool layered = _device->BeginLayer();
  _overlay.Invoke(*_device);
  if (layered) _device->EndLayer();
  _device->EndFrame();
}

}  // namespace kw
