#pragma once
// RenderDevice over SDL2's renderer. Two owners of an SDL_Renderer build on it: a window with an
// accelerated, vsync'd renderer, and a software renderer drawing into a surface in memory
// (screenshots and render tests, no display needed).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;

namespace kw {

class SdlRenderDevice : public RenderDevice {
 public:
  ~SdlRenderDevice() override;

  PixelSize OutputSize() const override;
  TextureId CreateTexture(const Image& image, TextureFilter filter = TextureFilter::Linear) override;
  void UpdateTexture(TextureId texture, const Image& image) override;
  void UpdateTexture(TextureId texture, const Image& pixels, PixelRect region) override;
  void DestroyTexture(TextureId texture) override;
  PixelSize TextureSize(TextureId texture) const override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  void SetClipRect(std::optional<PixelRect> clip) override;
  void EndFrame() override;

  SDL_Renderer* Renderer() const { return _renderer; }
  // Axis-aligned textured quads (sprites that are not turned) go through SDL's blitter instead
  // of its triangle filler: much faster in the software renderer, which turns it on. Set it
  // before creating textures.
  void SetBlitQuads(bool on) { _blitQuads = on; }
  // What has been drawn so far this frame (before EndFrame for a window).
  Image ReadPixels() const;
  // The SDL renderer's name ("software", "opengl", ...).
  std::string RendererName() const;

 protected:
  SdlRenderDevice() = default;
  // Takes ownership of the renderer.
  void Attach(SDL_Renderer* renderer);
  void DestroyRenderer();
  // A window shows the frame at EndFrame; a surface keeps it.
  void SetPresents(bool presents) { _present = presents; }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    PixelSize size;
    std::vector<uint8_t> argb;             // kept when blitting, to make the mirror from
    SDL_Texture* mirrored = nullptr;       // left-right mirror, made on first use
  };
  SDL_Texture* Mirrored(Texture& t);
  void BlitQuads(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);

  SDL_Renderer* _renderer = nullptr;
  bool _blitQuads = false;
  SDL_Texture* _white = nullptr;
  TextureId _nextId = 1;
  std::unordered_map<TextureId, Texture> _textures;
  bool _present = false;
};

// A resizable window with an accelerated, vsync'd renderer (SDL falls back to its software
// renderer where there is no GPU).
class SdlWindowDevice final : public SdlRenderDevice {
 public:
  // Null with *error set when no window can be opened (no display, no video driver).
  static std::unique_ptr<SdlWindowDevice> Open(const std::string& title, PixelSize size, bool vsync,
                                               std::string* error);
  ~SdlWindowDevice() override;
  SDL_Window* Window() const { return _window; }

 private:
  SdlWindowDevice() = default;
  SDL_Window* _window = nullptr;
};

// SDL's software renderer drawing into an ARGB surface in memory.
class SdlSurfaceDevice final : public SdlRenderDevice {
 public:
  explicit SdlSurfaceDevice(PixelSize size);
  ~SdlSurfaceDevice() override;

  SDL_Surface* Surface() const { return _surface; }
  Color32 PixelAt(int x, int y) const;
  Image Snapshot() const;
  // Writes the surface as a PNG; false with *error set when it cannot.
  bool WritePng(const std::string& path, std::string* error) const;

 private:
  SDL_Surface* _surface = nullptr;
};

// Copies any SDL surface (a rendered text line, say) into an image.
Image ImageFromSurface(SDL_Surface* surface);

// Writes an image as a PNG through SDL2_image.
bool WritePng(const Image& image, const std::string& path, std::string* error);

}  // namespace kw
