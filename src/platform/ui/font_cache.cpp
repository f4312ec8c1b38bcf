/*
 * Opens each font once per path and pixel size and hands out the same pointer afterwards. The
 * cache owns the fonts until the process ends, so callers must not close them. Failures are
 * remembered too.
 */
#include "platform/ui/font_cache.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <set>
#include <utility>

#include <spdlog/spdlog.h>

namespace kw::ui {

namespace {
// Closes every font and the library when the process ends.
struct Fonts {
  std::map<std::pair<std::string, int>, TTF_Font*> open;
  bool started = false;
  ~Fonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : open)
      if (font) TTF_CloseFont(font);
    if (started) TTF_Quit();
  }
};
}  // namespace

TTF_Font* FontCache::Get(const std::string& path, int pixelSize) {
  static Fonts cache;
  static bool started = false, failed = false;
  auto& fonts = cache.open;
  static std::set<std::string> reported;
  if (!started && !failed) {
    if (TTF_WasInit() || TTF_Init() == 0) {
      started = true;
      cache.started = true;
    } else {
      // Start-up is tried only once; after a failure every Get returns null.
      failed = true;
      spdlog::error("ui: cannot start the font library: {}", TTF_GetError());
    }
  }
  if (!started) return nullptr;
  auto key = std::make_pair(path, pixelSize);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  // Reported by path, so the same file failing at a second size is not logged again.
  if (!font && reported.insert(path).second) spdlog::error("ui: cannot open font {}: {}", path, TTF_GetError());
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A null is stored as well, which spares later calls another attempt at the file.
  fonts[key] = font;
  return font;
}

void FontCache::Measure(TTF_Font* font, const std::string& utf8, int& width, int& height) {
  width = height = 0;
  if (!font) return;
  if (utf8.empty()) {
    // Empty text still has the height of a line.
    height = TTF_FontHeight(font);
    return;
  }
  TTF_SizeUTF8(font, utf8.c_str(), &width, &height);
}

}  // namespace kw::ui
