#pragma once
// The pieces the battle's pop-ups share beyond the kit's widgets (ui/widgets.h): the level's
// lines under a panel's band, the battle's numbers, and the victory and defeat panels' insets.
#include <string>

#include "battle/level_end_texts.h"
#include "platform/ui/ui_factory.h"

namespace kw::popup_ui {

// The victory and defeat panels: numbers in an inset on the left, reward or sandbox note on the
// right (the insets' centres, from the panel's top centre).
inline constexpr Vector2 EndPanelSize{1320, 860};
inline constexpr Vector2 EndInsetSize{560, 330};
inline constexpr Vector2 EndInsetLeft{-310, -495};
inline constexpr Vector2 EndInsetRight{310, -495};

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

// The inset on the right of an end panel that a sandbox battle shows in place of the reward: a
// heading over the note.
GameObject& CreateSandboxNote(Transform& panel, const std::string& note);

}  // namespace kw::popup_ui
