/*
 * Builds a chapter's tab and switches it between its selected and unselected look. The component
 * sits on the root, which is the slot a layout places, while the button, its image and its label
 * are children reached through the stored references. A tab knows nothing of its neighbours, so
 * whoever selects one must unselect the previous one.
 */
#include "menus/select_chapter_button_ui.h"

#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;

namespace {
constexpr float Raise = 10;  // the selected tab stands this much higher
}

ObjectTemplate SelectChapterButtonUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    // The slot is 96 + 10 = 106 high and the tab stands on its bottom edge, so a raised tab just
    // reaches the top.
    rect.SetSizeDelta({Width, Height + Raise});
    // The face is a child, so the tab can rise inside the slot the layout gives it.
    ui::Button& button = ui::CreateButton("Tab", root.transform(), "", {Width, Height}, ParchmentDeep);
    button.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {Width, Height}, {0, 0}, Vector2{0.5f, 0});
    ui::Text& label = kit::CreateLabel("Label", button.transform(), "", 40, Ink, ui::TextAnchor::MiddleCenter,
                                                {Width, Height}, true, true);
    label.rectTransform().Stretch();
    auto& tab = root.AddComponent<SelectChapterButtonUI>();
    tab._button = button;
    tab._chapterLabel = label;
  };
}

void SelectChapterButtonUI::SetupUI(int chapterNumber, bool autoSelected) {
  _chapterLabel->SetText("Ch. " + std::to_string(chapterNumber));
  // Both ways go through the methods below, so the flag, colours and height agree from the start.
  if (autoSelected) Select();
  else Unselect();
}

void SelectChapterButtonUI::Select() {
  _isSelected = true;
  _button->GetComponent<ui::Image>()->SetColor(Parchment);
  // Sets the height outright instead of adding to it, so selecting a selected tab again does not
  // lift it further.
  _button->GetComponent<ui::RectTransform>()->SetAnchoredPositionY(Raise);
  _chapterLabel->SetColor(Ink);
}

void SelectChapterButtonUI::Unselect() {
  _isSelected = false;
  _button->GetComponent<ui::Image>()->SetColor(Color::Hex(0x8F8468));
  _button->GetComponent<ui::RectTransform>()->SetAnchoredPositionY(0);
  _chapterLabel->SetColor(Parchment);
}

}  // namespace kw
