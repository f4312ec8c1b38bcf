#pragma once
// Colour tags in label text: <color=#RRGGBB> (or #RRGGBBAA) ... </color>, nestable. A tag left
// open colours the text to the end; anything that is not a well-formed tag (a bad colour, an
// unknown tag, a closing tag with nothing open) stays in the text as it was written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kw::ui {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA"; none when malformed.
std::optional<Color> ParseHexColor(std::string_view s);
// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace kw::ui
