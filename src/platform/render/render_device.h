#pragma once
// The one surface everything on screen is drawn through: the world renderer, the UI canvas and
// the screen grades. Deliberately narrow: textures from images, triangles (coloured, or textured
// and modulated by the vertex colour), a clip rectangle and a blend mode per draw.
//
// Coordinates are output pixels, origin top-left, y down. Texture coordinates are normalised,
// (0, 0) the texture's top-left, (1, 1) its bottom-right. Vertex colours multiply the texel
// (straight alpha); an untextured draw uses the vertex colour alone.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kw {

using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

enum class BlendMode {
  Opaque,    // dst = src
  Alpha,     // dst = src * srcA + dst * (1 - srcA)
  Additive,  // dst = src * srcA + dst
  Multiply,  // dst = src * dst (alpha ignored; a white source leaves dst as it was)
};

enum class TextureFilter { Linear, Nearest };

// Laid out like SDL_Vertex so that batches go to SDL without copying.
struct Vertex {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

class RenderDevice {
 public:
  RenderDevice();
  virtual ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // Unique per device in the process, so caches of texture ids can tell devices apart even
  // when a new one is built where an old one was.
  uint64_t Serial() const { return _serial; }
  // The device of that serial while it lives, else null: lets a cache that outlives its
  // device free its textures only where they still exist. Drawing thread only.
  static RenderDevice* Alive(uint64_t serial);

  // Size of what is drawn into, in pixels; follows window resizes.
  virtual PixelSize OutputSize() const = 0;

  // Textures live until destroyed or until the device dies. Id 0 is never handed out.
  virtual TextureId CreateTexture(const Image& image, TextureFilter filter = TextureFilter::Linear) = 0;
  // The image must have the texture's size.
  virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
  // Replaces a region: pixels holds its new content, at the region's size.
  virtual void UpdateTexture(TextureId texture, const Image& pixels, PixelRect region) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual PixelSize TextureSize(TextureId texture) const = 0;

  // Starts a frame: clears the whole output (ignoring the clip) and resets the clip.
  virtual void BeginFrame(Color clear) = 0;
  // Triangles as index triples into vertices; with no indices, vertices are taken three by three.
  // texture may be kNoTexture for plain coloured geometry.
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendMode blend) = 0;
  // Later draws are limited to clip (in output pixels); nullopt draws everywhere.
  virtual void SetClipRect(std::optional<PixelRect> clip) = 0;
  // Ends the frame: shows it in a window, or leaves it in the target surface.
  virtual void EndFrame() = 0;

  // A whole-output grade in one pass, for a device that can reach its pixels: each pixel
  // becomes min(1, pixel x multiply + add) (add's rgb already scaled by its alpha), then is
  // blended toward shadeColor by shadeAmount x shade, where shade is an output-sized map of
  // 0..255, row by row (null: no shading). False when the device cannot; the caller then draws
  // the same as full-screen quads.
  struct GradePass {
    Color multiply = Color::white();
    Color add = Color(0, 0, 0, 0);
    Color shadeColor = Color::black();
    float shadeAmount = 0;
    const uint8_t* shade = nullptr;
  };
  virtual bool ApplyGrade(const GradePass&) { return false; }

  // A layer kept between frames for what is drawn over the world in screen space (the HUD):
  // draws from BeginLayer to EndLayer go into it, and EndLayer shows it over the frame. The
  // layer is drawn again only when those draws differ from the last frame's or a texture they
  // use has changed; draws that change frame after frame go straight to the frame instead.
  // False where the device keeps no layer: the draws then go to the frame as always.
  virtual bool BeginLayer() { return false; }
  virtual void EndLayer() {}

  // Counters since the last BeginFrame, for benchmarks and tests.
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };
  const Stats& FrameStats() const { return _stats; }

 protected:
  Stats _stats;

 private:
  uint64_t _serial;
};

}  // namespace kw
