/*
 * Picks the window's starting size and mode, fits the window to its display and stores what the
 * player left. Apply comes first, with the window not yet fullscreen; toggles may follow, and
 * Store closes the session. The windowed size is noted before each switch and again in Store, so
 * leaving the game in fullscreen still keeps the size the window had before.
 */
#include "app/window_settings.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/render/sdl_render_device.h"
#include "platform/storage/player_prefs.h"

namespace kw {

namespace {
constexpr const char* WidthKey = "WindowWidth";
constexpr const char* HeightKey = "WindowHeight";
constexpr const char* FullscreenKey = "WindowFullscreen";
}  // namespace

WindowSettings ChooseWindowSettings(const AppOptions& options) {
  WindowSettings s;
  if (options.windowSizeGiven) {
    s.width = options.windowWidth;
    s.height = options.windowHeight;
  } else {
    // The two sides are taken together or not at all: one bad value leaves 1280x720 rather than a
    // mix.
    int w = PlayerPrefs::GetInt(WidthKey, 0), h = PlayerPrefs::GetInt(HeightKey, 0);
    // A stored size outside what --window accepts is ignored, not obeyed.
    if (IsWindowSide(w) && IsWindowSide(h)) {
      s.width = w;
      s.height = h;
    }
  }
  // The option can only turn fullscreen on; without it the stored mode decides.
  s.fullscreen = options.fullscreen || PlayerPrefs::GetInt(FullscreenKey, 0) == 1;
  return s;
}

void ShrinkToFit(int& width, int& height, int maxWidth, int maxHeight) {
  if (width <= maxWidth && height <= maxHeight) return;
  // The tighter side sets the scale: 2000x1000 into 1000x800 gives min(0.5, 0.8), so 1000x500.
  // Rounding down keeps the result inside the bounds, except where MinWindowSide lifts a side
  // above them.
  double k = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
  width = std::max(MinWindowSide, static_cast<int>(std::floor(width * k)));
  height = std::max(MinWindowSide, static_cast<int>(std::floor(height * k)));
}

void WindowModeController::Apply(const WindowSettings& settings) {
  SDL_Window* const window = _device.Window();
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Rect usable;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Leave room for the title bar and frame, which the usable area does not count.
    int maxW = usable.w, maxH = std::max(MinWindowSide, usable.h - 40);
    int fitW = w, fitH = h;
    ShrinkToFit(fitW, fitH, maxW, maxH);
    if (fitW != w || fitH != h) {
      spdlog::info("window {}x{} is larger than the display ({}x{}): shrunk to {}x{}", w, h, usable.w, usable.h,
                   fitW, fitH);
      SDL_SetWindowSize(window, fitW, fitH);
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
  }
  RememberWindowedSize();
  // Relies on _fullscreen still being false, as it starts: a second Apply asking for fullscreen
  // would switch back out.
  if (settings.fullscreen) ToggleFullscreen();
}

void WindowModeController::RememberWindowedSize() {
  // In fullscreen the window has the fullscreen size, which must not replace the windowed one.
  if (_fullscreen) return;
  SDL_GetWindowSize(_device.Window(), &_windowedWidth, &_windowedHeight);
}

void WindowModeController::ToggleFullscreen() {
  // Has to come before the switch, while the window still has its windowed size.
  RememberWindowedSize();
  // What the window became, not what was asked: a switch that is not granted leaves it as it was.
  _fullscreen = _device.SetFullscreen(!_fullscreen);
}

void WindowModeController::Store() {
  RememberWindowedSize();
  // A size below the minimum leaves the stored one alone; the mode is stored regardless.
  if (_windowedWidth >= MinWindowSide && _windowedHeight >= MinWindowSide) {
    PlayerPrefs::SetInt(WidthKey, _windowedWidth);
    PlayerPrefs::SetInt(HeightKey, _windowedHeight);
  }
  PlayerPrefs::SetInt(FullscreenKey, _fullscreen ? 1 : 0);
}

}  // namespace kw
