#pragma once
// The colours the game's own screens share, so the start-up, prompt and menus look of a piece.
#include "platform/core/math.h"

namespace kw::style {

inline constexpr Color Backdrop = Color::Hex(0x1B1F24);
inline constexpr Color Parchment = Color::Hex(0xE8DFC8);
inline constexpr Color Ink = Color::Hex(0x2B2620);
inline constexpr Color Muted = Color::Hex(0x9A9486);
inline constexpr Color Olive = Color::Hex(0x6B7F4E);
inline constexpr Color Khaki = Color::Hex(0x9DB06B);
inline constexpr Color Rust = Color::Hex(0xA0473A);
inline constexpr Color BarWell = Color::Hex(0x2E343C);

}  // namespace kw::style
