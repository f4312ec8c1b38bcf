#pragma once
// The look the menus share: their colours, the full-screen menu root with its veil over the
// title art, the header with its way back, icons, and the buttons the menus are made of.
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/ui_factory.h"

namespace kw::menu_style {

inline constexpr Color Parchment = Color::Hex(0xE9DFC7);
inline constexpr Color Ink = Color::Hex(0x2E2015);
inline constexpr Color InkSoft = Color::Hex(0x5A4A36);
inline constexpr Color Olive = Color::Hex(0x6B7F4E);
inline constexpr Color Green = Color::Hex(0x5F8F3D);
inline constexpr Color Beige = Color::Hex(0xD8CBA8);
inline constexpr Color Rust = Color::Hex(0xA8432F);
inline constexpr Color Steel = Color::Hex(0x4F6D7A);
inline constexpr Color Gold = Color::Hex(0xE8C547);
inline constexpr Color Veil = Color(0.06f, 0.06f, 0.05f, 0.74f);
inline constexpr Color DarkPanel = Color(0.1f, 0.1f, 0.09f, 0.84f);

}  // namespace kw::menu_style

namespace kw::menu_widgets {

// A full-screen menu under the canvas, hidden until navigated to. With a veil it dims the title
// art behind it, so the menu's own panels read.
GameObject& CreateMenu(const std::string& name, Transform& canvas, bool veil = true);

struct Header {
  ui::Button& back;
  ui::Text& title;
};
// The back button at the top-left and the menu's title beside it.
Header CreateHeader(Transform& menu, const std::string& title);

// A picture that keeps its shape and lets the pointer through to what is under it.
ui::Image& CreateIcon(const std::string& name, Transform& parent, std::string_view sprite, Vector2 size);
ui::Image& CreateIcon(const std::string& name, Transform& parent, const Sprite& sprite, Vector2 size);

// A skin button with a bold label of the given size.
ui::Button& CreateMenuButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                             Color color, float fontSize = 0);

// A label that takes no pointer.
ui::Text& CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize, Color color,
                      ui::TextAnchor alignment, Vector2 size, bool bold = false);

ui::RectTransform& RectOf(Component& c);

// One choice among several (a level, a mode): green with white text while it is the chosen one,
// beige with ink text otherwise. Either part may be missing.
void ShowChosen(ui::Image* face, ui::Text* label, bool chosen);

// Takes an item out of a menu's list at once, its button (if any) answering no more clicks and
// the item hidden, and destroys it at the end of the frame.
void RemoveListItem(Component& item, ui::Button* button);

}  // namespace kw::menu_widgets
