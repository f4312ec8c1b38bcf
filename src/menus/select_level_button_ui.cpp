/*
 * Builds a level's square button and sets it up as unlocked, with its number, or locked, with a
 * padlock. Select and Unselect change only the flag and the look of this one button; keeping a
 * single level selected is up to the caller.
 */
#include "menus/select_level_button_ui.h"

#include "platform/ui/ui_skin.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

ObjectTemplate SelectLevelButtonUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({Size, Size});
    ui::Image& face = root.AddComponent<ui::Image>();
    face.SetSprite(ui::UISkin::Default().button);
    face.SetType(ui::ImageType::Sliced);
    auto& level = root.AddComponent<SelectLevelButtonUI>();
    level._button = root.AddComponent<ui::Button>();
    level._button->SetTargetGraphic(&face);
    ui::Text& label = CreateLabel("Number", root.transform(), "", 68, Ink, ui::TextAnchor::MiddleCenter,
                                  {Size, Size}, true, true);
    label.rectTransform().Stretch({0, 8}, {0, 0});
    level._levelLabel = label;
    level._lockedIcon = CreateIcon("Lock", root.transform(), icons::Lock, {86, 86}).gameObject();
    ui::Image& hard = CreateIcon("Hard", root.transform(), icons::HardMode, {58, 58});
    // Pinned by its own top right corner to the button's, then moved 6 units out both ways, so the
    // icon overhangs the edge.
    hard.rectTransform().Place({1, 1}, {58, 58}, {6, 6}, Vector2{1, 1});
    level._hardModeIcon = hard.gameObject();
  };
}

// Sets every part in both branches, so a button can go from locked to unlocked and back. For a
// locked level autoSelected is ignored and the number is not written; the hard mode icon follows
// its own argument in either case.
void SelectLevelButtonUI::SetupUI(bool unlocked, int levelNumber, bool autoSelected, bool levelCompletedOnHardMode) {
  ui::Image& face = *_button->GetComponent<ui::Image>();
  if (unlocked) {
    if (autoSelected) Select();
    else Unselect();
    _button->SetInteractable(true);
    _levelLabel->SetText(std::to_string(levelNumber));
    _levelLabel->gameObject().SetActive(true);
    _lockedIcon->SetActive(false);
  } else {
    // Clears by hand what an earlier Select may have left, as neither Select nor Unselect runs for
    // a locked level.
    _isSelected = false;
    face.SetColor(ParchmentDeep);
    _levelLabel->SetColor(Color::white());
    _button->SetInteractable(false);
    _levelLabel->gameObject().SetActive(false);
    _lockedIcon->SetActive(true);
  }
  _hardModeIcon->SetActive(levelCompletedOnHardMode);
}

// Does not look at the lock, so call it only for an unlocked level.
void SelectLevelButtonUI::Select() {
  _isSelected = true;
  ShowChosen(_button->GetComponent<ui::Image>(), _levelLabel.Get(), true);
}

void SelectLevelButtonUI::Unselect() {
  _isSelected = false;
  ShowChosen(_button->GetComponent<ui::Image>(), _levelLabel.Get(), false);
}

bool SelectLevelButtonUI::ShowsLabel() const { return _levelLabel->gameObject().ActiveSelf(); }
bool SelectLevelButtonUI::ShowsLock() const { return _lockedIcon->ActiveSelf(); }
bool SelectLevelButtonUI::ShowsHardModeIcon() const { return _hardModeIcon->ActiveSelf(); }

}  // namespace kw
