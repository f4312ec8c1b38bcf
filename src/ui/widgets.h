#pragma once
// The widgets the game's screens are made of, so the menus and the battle's pop-ups read as one
// set: full-screen menus with a header and a way back, dims that take every tap, parchment
// panels under a coloured band, insets, labels that take no pointer, icons, and buttons.
// Sizes are reference-canvas units (1080 tall): a 96-unit button is 64 pixels at 720p.
// Builders create hidden or visible objects at once; none of them keeps a pointer to what it made.
#include <functional>
#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_factory.h"

namespace kw::kit {

inline constexpr float ButtonHeight = 116;     // a pop-up's row of buttons
inline constexpr float TitleBandHeight = 140;  // the band across a panel's top
inline constexpr float BandTitleSize = 76;
inline constexpr Vector2 BackButtonSize{150, 100};
inline constexpr float HeadingSize = 64;  // a menu's title beside its way back
inline constexpr float ButtonLabelSize = 46;

// A full-screen menu under the canvas, hidden until navigated to. With a veil it dims the title
// art behind it, so the menu's own panels read.
GameObject& CreateMenu(const std::string& name, Transform& canvas, bool veil = true);

struct Header {
  ui::Button& back;
  ui::Text& title;
};
// The back button at the top-left and the menu's title beside it.
Header CreateHeader(Transform& menu, const std::string& title);

// A picture that keeps its shape and lets the pointer through to what is under it; by name, one
// of the kit's icons.
ui::Image& CreateIcon(const std::string& name, Transform& parent, std::string_view icon, Vector2 size);
ui::Image& CreateIcon(const std::string& name, Transform& parent, const Sprite& sprite, Vector2 size);

// A skin button with a bold label of the given size (the skin's own size without one).
ui::Button& CreateMenuButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                             Color color, float fontSize = 0);

// The same with its interface sound and its handler, the label sized to the button.
ui::Button& CreateButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                         Color color, AudioManager::SoundUI::Sound sound, std::function<void()> onClick);

// A label that takes no pointer, on one line unless wrap.
ui::Text& CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize, Color color,
                      ui::TextAnchor alignment, Vector2 size, bool bold = false, bool wrap = false);

// A full-screen dim under canvas that takes every tap, hidden until the pop-up opens.
ui::Image& CreateBlocker(const std::string& name, Transform& canvas);

struct Panel {
  ui::Image& panel;
  ui::Text& title;  // on the band
};
// A parchment panel centred in parent, with its title in parchment on a band across the top.
Panel CreatePanel(const std::string& name, Transform& parent, Vector2 size, const std::string& title, Color band);

// A row along the bottom of parent, `bottom` units up, that centres its active children side by
// side (so a hidden button closes its gap).
ui::RectTransform& CreateButtonRow(Transform& parent, float width, float bottom, float spacing = 36);

// A box of deeper parchment inside a panel, for a group of lines; position is its centre's.
ui::Image& CreateInset(const std::string& name, Transform& panel, Vector2 anchor, Vector2 size, Vector2 position);

ui::RectTransform& RectOf(Component& c);

// One choice among several (a level, a mode): green with white text while it is the chosen one,
// deep parchment with ink text otherwise. Either part may be missing.
void ShowChosen(ui::Image* face, ui::Text* label, bool chosen);

// Takes an item out of a menu's list at once, its button (if any) answering no more clicks and
// the item hidden, and destroys it at the end of the frame.
void RemoveListItem(Component& item, ui::Button* button);

// Shrinks the label's font (down to minSize) until its text fits its width on one line.
void FitToWidth(ui::Text& label, float minSize);

}  // namespace kw::kit
