#pragma once
// The layer an SDL device keeps between frames for the draws over the world (sdl_layer.cpp).
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/sdl_render_device.h"

namespace kw {

struct SdlRenderDevice::Layer {
  bool recording = false;
  std::optional<PixelRect> clip;  // the clip the draws being recorded are given
  std::vector<LayerDraw> draws;   // this frame's
  std::vector<LayerDraw> last;    // the last frame's, what the layer holds when drawn
  std::vector<std::pair<TextureId, uint64_t>> versions;  // of the textures `last` uses
  int changedFrames = 0;          // frames in a row whose draws differed from the frame before
  bool drawn = false;             // pixels hold `last`
  SDL_Texture* target = nullptr;  // drawn into through the renderer, then read back
  PixelSize size;
  std::vector<uint32_t> pixels;   // premultiplied ARGB8888, as the renderer leaves a blend over nothing
  struct Span {
    int y, x0, x1;
  };
  std::vector<Span> spans;  // where the layer is not empty
};

}  // namespace kw
