#pragma once
// Open TrueType fonts by file and pixel size, shared by every label. SDL2_ttf is started on
// first use; a font that cannot be opened is reported once and reads as null.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace kw::ui {

class FontCache {
 public:
  static TTF_Font* Get(const std::string& path, int pixelSize);
  // Width and height in pixels of UTF-8 text set in font; {0, 0} without a font.
  static void Measure(TTF_Font* font, const std::string& utf8, int& width, int& height);
};

}  // namespace kw::ui
