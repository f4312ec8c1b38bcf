#pragma once
// The pieces the battle's pop-ups are built from, so the briefing, pause, victory and defeat
// read as one set with the menus: a full-screen dim that takes every tap, parchment panels under
// a coloured title band, labels that take no pointer, icons, and buttons with their click sound.
// Sizes are reference-canvas units (1080 tall): a 96-unit button is 64 pixels at 720p.
#include <functional>
#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "battle/level_end_texts.h"
#include "menus/menu_widgets.h"
#include "platform/ui/ui_factory.h"

namespace kw::popup_ui {

// The menus' palette and icons.
using menu_style::Gold;
using menu_style::Ink;
using menu_style::InkSoft;
using menu_style::Olive;
using menu_style::Parchment;
using menu_style::Rust;
using menu_style::Steel;
using menu_widgets::CreateIcon;
inline constexpr Color ParchmentDeep = menu_style::Beige;
inline constexpr Color BandDark = Color::Hex(0x2A2E26);
inline constexpr Color Dim = Color(0.03f, 0.03f, 0.02f, 0.62f);

inline constexpr float ButtonHeight = 116;
inline constexpr float TitleBandHeight = 140;
// The victory and defeat panels: numbers in an inset on the left, reward or sandbox note on the
// right (the insets' centres, from the panel's top centre).
inline constexpr Vector2 EndPanelSize{1320, 860};
inline constexpr Vector2 EndInsetSize{560, 330};
inline constexpr Vector2 EndInsetLeft{-310, -495};
inline constexpr Vector2 EndInsetRight{310, -495};

// A menu label (which takes no pointer), shadowless and on one line unless wrap.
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

// A skin button with a bold label, its interface sound and its handler.
ui::Button& CreateButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                         Color color, AudioManager::SoundUI::Sound sound, std::function<void()> onClick);

// A row along the bottom of parent, `bottom` units up, that centres its active children side by
// side (so a hidden button closes its gap).
ui::RectTransform& CreateButtonRow(Transform& parent, float width, float bottom, float spacing = 36);

// A box of deeper parchment inside a panel, for a group of lines; position is its centre's.
ui::Image& CreateInset(const std::string& name, Transform& panel, Vector2 anchor, Vector2 size, Vector2 position);

// The level's title and, under it, its number ("Level 3 (Hard)"), below the band of a panel.
struct LevelLines {
  ui::Text& name;
  ui::Text& number;
};
LevelLines CreateLevelLines(Transform& panel, float panelWidth);

// An inset with the battle's numbers, one a line: kills, losses and the time played.
struct StatisticsLines {
  ui::Text& killed;
  ui::Text& lost;
  ui::Text& time;
};
StatisticsLines CreateStatistics(Transform& panel, Vector2 size, Vector2 centre);

// The level's lines under the band of an end panel and its numbers in the inset on the left.
void CreateEndSummary(Transform& panel, level_end::SummaryParts& parts);

// Shrinks the label's font (down to minSize) until its text fits its width on one line.
void FitToWidth(ui::Text& label, float minSize);

}  // namespace kw::popup_ui
