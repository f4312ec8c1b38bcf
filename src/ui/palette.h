#pragma once
// The colours of the game's own screens: the start-up, the prompts, the menus, the battle's bar
// and pop-ups and the house advert. One value a name, so the screens look of a piece; painted
// art (icons, flags, posters) keeps its own shades.
#include "platform/core/math.h"

namespace kw::palette {

// Paper and what is written on it.
inline constexpr Color Parchment = Color::Hex(0xE9DFC7);
inline constexpr Color ParchmentDeep = Color::Hex(0xD8CBA8);  // an inset, a card, a choice not taken
inline constexpr Color Ink = Color::Hex(0x2E2015);
inline constexpr Color InkSoft = Color::Hex(0x5A4A36);
inline constexpr Color Muted = Color::Hex(0x9A9486);  // captions on the dark backdrop
inline constexpr Color Cream = Color::Hex(0xE3CFA5);  // captions over the title art

// Buttons and bands, by what they do: go on, go, change a setting, go back or give up.
inline constexpr Color Green = Color::Hex(0x5F8F3D);
inline constexpr Color Olive = Color::Hex(0x6B7F4E);
inline constexpr Color Steel = Color::Hex(0x4F6D7A);
inline constexpr Color Rust = Color::Hex(0xA8432F);
inline constexpr Color Khaki = Color::Hex(0x9DB06B);
inline constexpr Color Gold = Color::Hex(0xE8C547);  // money

// Dark grounds.
inline constexpr Color Backdrop = Color::Hex(0x1B1F24);
inline constexpr Color BarWell = Color::Hex(0x2E343C);
inline constexpr Color BandDark = Color::Hex(0x2A2E26);
inline constexpr Color DarkPanel = Color(0.1f, 0.1f, 0.09f, 0.84f);
inline constexpr Color Veil = Color(0.06f, 0.06f, 0.05f, 0.74f);  // a menu over the title art
inline constexpr Color Dim = Color(0.03f, 0.03f, 0.02f, 0.62f);   // a pop-up over the battle

}  // namespace kw::palette
