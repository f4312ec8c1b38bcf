#pragma once
// RenderDevice over SDL2's renderer. Two owners of an SDL_Renderer build on it: a window with an
// accelerated, vsync'd renderer, and a software renderer drawing into a surface in memory
// (screenshots and render tests, no display needed).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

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
  // Done on the target surface, where there is one.
  bool ApplyGrade(const GradePass& pass) override;

  // Done where there is a target surface and layers are kept (SetKeepsLayers). A layer's frame
  // matches one drawn without it to within a step or two of a channel where it is translucent.
  bool BeginLayer() override;
  void EndLayer() override;
  void SetKeepsLayers(bool on) { _keepsLayers = on; }
  // The layer was shown from its cache this frame, not drawn again (tests).
  bool LayerReused() const { return _layerReused; }

  SDL_Renderer* Renderer() const { return _renderer; }
  // Axis-aligned textured quads (sprites that are not turned) go through SDL's blitter instead
  // of its triangle filler: much faster in the software renderer, which turns it on. Set it
  // before creating textures.
  void SetBlitQuads(bool on) { _blitQuads = on; }
  // The SDL texture behind an id (its left-right mirror, made on first use, with mirrored),
  // for benchmarks that replay a frame as raw SDL calls. Null for an unknown id.
  SDL_Texture* NativeTexture(TextureId texture, bool mirrored = false);
  // What has been drawn so far this frame (before EndFrame for a window).
  Image ReadPixels() const;
  // The SDL renderer's name ("software", "opengl", ...).
  std::string RendererName() const;

 protected:
  SdlRenderDevice();
  // Takes ownership of the renderer.
  void Attach(SDL_Renderer* renderer);
  void DestroyRenderer();
  // A window shows the frame at EndFrame; a surface keeps it.
  void SetPresents(bool presents) { _present = presents; }
  // The surface the software renderer draws into: plain 1:1 sprite blits go straight to it as
  // run-length blits (see BlitQuads), between flushes of the renderer's queue.
  void SetTargetSurface(SDL_Surface* surface) { _target = surface; }
  // Runs what the renderer has queued, before touching the target's pixels directly.
  void FlushQueued();

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    PixelSize size;
    std::vector<uint8_t> argb;             // kept when blitting, to make the mirror from
    SDL_Texture* mirrored = nullptr;       // left-right mirror, made on first use
    // Regions blitted 1:1, each run-length encoded once (a whole page cannot be: SDL walks its
    // runs from the top for every blit), keyed by region and mirroring.
    std::unordered_map<uint64_t, SDL_Surface*> runs;
    uint64_t version = 0;  // counts changes of its pixels
  };
  // A draw kept for the layer, with the clip it was given under.
  struct LayerDraw {
    TextureId texture;
    BlendMode blend;
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool operator==(const LayerDraw& o) const;
  };
  struct Layer;
  void DrawNow(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);
  void ApplyClip(std::optional<PixelRect> clip);
  bool RedrawLayer(Layer& layer);
  void ShowLayer(const Layer& layer);
  SDL_Texture* Mirrored(Texture& t);
  SDL_Surface* Runs(Texture& t, const SDL_Rect& src, bool mirrored);
  void ForgetRuns(Texture& t, const PixelRect* region);
  void BlitQuads(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);
  bool FillQuads(std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);

  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _target = nullptr;
  bool _queued = false;  // the renderer holds draws not yet run
  bool _blitQuads = false;
  std::optional<PixelRect> _clip;
  SDL_Texture* _white = nullptr;
  TextureId _nextId = 1;
  std::unordered_map<TextureId, Texture> _textures;
  bool _present = false;
  bool _keepsLayers = false;
  bool _layerReused = false;
  std::unique_ptr<Layer> _layer;
};

// How a window's frames are drawn.
enum class WindowDrawing {
  // The fastest way for the renderer SDL gives. Where it rasterises on the CPU (SDL's software
  // renderer, or GL on Mesa's llvmpipe and its kin, which is then swapped for the software
  // renderer) the frame is drawn straight into the window's surface as the surface device
  // draws, run-length blits and all, and comes out as its frame would, pixel for pixel. A GPU
  // draws through its renderer.
  Auto,
  // Everything through the renderer SDL gives.
  Renderer,
};

// A resizable window with an accelerated, vsync'd renderer (SDL falls back to its software
// renderer where there is no GPU).
class SdlWindowDevice final : public SdlRenderDevice {
 public:
  // Null with *error set when no window can be opened (no display, no video driver).
  static std::unique_ptr<SdlWindowDevice> Open(const std::string& title, PixelSize size, bool vsync,
                                               std::string* error, WindowDrawing drawing = WindowDrawing::Auto);
  ~SdlWindowDevice() override;
  SDL_Window* Window() const { return _window; }
  // How frames are drawn ("into the window's surface", "through the renderer"), for the log.
  std::string DrawingName() const;

  void BeginFrame(Color clear) override;

  // The window's size on the screen as the windowing system has it, which is not always what
  // SDL was asked for: a fullscreen request that no window manager grants leaves the window as
  // it was while SDL takes the display's size. Empty where the system cannot be asked.
  std::optional<PixelSize> ShownSize() const;
  // Switches to fullscreen on the desktop or back, then makes the drawing size follow what the
  // screen shows: a switch that changes nothing there was not granted, so SDL's size is put
  // back to the shown one (and fullscreen dropped). True when the window is fullscreen after.
  bool SetFullscreen(bool on);
  bool Fullscreen() const;

 private:
  SdlWindowDevice() = default;
  SDL_Window* _window = nullptr;
  bool _intoSurface = false;  // drawing straight into the window's surface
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
