/*
 * Lays out labels and insets for the battle's pop-ups and hands them back to be filled in.
 * CreateEndSummary combines the level lines and the statistics and stores pointers to their labels
 * in the caller's parts. Positions count from the panel's top edge, so a negative y goes down.
 */
#include "battle/popup_ui_parts.h"

#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw::popup_ui {

using namespace kit;
using namespace palette;

LevelLines CreateLevelLines(Transform& panel, float panelWidth) {
  const Vector2 nameSize{panelWidth - 120, 72}, numberSize{panelWidth - 120, 52};
  ui::Text& name = CreateLabel("LevelName", panel, "", 56, Ink, ui::TextAnchor::MiddleCenter, nameSize, true);
  // The name takes 72 units from 22 below the band and so ends at 94; the number starts at 96,
  // just under it.
  name.rectTransform().Place({0.5f, 1}, nameSize, {0, -TitleBandHeight - 22}, Vector2{0.5f, 1});
  ui::Text& number = CreateLabel("Level", panel, "", 38, InkSoft, ui::TextAnchor::MiddleCenter, numberSize);
  number.rectTransform().Place({0.5f, 1}, numberSize, {0, -TitleBandHeight - 96}, Vector2{0.5f, 1});
  number.SetRichText(false);  // a sandbox level's name, as the player typed it
  return {name, number};
}

StatisticsLines CreateStatistics(Transform& panel, Vector2 size, Vector2 centre) {
  ui::Image& box = CreateInset("Statistics", panel, {0.5f, 1}, size, centre);
  // Three equal rows: in an inset 330 high the step is 110 and the rows centre at -55, -165 and
  // -275.
  const float step = size.y / 3;
  auto row = [&box, step](const char* name, int index, float x, float width) -> ui::Text& {
    ui::Text& label = CreateLabel(name, box.transform(), "", 46, Ink, ui::TextAnchor::MiddleLeft, {width, 70}, true);
    label.rectTransform().Place({0, 1}, {width, 70}, {x, -step * (static_cast<float>(index) + 0.5f)}, Vector2{0, 0.5f});
    return label;
  };
  ui::Text& killed = row("Killed", 0, 44, size.x - 88);
  ui::Text& lost = row("Lost", 1, 44, size.x - 88);
  ui::Text& caption = row("TimeCaption", 2, 44, 150);
  caption.SetText("Time:");
  caption.SetBold(false);
  // The time shares the third row with its caption. In an inset 560 wide it runs from 190 to 516,
  // which leaves the same margin of 44 on the right as the rows above.
  ui::Text& time = row("TimePassed", 2, 190, size.x - 234);
  return {killed, lost, time};
}

void CreateEndSummary(Transform& panel, level_end::SummaryParts& parts) {
  LevelLines lines = CreateLevelLines(panel, EndPanelSize.x);
  // The pointers lead to the labels themselves, so they outlast the local structs.
  parts.levelNameLabel = &lines.name;
  parts.levelLabel = &lines.number;
  StatisticsLines statistics = CreateStatistics(panel, EndInsetSize, EndInsetLeft);
  parts.killedLabel = &statistics.killed;
  parts.lostLabel = &statistics.lost;
  parts.timePassedLabel = &statistics.time;
}

GameObject& CreateSandboxNote(Transform& panel, const std::string& note) {
  ui::Image& box = CreateInset("SandboxNote", panel, {0.5f, 1}, EndInsetSize, EndInsetRight);
  CreateLabel("Heading", box.transform(), "Sandbox battle", 46, Ink, ui::TextAnchor::MiddleCenter, {500, 70}, true)
      .rectTransform()
      .Place({0.5f, 1}, {500, 70}, {0, -60}, Vector2{0.5f, 1});
  CreateLabel("Note", box.transform(), note, 34, InkSoft, ui::TextAnchor::UpperCenter, {480, 150}, false, true)
      .rectTransform()
      .Place({0.5f, 1}, {480, 150}, {0, -150}, Vector2{0.5f, 1});
  return box.gameObject();
}

}  // namespace kw::popup_ui
