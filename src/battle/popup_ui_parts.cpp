/*
 * Creates the pop-ups' shared widgets under a given parent and returns references to them, which
 * callers use to set texts and handlers. The larger pieces are put together from the smaller:
 * CreateEndSummary calls CreateLevelLines and CreateStatistics, and these build on CreateLabel and
 * CreateInset. The scene's objects own the widgets, so a returned reference holds only as long as
 * its object lives.
 */
#include "battle/popup_ui_parts.h"

#include "audio/button_on_click_sound_ui.h"
#include "platform/ui/layout_group.h"

namespace kw::popup_ui {

ui::Text& CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize, Color color,
                      ui::TextAnchor alignment, Vector2 size, bool bold, bool wrap) {
  ui::Text& label = menu_widgets::CreateLabel(name, parent, text, fontSize, color, alignment, size, bold);
  label.SetWrap(wrap);
  return label;
}

ui::Image& CreateBlocker(const std::string& name, Transform& canvas) {
  ui::Image& dim = ui::CreateImage(name, canvas, {}, Dim);
  dim.rectTransform().Stretch();
  // Hidden at once, before the caller adds the pop-up's component, so that component's OnEnable
  // first runs when the pop-up is opened. The dim keeps its raycast target, unlike the bands and
  // insets, because it has to catch taps.
  dim.gameObject().SetActive(false);
  return dim;
}

Panel CreatePanel(const std::string& name, Transform& parent, Vector2 size, const std::string& title, Color band) {
  ui::Image& panel = ui::CreatePanel(name, parent, Parchment, size);
  panel.rectTransform().Place({0.5f, 0.5f}, size, {0, 0});
  ui::Image& bandImage = ui::CreatePanel("Band", panel.transform(), band, {size.x, TitleBandHeight});
  // Anchor and pivot at the top centre lay the band flush with the panel's upper edge at full
  // width.
  bandImage.rectTransform().Place({0.5f, 1}, {size.x, TitleBandHeight}, {0, 0}, Vector2{0.5f, 1});
  bandImage.SetRaycastTarget(false);
  ui::Text& label = CreateLabel("Title", bandImage.transform(), title, 76, Parchment, ui::TextAnchor::MiddleCenter,
                                {size.x - 80, TitleBandHeight}, true);
  // Stretching with 40 units off each side makes the title follow the band's size; on a 1160 wide
  // panel it gets 1080.
  label.rectTransform().Stretch({40, 0}, {40, 0});
  label.SetShadow(Color(0, 0, 0, 0.55f), {3, -3});
  return {panel, label};
}

ui::Button& CreateButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                         Color color, AudioManager::SoundUI::Sound sound, std::function<void()> onClick) {
  ui::Button& button = ui::CreateButton(name, parent, label, size, color);
  // Text is 0.4 of the button's height, capped at 46: a height of 100 gives 40, while
  // ButtonHeight, 116, gives 46.4 and so 46.
  if (auto* text = button.gameObject().GetComponentInChildren<ui::Text>()) text->SetFontSize(std::min(46.0f, size.y * 0.4f));
  button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(sound);
  // An empty handler is not registered, since calling an empty std::function throws.
  if (onClick) (void)button.OnClick().AddListener(std::move(onClick));
  return button;
}

ui::RectTransform& CreateButtonRow(Transform& parent, float width, float bottom, float spacing) {
  ui::RectTransform& row = ui::CreateRect("Buttons", parent, {width, ButtonHeight});
  row.Place({0.5f, 0}, {width, ButtonHeight}, {0, bottom}, Vector2{0.5f, 0});
  // The layout group positions the buttons, so callers give them a size but no place.
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
  return row;
}

ui::Image& CreateInset(const std::string& name, Transform& panel, Vector2 anchor, Vector2 size, Vector2 position) {
  ui::Image& inset = ui::CreatePanel(name, panel, ParchmentDeep, size);
  // The pivot is the centre, so position is measured from the anchor to the box's middle.
  // EndInsetLeft with EndInsetSize spans x from -590 to -30 and y from -330 to -660 off the
  // panel's top centre.
  inset.rectTransform().Place(anchor, size, position, Vector2{0.5f, 0.5f});
  inset.SetRaycastTarget(false);
  return inset;
}

LevelLines CreateLevelLines(Transform& panel, float panelWidth) {
  // Below the 140 unit band the name takes 162 to 234 and the number 236 to 288, so content placed
  // under them should start lower than 288.
  const Vector2 nameSize{panelWidth - 120, 72}, numberSize{panelWidth - 120, 52};
  ui::Text& name = CreateLabel("LevelName", panel, "", 56, Ink, ui::TextAnchor::MiddleCenter, nameSize, true);
  name.rectTransform().Place({0.5f, 1}, nameSize, {0, -TitleBandHeight - 22}, Vector2{0.5f, 1});
  ui::Text& number = CreateLabel("Level", panel, "", 38, InkSoft, ui::TextAnchor::MiddleCenter, numberSize);
  number.rectTransform().Place({0.5f, 1}, numberSize, {0, -TitleBandHeight - 96}, Vector2{0.5f, 1});
  number.SetRichText(false);  // a sandbox level's name, as the player typed it
  return {name, number};
}

StatisticsLines CreateStatistics(Transform& panel, Vector2 size, Vector2 centre) {
  ui::Image& box = CreateInset("Statistics", panel, {0.5f, 1}, size, centre);
  // Three equal rows, each label centred in its own: a height of 330 gives a step of 110 and
  // centres at 55, 165 and 275 below the top.
  const float step = size.y / 3;
  auto row = [&box, step](const char* name, int index, float x, float width) -> ui::Text& {
    ui::Text& label = CreateLabel(name, box.transform(), "", 46, Ink, ui::TextAnchor::MiddleLeft, {width, 70}, true);
    label.rectTransform().Place({0, 1}, {width, 70}, {x, -step * (static_cast<float>(index) + 0.5f)}, Vector2{0, 0.5f});
    return label;
  };
  ui::Text& killed = row("Killed", 0, 44, size.x - 88);
  ui::Text& lost = row("Lost", 1, 44, size.x - 88);
  // Caption and time share row 2 as separate labels, so the time can change without rewriting the
  // caption. The time's width, size.x - 234, ends it 44 short of the right edge, like the rows
  // above.
  ui::Text& caption = row("TimeCaption", 2, 44, 150);
  caption.SetText("Time:");
  caption.SetBold(false);
  ui::Text& time = row("TimePassed", 2, 190, size.x - 234);
  return {killed, lost, time};
}

// Lays everything out for EndPanelSize, so the panel passed in must have that size. It fills five
// of the parts and leaves the right side's to the caller.
void CreateEndSummary(Transform& panel, level_end::SummaryParts& parts) {
  LevelLines lines = CreateLevelLines(panel, EndPanelSize.x);
  parts.levelNameLabel = &lines.name;
  parts.levelLabel = &lines.number;
  StatisticsLines statistics = CreateStatistics(panel, EndInsetSize, EndInsetLeft);
  parts.killedLabel = &statistics.killed;
  parts.lostLabel = &statistics.lost;
  parts.timePassedLabel = &statistics.time;
}

// Works on the text the label holds now, so the text must be set first and the fit repeated from a
// larger font after a change.
void FitToWidth(ui::Text& label, float minSize) {
  const float width = label.rectTransform().Size().x;
  // Goes down 2 at a time and clamps the last step: from 46 with a minimum of 41 it tries 44, 42
  // and 41. At minSize it stops even if the text is still too wide, and a font already below
  // minSize is left as it is.
  while (label.FontSize() > minSize && label.PreferredSize().x > width)
    label.SetFontSize(std::max(minSize, label.FontSize() - 2));
}

}  // namespace kw::popup_ui
