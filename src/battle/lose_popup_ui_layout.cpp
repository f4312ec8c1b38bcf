// The defeat pop-up's panel: the level, its numbers, and what a win would pay (or the sandbox
// note), over a restart and the way on.
#include "battle/lose_popup_ui.h"
#include "battle/popup_ui_parts.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

namespace {

using namespace kit;
using namespace palette;
using namespace popup_ui;
using Sound = AudioManager::SoundUI::Sound;
using ui::TextAnchor;


// Builds the campaign side of the summary and returns its object for the caller to store as a
// container. The amount label leaves by the other route, written straight into parts, so the
// caller must pass the same parts it later hands to the pop-up.
GameObject& StakeBox(Transform& panel, DefeatPopupUI::Parts& parts) {
  ui::Image& box = CreateInset("CampaignReward", panel, {0.5f, 1}, EndInsetSize, EndInsetRight);
  CreateLabel("Caption", box.transform(), "A win pays", 38, InkSoft, TextAnchor::MiddleCenter, {500, 56})
      .rectTransform()
      .Place({0.5f, 1}, {500, 56}, {0, -40}, Vector2{0.5f, 1});
  ui::Image& medal = CreateIcon("Medal", box.transform(), icons::Coin, {110, 110});
  medal.rectTransform().Place({0.5f, 0.5f}, {110, 110}, {-70, -10});
  ui::Text& amount = CreateLabel("Amount", box.transform(), "0", 88, Ink, TextAnchor::MiddleLeft, {200, 110}, true);
  // The left-hand pivot makes the number start at x = -5 however many digits it has. The medal,
  // 110 wide and centred on -70, ends at -15, which leaves a gap of 10.
  amount.rectTransform().Place({0.5f, 0.5f}, {200, 110}, {-5, -10}, Vector2{0, 0.5f});
  CreateLabel("Hint", box.transform(), "Hold the trenches and try again.", 32, InkSoft, TextAnchor::MiddleCenter,
              {500, 60})
      .rectTransform()
      .Place({0.5f, 0}, {500, 60}, {0, 30}, Vector2{0.5f, 0});
  parts.rewardAmountLabel = &amount;
  return box.gameObject();
}

}  // namespace

DefeatPopupUI& BuildDefeatPopupUI(Transform& canvas) {
  ui::Image& root = CreateBlocker("DefeatMenu", canvas);
  auto& popup = root.gameObject().AddComponent<DefeatPopupUI>();
  Panel main = CreatePanel("DefeatPanel", root.transform(), EndPanelSize, "Defeat", Rust);
  Transform& panel = main.panel.transform();
  DefeatPopupUI::Parts parts;
  CreateEndSummary(panel, parts);
  // The reward box and the sandbox note are both built whatever the level is, since no level is
  // consulted here.
  parts.rightSideCampaignLevelContainer = &StakeBox(panel, parts);
  parts.rightSideSandboxLevelContainer =
      &CreateSandboxNote(panel, "Back to the editor to change the field, or try it again.");
  // The button callbacks hold this Ref instead of a plain pointer and test it before each call, so
  // a click does nothing once the pop-up is gone.
  Ref<DefeatPopupUI> self(popup);
  ui::RectTransform& row = CreateButtonRow(panel, EndPanelSize.x - 100, 48);
  CreateButton("Restart", row.transform(), "Try again", {420, ButtonHeight}, Rust, Sound::StandardClick,
               [self] { if (self) self->OnClickRestart(); });
  CreateButton("Continue", row.transform(), "Continue", {420, ButtonHeight}, Olive, Sound::BackClick,
               [self] { if (self) self->OnClickContinue(); });
  // SetParts stores a copy, so this has to follow the last assignment to parts; a pointer set on
  // the local afterwards would never reach the pop-up.
  popup.SetParts(parts);
  return popup;
}

}  // namespace kw
