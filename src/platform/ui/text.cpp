/*
 * Draws a label in three stages. Layout breaks the text into lines and colour segments at a pixel
 * size, Rasterise paints these in white into one texture, and Draw places a tinted quad for each
 * painted segment. Layout does its work again when its inputs change and then clears _rastered,
 * which tells Draw that the texture is out of date. PreferredSize shares the same layout state,
 * and EndOfTextRect reads what the last layout and draw left behind.
 */
#include "platform/ui/text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"

namespace kw::ui {

namespace {
std::string& DefaultPath() {
  static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  return path;
}
std::string& DefaultBoldPath() {
  static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  return path;
}
int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  FontCache::Measure(font, s, w, h);
  return w;
}
}  // namespace

const std::string& Text::DefaultFontPath() { return DefaultPath(); }
void Text::SetDefaultFontPath(std::string path) { DefaultPath() = std::move(path); }
const std::string& Text::DefaultBoldFontPath() { return DefaultBoldPath(); }
void Text::SetDefaultBoldFontPath(std::string path) { DefaultBoldPath() = std::move(path); }

Text::~Text() = default;

// An explicit path wins over the bold flag. The result is part of Layout's key, so a new default
// font reaches existing labels at their next layout.
const std::string& Text::EffectiveFont() const {
  if (!_fontPath.empty()) return _fontPath;
  return _bold ? DefaultBoldPath() : DefaultPath();
}

// Returns false when the text, rich flag, font, size and wrap width match the last call. A
// negative wrapWidth means no wrapping. Sizes are in raster pixels, not canvas units. When the
// font can't be had the lines stay empty, and Draw then stops early.
bool Text::Layout(int rasterSize, int wrapWidth) {
  const std::string& fontPath = EffectiveFont();
  if (rasterSize == _laidSize && wrapWidth == _laidWrap && _richText == _laidRich && _text == _laidText &&
      fontPath == _laidFont)
    return false;
  _laidSize = rasterSize;
  _laidWrap = wrapWidth;
  _laidRich = _richText;
  _laidText = _text;
  _laidFont = fontPath;
  _rastered = false;
  _lines.clear();
  _lineStrings.clear();
  _imageWidth = 0;
  _rasterSize = rasterSize;
  TTF_Font* font = FontCache::Get(fontPath, rasterSize);
  if (!font) return true;
  _lineSkip = TTF_FontLineSkip(font);

  std::vector<TextRun> runs = _richText ? ParseRichText(_text) : std::vector<TextRun>{{_text, std::nullopt}};
  std::string plain;
  // Ties a byte of the plain text to its colour after the tags are gone, so wrapping can work on
  // plain text and segments are cut afterwards.
  std::vector<int> runOf;  // run index per byte
  for (size_t r = 0; r < runs.size(); ++r) {
    plain += runs[r].text;
    runOf.insert(runOf.end(), runs[r].text.size(), static_cast<int>(r));
  }

  auto emitLine = [&](size_t a, size_t b) {
    Line line;
    line.width = Width(font, plain.substr(a, b - a));
    size_t s = a;
    while (s < b) {
      size_t e = s;
      while (e < b && runOf[e] == runOf[s]) ++e;
      Segment seg;
      // The offset is the measured width of the line's text before the segment, so colours don't
      // disturb the line's spacing.
      seg.x = Width(font, plain.substr(a, s - a));
      seg.color = runs[static_cast<size_t>(runOf[s])].color;
      line.segments.push_back(seg);
      // Pushed in step with the segments; Rasterise walks both in this same order with a single
      // index.
      _lineStrings.push_back(plain.substr(s, e - s));
      s = e;
    }
    _imageWidth = std::max(_imageWidth, line.width);
    _lines.push_back(std::move(line));
  };

  size_t paraStart = 0;
  // The <= lets empty text give one empty line, and a trailing newline one more: "a\n" makes two
  // lines.
  while (paraStart <= plain.size()) {
    size_t paraEnd = plain.find('\n', paraStart);
    if (paraEnd == std::string::npos) paraEnd = plain.size();
    if (wrapWidth < 0) {
      emitLine(paraStart, paraEnd);
    } else {
      // Greedy word wrap; a word longer than the line keeps a line of its own.
      size_t lineStart = paraStart, lineEnd = paraStart;
      size_t pos = paraStart;
      while (pos < paraEnd) {
        size_t wordEnd = plain.find(' ', pos);
        if (wordEnd == std::string::npos || wordEnd > paraEnd) wordEnd = paraEnd;
        // A line's first word is taken unmeasured, so an overlong word can't stall the loop.
        if (lineEnd == lineStart) {
          lineEnd = wordEnd;
        } else if (Width(font, plain.substr(lineStart, wordEnd - lineStart)) <= wrapWidth) {
          lineEnd = wordEnd;
        } else {
          emitLine(lineStart, lineEnd);
          lineStart = pos;
          lineEnd = wordEnd;
        }
        pos = wordEnd + 1;
      }
      emitLine(lineStart, lineEnd);
    }
    paraStart = paraEnd + 1;
  }
  return true;
}

void Text::ReleaseTexture() {
  if (_texture != kNoTexture && Engine::HasCurrent()) {
    RenderDevice* now = Engine::Current().System<RenderSystem>().Device();
    // The handle means something just to the device that made it, in the same serial; otherwise it
    // is forgotten without a destroy call.
    if (now && now == _device && now->Serial() == _deviceSerial) now->DestroyTexture(_texture);
  }
  _texture = kNoTexture;
  _device = nullptr;
}

void Text::OnDestroy() { ReleaseTexture(); }

void Text::Rasterise(RenderDevice& device) {
  TTF_Font* font = FontCache::Get(_laidFont, _rasterSize);
  const int lines = static_cast<int>(_lines.size());
  // Clear white rather than clear black, so linear filtering doesn't darken the glyph edges.
  kw::Image image(std::max(1, _imageWidth + 2), std::max(1, lines * _lineSkip), Color32(255, 255, 255, 0));
  size_t stringIndex = 0;
  for (int li = 0; li < lines; ++li) {
    for (Segment& seg : _lines[static_cast<size_t>(li)].segments) {
      // Advances before the skips below, or later segments would get the wrong strings.
      const std::string& s = _lineStrings[stringIndex++];
      seg.source = {0, 0, 0, 0};
      if (!font || s.empty()) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
      if (!glyphs) continue;
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(glyphs);
      if (!rgba) continue;
      const int x0 = seg.x, y0 = li * _lineSkip;
      const int w = std::min(rgba->w, image.Width() - x0), h = std::min(rgba->h, image.Height() - y0);
      for (int y = 0; y < h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // Keeps just the coverage, as alpha. The colour comes from the quads in Draw, so a new
        // colour or fade needs no new raster.
        for (int x = 0; x < w; ++x) image.SetPixel(x0 + x, y0 + y, Color32(255, 255, 255, row[x * 4 + 3]));
      }
      // A skipped segment keeps the empty source set above, by which Draw passes it over.
      seg.source = {x0, y0, std::max(0, w), std::max(0, h)};
      SDL_FreeSurface(rgba);
    }
  }
  // Same device, serial and size: the texture is refilled in place instead of being made anew.
  if (_texture != kNoTexture && _device == &device && device.Serial() == _deviceSerial &&
      _textureSize == image.Size()) {
    device.UpdateTexture(_texture, image);
  } else {
    ReleaseTexture();
    _texture = device.CreateTexture(image, TextureFilter::Linear);
    _device = &device;
    _deviceSerial = device.Serial();
    _textureSize = image.Size();
  }
  _rastered = true;
}

// Lays the text out at output scale and divides back: font size 20 at k = 1.5 is set at 30 pixels,
// and an image width of 300 comes back as 200 units. It replaces the stored layout, so the next
// Draw may have to paint again.
Vector2 Text::PreferredSize() {
  float k = 1;
  if (Canvas* c = rectTransform().RootCanvas()) {
    (void)c;
    k = std::sqrt(std::fabs(transform().WorldAffine2D().Determinant()));
    if (c->RenderMode() == RenderMode::WorldSpace) k *= std::fabs(c->WorldToScreen().a);
  }
  // An object scaled to nothing would otherwise divide by zero below.
  if (k <= 0) k = 1;
  int raster = std::clamp(static_cast<int>(std::lround(_fontSize * k)), 1, 512);
  int wrap = _wrap ? static_cast<int>(std::floor(rectTransform().Width() * k)) : -1;
  Layout(raster, wrap);
  return {_imageWidth / k, static_cast<float>(_lines.size()) * _lineSkip * _lineSpacing / k};
}

void Text::Draw(const UIDrawContext& ctx) {
  Color color = DrawColor();
  if (color.a <= 0 || _text.empty()) return;
  float k = ctx.PixelScale();
  if (k <= 1e-4f) return;
  Rect r = rectTransform().GetRect();
  int raster = std::clamp(static_cast<int>(std::lround(_fontSize * k)), 1, 512);
  int wrap = _wrap ? static_cast<int>(std::floor(r.width * k + 0.5f)) : -1;
  Layout(raster, wrap);
  if (_lines.empty()) return;
  RenderDevice& device = ctx.batch.Device();
  // Goes by the flag and not by Layout's result, since PreferredSize may already have done the new
  // layout, in which case Layout returned false here.
  if (!_rastered || _device != &device || device.Serial() != _deviceSerial) Rasterise(device);
  if (_texture == kNoTexture) return;

  // The glyphs were set for a raster of raster px; scale back to local units.
  const float unit = 1.0f / k;
  _lastUnit = unit;
  const float lineH = _lineSkip * unit * _lineSpacing;
  // The spacing factor applies between lines, not after the last: a skip of 30 at k = 1.5 is 20
  // units, so three lines at spacing 1.2 take 2 * 24 + 20 = 68.
  const float totalH = lineH * static_cast<float>(_lines.size() - 1) + _lineSkip * unit;
  // The alignment counts in rows of three, top to bottom and left to right: 5 gives row 1 and
  // column 2, middle right.
  const int va = static_cast<int>(_alignment) / 3, ha = static_cast<int>(_alignment) % 3;
  float top = va == 0 ? r.yMax() : (va == 1 ? r.center().y + totalH / 2 : r.yMin() + totalH);
  const float tw = static_cast<float>(_textureSize.width), th = static_cast<float>(_textureSize.height);

  UIDrawContext snapped = ctx;
  if (ctx.localToScreen.b == 0 && ctx.localToScreen.c == 0) {
    // Whole output pixels for the block's corner keep the glyphs as sharp as they were set.
    Vector2 p = ctx.localToScreen.Apply({r.x, top});
    // Shifts by the fraction: a corner at 10.3 moves by -0.3 to 10. Rotated or skewed text is left
    // alone, as its glyphs don't line up with the pixels anyway.
    snapped.localToScreen.tx += std::round(p.x) - p.x;
    snapped.localToScreen.ty += std::round(p.y) - p.y;
  }
  auto build = [&](Vector2 offset, std::optional<Color> override) {
    _mesh.Clear();
    for (size_t li = 0; li < _lines.size(); ++li) {
      const Line& line = _lines[li];
      float lw = line.width * unit;
      float x0 = ha == 0 ? r.xMin() : (ha == 1 ? r.center().x - lw / 2 : r.xMax() - lw);
      // The block's left edge is on a whole pixel by now, so rounding the line's distance from it
      // keeps centred and right-aligned lines sharp too.
      if (ctx.localToScreen.b == 0 && ctx.localToScreen.c == 0) x0 = r.xMin() + std::round((x0 - r.xMin()) * k) / k;
      float yTop = top - lineH * static_cast<float>(li);
      for (const Segment& seg : line.segments) {
        if (seg.source.width <= 0) continue;
        // A tagged colour has its alpha multiplied by the label's, so fading the label fades it as
        // well. The shadow pass overrides tags with one colour.
        Color c = override ? *override : (seg.color ? seg.color->WithAlpha(seg.color->a * color.a) : color);
        float w = seg.source.width * unit, h = seg.source.height * unit;
        Rect q{x0 + seg.x * unit + offset.x, yTop - h + offset.y, w, h};
        Rect uv{seg.source.x / tw, seg.source.y / th, seg.source.width / tw, seg.source.height / th};
        _mesh.AddQuad(q, uv, c);
      }
    }
    _mesh.Submit(snapped, _texture);
  };
  // Submitted first, so the shadow lies beneath the text.
  if (_shadow.a > 0) build(_shadowOffset, _shadow.WithAlpha(_shadow.a * color.a));
  build({}, std::nullopt);
}

}  // namespace kw::ui

namespace kw::ui {

// A box of no width at the end of the last line, one line high, placed by the same alignment rules
// as in Draw. It uses the stored lines, so changed text shows up after the next layout. With no
// line height known yet it takes 1.2 times the font size, 24 for size 20.
Rect Text::EndOfTextRect() const {
  Rect r = rectTransform().GetRect();
  const float unit = _lastUnit > 0 ? _lastUnit : 1.0f;
  const float lineH = _lineSkip > 0 ? _lineSkip * unit : _fontSize * 1.2f;
  const int va = static_cast<int>(_alignment) / 3, ha = static_cast<int>(_alignment) % 3;
  const size_t lines = std::max<size_t>(1, _lines.size());
  const float totalH = lineH * _lineSpacing * static_cast<float>(lines - 1) + lineH;
  float top = va == 0 ? r.yMax() : (va == 1 ? r.center().y + totalH / 2 : r.yMin() + totalH);
  float lw = _lines.empty() || _laidText.empty() ? 0 : _lines.back().width * unit;
  float x0 = ha == 0 ? r.xMin() : (ha == 1 ? r.center().x - lw / 2 : r.xMax() - lw);
  float yTop = top - lineH * _lineSpacing * static_cast<float>(lines - 1);
  return {x0 + lw, yTop - lineH, 0, lineH};
}

}  // namespace kw::ui
