// The window and how its frames are drawn: through its renderer, or as the surface device
// draws, straight into the window's surface.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/render/sdl_render_device.h"

namespace kw {

namespace {

// A GL renderer whose rasteriser is the CPU: there the engine's own blits beat it many times.
bool RasterisesOnCpu(const std::string& rendererName) {
  if (rendererName != "opengl" && rendererName != "opengles2") return false;
  using GetStringFn = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned GlRenderer = 0x1F01;
  const unsigned char* name = getString(GlRenderer);
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

std::string RendererNameOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
  return info.name;
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window, bool vsync) {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0)
      return SDL_CreateRenderer(window, i, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<SdlWindowDevice> SdlWindowDevice::Open(const std::string& title, PixelSize size, bool vsync,
                                                       std::string* error, WindowDrawing drawing) {
#if defined(__linux__)
  // Spare the user the display libraries' own complaints when there is plainly no display.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    if (error) *error = "no display found";
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window there is no window,
  // unless someone asked for such a driver by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy" || name.empty()) && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "no display found";
    return nullptr;
  }
  std::unique_ptr<SdlWindowDevice> device(new SdlWindowDevice());
  device->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_RESIZABLE);
  if (!device->_window) {
    if (error) *error = SDL_GetError();
    return nullptr;  // the destructor quits the subsystem
  }
  // A window's surface shown through GL would cost a texture upload and a draw a frame where GL
  // rasterises on the CPU; shared memory is a plain copy. The environment still decides first.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(device->_window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(device->_window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (drawing == WindowDrawing::Auto) {
    // A window takes one renderer at a time: the GL one goes first, and comes back where the
    // software one cannot be had.
    if (RendererNameOf(renderer) != "software" && RasterisesOnCpu(RendererNameOf(renderer))) {
      SDL_DestroyRenderer(renderer);
      renderer = SoftwareRenderer(device->_window, vsync);
      if (!renderer) renderer = SDL_CreateRenderer(device->_window, -1, flags);
      if (!renderer) {
        if (error) *error = SDL_GetError();
        return nullptr;
      }
    }
    device->_intoSurface = RendererNameOf(renderer) == "software";
  }
  device->Attach(renderer);
  device->SetPresents(true);
  // As in the surface device: the software renderer's own triangles are slow per pixel. The
  // interface over the world is kept in a layer between frames.
  if (device->_intoSurface) {
    device->SetBlitQuads(true);
    device->SetKeepsLayers(true);
  }
  return device;
}

SdlWindowDevice::~SdlWindowDevice() {
  DestroyRenderer();
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindowDevice::DrawingName() const {
  return _intoSurface ? "into the window's surface" : "through the renderer";
}

void SdlWindowDevice::BeginFrame(Color clear) {
  // The window's surface is made anew after a resize (the renderer hears of it first).
  if (_intoSurface) SetTargetSurface(SDL_GetWindowSurface(_window));
  SdlRenderDevice::BeginFrame(clear);
}

}  // namespace kw
