#pragma once
// The window's size and mode as the player left them, kept in the stored preferences, and the
// fitting of a window to the display it opens on.
#include "app/app_options.h"

namespace kw {

class SdlWindowDevice;

struct WindowSettings {
  int width = 1280, height = 720;
  bool fullscreen = false;
};

// The command line where it says, else the stored preferences, else the defaults.
WindowSettings ChooseWindowSettings(const AppOptions& options);
// A size that fits within the bounds, keeping its shape; the size itself when it already fits.
void ShrinkToFit(int& width, int& height, int maxWidth, int maxHeight);

// Follows one window: fits it to its display, switches fullscreen, and stores the last
// windowed size and the mode.
class WindowModeController {
 public:
  explicit WindowModeController(SdlWindowDevice& device) : _device(device) {}
  // Shrinks a window larger than its display's usable area, then applies the mode.
  void Apply(const WindowSettings& settings);
  void ToggleFullscreen();
  bool Fullscreen() const { return _fullscreen; }
  // Writes the mode and the last windowed size to the preferences.
  void Store();

 private:
  void RememberWindowedSize();
  SdlWindowDevice& _device;
  bool _fullscreen = false;
  int _windowedWidth = 0, _windowedHeight = 0;
};

}  // namespace kw
