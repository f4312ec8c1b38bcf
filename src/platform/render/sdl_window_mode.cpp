// The window's mode, checked against what the windowing system really shows.
#include <SDL.h>
#include <SDL_syswm.h>
#include <spdlog/spdlog.h>

#include "platform/render/sdl_render_device.h"

namespace kw {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Looked up in the library SDL has loaded already, so the game does not link it itself.
using XGetGeometryFn = decltype(&XGetGeometry);
XGetGeometryFn XGetGeometryFunction() {
  static XGetGeometryFn fn = [] {
    void* library = SDL_LoadObject("libX11.so.6");
    return library ? reinterpret_cast<XGetGeometryFn>(SDL_LoadFunction(library, "XGetGeometry")) : nullptr;
  }();
  return fn;
}
#endif

PixelSize SdlSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

// How long a granted switch may take to show.
constexpr Uint64 SwitchWaitMs = 250;

}  // namespace

std::optional<PixelSize> SdlWindowDevice::ShownSize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(_window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XGetGeometryFn getGeometry = XGetGeometryFunction();
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    // A round trip: the server's answer, not what SDL last heard.
    if (getGeometry && getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth))
      return PixelSize{static_cast<int>(w), static_cast<int>(h)};
  }
#endif
  return std::nullopt;
}

bool SdlWindowDevice::Fullscreen() const {
  return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool SdlWindowDevice::SetFullscreen(bool on) {
  const std::optional<PixelSize> before = ShownSize();
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("cannot switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
    return Fullscreen();
  }
  if (!before) return Fullscreen();  // nothing to check against: SDL's word stands
  std::optional<PixelSize> shown = ShownSize();
  for (const Uint64 start = SDL_GetTicks64(); shown == before && SDL_GetTicks64() - start < SwitchWaitMs;) {
    SDL_Delay(10);
    shown = ShownSize();
  }
  // Changed on screen: the switch is under way, and the windowing system's own size events
  // carry the sizes from here.
  if (shown != before || !shown || SdlSize(_window) == *shown) return Fullscreen();
  spdlog::warn("fullscreen {} was not granted (no window manager?): the window stays {}x{}", on ? "on" : "off",
               shown->width, shown->height);
  if (Fullscreen()) SDL_SetWindowFullscreen(_window, 0);
  SDL_SetWindowSize(_window, shown->width, shown->height);
  return Fullscreen();
}

}  // namespace kw
