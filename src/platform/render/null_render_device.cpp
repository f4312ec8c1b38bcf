/*
 * Stands in for a real device by keeping only bookkeeping: texture sizes by id, the clip in force
 * and counts for the frame. BeginFrame resets the counts, clip and records, so they must be read
 * before the next frame starts.
 */
#include "platform/render/null_render_device.h"

namespace kw {

TextureId NullRenderDevice::CreateTexture(const Image& image, TextureFilter) {
  TextureId id = _nextId++;
  _textures[id] = image.Size();
  return id;
}

// Updates leave the recorded size as CreateTexture set it.
void NullRenderDevice::UpdateTexture(TextureId, const Image&) {}
void NullRenderDevice::UpdateTexture(TextureId, const Image&, PixelRect) {}

void NullRenderDevice::DestroyTexture(TextureId texture) { _textures.erase(texture); }

PixelSize NullRenderDevice::TextureSize(TextureId texture) const {
  auto it = _textures.find(texture);
  return it == _textures.end() ? PixelSize{} : it->second;
}

void NullRenderDevice::BeginFrame(Color) {
  _stats = {};
  _clip.reset();
  _draws.clear();
}

void NullRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                     BlendMode blend) {
  // Without indices, vertices are taken in threes and a remainder is dropped: 7 vertices count and
  // record as 2 triangles.
  int triangles = static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / 3);
  _stats.drawCalls++;
  _stats.triangles += triangles;
  // The counts above are kept even when recording is off.
  if (!_recording) return;
  DrawRecord record{texture, blend, _clip, {}};
  if (indices.empty()) {
    record.vertices.assign(vertices.begin(), vertices.begin() + triangles * 3);
  } else {
    record.vertices.reserve(indices.size());
    for (int i : indices) record.vertices.push_back(vertices[static_cast<size_t>(i)]);
  }
  _draws.push_back(std::move(record));
}

}  // namespace kw
