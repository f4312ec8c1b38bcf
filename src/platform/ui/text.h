#pragma once
// A label set in a TrueType font (DejaVu Sans unless told otherwise). Size is in canvas units;
// the glyphs are rasterised at the size they have on the output, so labels stay sharp at any
// window size. Rendered lines are kept until the text, size, font, wrapping or output scale
// changes, so a static label costs a few quads per frame. Rich text (colour tags) is on by
// default; switch it off for text the player typed.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/ui/graphic.h"

namespace kw::ui {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  Text() { _raycastTarget = false; }  // labels rarely take the pointer; their buttons do
  ~Text() override;

  static const std::string& DefaultFontPath();
  static void SetDefaultFontPath(std::string path);
  static const std::string& DefaultBoldFontPath();
  static void SetDefaultBoldFontPath(std::string path);

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  // Empty: the default (bold) font.
  const std::string& FontPath() const { return _fontPath; }
  void SetFontPath(std::string path) { _fontPath = std::move(path); }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  // Wrap at the rectangle's width (words stay whole); otherwise lines run past it.
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  bool RichText() const { return _richText; }
  void SetRichText(bool on) { _richText = on; }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s) { _lineSpacing = s; }
  // A drop shadow in the shadow colour, offset in canvas units (y up); alpha 0 for none.
  void SetShadow(Color color, Vector2 offset = {2, -2}) { _shadow = color; _shadowOffset = offset; }
  Color ShadowColor() const { return _shadow; }

  // Size of the laid-out text in canvas units at its current scale (measured on demand).
  Vector2 PreferredSize();
  // Where a caret after the last character goes, local space: the bottom of the last line and
  // its height. From the last layout drawn.
  Rect EndOfTextRect() const;
  // Lines of the last layout; for tests.
  int LineCount() const { return static_cast<int>(_lines.size()); }

  void Draw(const UIDrawContext& ctx) override;
  bool MaySpill() const override { return true; }

 protected:
  void OnDestroy() override;

 private:
  struct Segment {
    PixelRect source;             // in the rendered image
    int x = 0;                    // from the line's start, pixels
    std::optional<Color> color;   // none: the label's colour
  };
  struct Line {
    int width = 0;
    std::vector<Segment> segments;
  };
  const std::string& EffectiveFont() const;
  bool Layout(int rasterSize, int wrapWidth);
  void Rasterise(RenderDevice& device);
  void ReleaseTexture();

  std::string _text;
  float _fontSize = 36;
  std::string _fontPath;
  bool _bold = false;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  bool _richText = true;
  float _lineSpacing = 1;
  Color _shadow = Color::clear();
  Vector2 _shadowOffset{2, -2};

  // The cache: what the lines were laid out for, and their pixels.
  std::string _laidText, _laidFont;
  int _laidSize = 0, _laidWrap = -1;
  bool _laidRich = true;
  bool _rastered = false;
  std::vector<Line> _lines;
  std::vector<std::string> _lineStrings;  // plain text per segment, in order
  int _lineSkip = 0, _imageWidth = 0;
  int _rasterSize = 0;
  float _lastUnit = 0;
  RenderDevice* _device = nullptr;
  uint64_t _deviceSerial = 0;
  TextureId _texture = kNoTexture;
  PixelSize _textureSize;
  UIMesh _mesh;
};

}  // namespace kw::ui
