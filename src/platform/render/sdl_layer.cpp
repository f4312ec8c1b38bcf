// The layer kept for the draws over the world: recorded each frame, compared with the last
// frame's, drawn through the renderer into a target of its own only when they differ, and
// shown over the frame as premultiplied pixels, only where it is not empty.
#include "platform/render/sdl_layer.h"

#include <algorithm>
#include <cstring>

namespace kw {

namespace {

// x / 255, rounded, for x up to 255 * 255 + 127.
inline uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

}  // namespace

bool SdlRenderDevice::LayerDraw::operator==(const LayerDraw& o) const {
  if (texture != o.texture || blend != o.blend || clip != o.clip || indices != o.indices ||
      vertices.size() != o.vertices.size())
    return false;
  return vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

bool SdlRenderDevice::BeginLayer() {
  if (!_keepsLayers || !_target) return false;
  if (!_layer) _layer = std::make_unique<Layer>();
  _layer->recording = true;
  _layer->clip.reset();
  _layer->draws.clear();
  return true;
}

void SdlRenderDevice::EndLayer() {
  if (!_layer || !_layer->recording) return;
  Layer& layer = *_layer;
  layer.recording = false;
  const PixelSize size{_target->w, _target->h};
  bool same = layer.size == size && layer.draws == layer.last;
  for (size_t i = 0; same && i < layer.versions.size(); ++i) {
    auto it = _textures.find(layer.versions[i].first);
    same = it != _textures.end() && it->second.version == layer.versions[i].second;
  }
  if (same) {
    layer.changedFrames = 0;
  } else {
    ++layer.changedFrames;
    std::swap(layer.last, layer.draws);
    layer.versions.clear();
    for (const LayerDraw& d : layer.last) {
      if (d.texture == kNoTexture) continue;
      if (std::any_of(layer.versions.begin(), layer.versions.end(), [&](const auto& v) { return v.first == d.texture; }))
        continue;
      auto it = _textures.find(d.texture);
      layer.versions.emplace_back(d.texture, it == _textures.end() ? 0 : it->second.version);
    }
    layer.drawn = false;
  }
  // Draws that change frame after frame would be drawn twice over, and blends that reach
  // through to the frame below cannot be kept apart from it: those go straight to the frame.
  const bool keep = layer.changedFrames < 2 && std::all_of(layer.last.begin(), layer.last.end(), [](const LayerDraw& d) {
                      return d.blend == BlendMode::Alpha || d.blend == BlendMode::Opaque;
                    });
  if (!layer.drawn && keep) layer.drawn = RedrawLayer(layer);
  if (layer.drawn) {
    ShowLayer(layer);
    _layerReused = same;
    return;
  }
  for (const LayerDraw& d : layer.last) {
    ApplyClip(d.clip);
    DrawNow(d.texture, d.vertices, d.indices, d.blend);
  }
  ApplyClip(std::nullopt);
}

bool SdlRenderDevice::RedrawLayer(Layer& layer) {
  const PixelSize size{_target->w, _target->h};
  if (!layer.target || layer.size != size) {
    if (layer.target) SDL_DestroyTexture(layer.target);
    layer.target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    layer.size = size;
    if (!layer.target) return false;
  }
  FlushQueued();
  ApplyClip(std::nullopt);
  if (SDL_SetRenderTarget(_renderer, layer.target) != 0) return false;
  // The run-length blits write into the frame's surface only: here the renderer draws it all.
  SDL_Surface* frame = _target;
  _target = nullptr;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderClear(_renderer);
  for (const LayerDraw& d : layer.last) {
    ApplyClip(d.clip);
    DrawNow(d.texture, d.vertices, d.indices, d.blend);
  }
  ApplyClip(std::nullopt);
  layer.pixels.resize(static_cast<size_t>(size.width) * size.height);
  const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, layer.pixels.data(),
                                         size.width * 4) == 0;
  SDL_SetRenderTarget(_renderer, nullptr);
  _target = frame;
  _queued = false;
  if (!read) return false;
  layer.spans.clear();
  for (int y = 0; y < size.height; ++y) {
    const uint32_t* row = layer.pixels.data() + static_cast<size_t>(y) * size.width;
    for (int x = 0; x < size.width;) {
      while (x < size.width && (row[x] >> 24) == 0) ++x;
      const int x0 = x;
      while (x < size.width && (row[x] >> 24) != 0) ++x;
      if (x > x0) layer.spans.push_back({y, x0, x});
    }
  }
  return true;
}

void SdlRenderDevice::ShowLayer(const Layer& layer) {
  FlushQueued();
  SDL_LockSurface(_target);
  const int w = layer.size.width;
  for (const Layer::Span& s : layer.spans) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(_target->pixels) + static_cast<size_t>(s.y) * _target->pitch);
    const uint32_t* from = layer.pixels.data() + static_cast<size_t>(s.y) * w;
    for (int x = s.x0; x < s.x1; ++x) {
      const uint32_t p = from[x], a = p >> 24;
      if (a == 255) {
        row[x] = p;
        continue;
      }
      // Premultiplied over: what the renderer's blend does, drawn over the frame at once.
      const uint32_t d = row[x], keep = 255 - a;
      const uint32_t r = std::min<uint32_t>(255, ((p >> 16) & 0xFF) + Div255(((d >> 16) & 0xFF) * keep));
      const uint32_t g = std::min<uint32_t>(255, ((p >> 8) & 0xFF) + Div255(((d >> 8) & 0xFF) * keep));
      const uint32_t b = std::min<uint32_t>(255, (p & 0xFF) + Div255((d & 0xFF) * keep));
      const uint32_t da = std::min<uint32_t>(255, a + Div255((d >> 24) * keep));
      row[x] = (da << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(_target);
}

}  // namespace kw
