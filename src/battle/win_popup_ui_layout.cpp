// The victory pop-up's three panels: the main one (the level, its numbers and the reward or the
// sandbox note), the advert bonus and the unlocked item.
#include "battle/battle_hud_art.h"
#include "battle/popup_ui_parts.h"
#include "battle/win_popup_ui.h"
#include "platform/core/engine.h"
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


// Builds the main panel's right side for a campaign win and records its reward label, watch button
// and outer box in parts. The amount is only a placeholder "0" here, since the real figure is
// known when the pop-up opens. Offsets hang from the box's top edge, so negative y goes down.
void RewardBox(Transform& panel, WinPopupUI& popup, WinPopupUI::Parts& parts) {
  ui::Image& box = CreateInset("CampaignReward", panel, {0.5f, 1}, EndInsetSize, EndInsetRight);
  CreateLabel("Caption", box.transform(), "Medals earned", 38, InkSoft, TextAnchor::MiddleCenter, {500, 56})
      .rectTransform()
      .Place({0.5f, 1}, {500, 56}, {0, -22}, Vector2{0.5f, 1});
  // Medal and number share the centre line y = -128. The medal is 96 wide around x = -70, so it
  // ends at -22, and the number, pinned by its left edge, starts at -8. Longer numbers grow to the
  // right, away from the medal.
  CreateIcon("Medal", box.transform(), icons::Coin, {100, 100})
      .rectTransform()
      .Place({0.5f, 1}, {96, 96}, {-70, -128}, Vector2{0.5f, 0.5f});
  ui::Text& amount = CreateLabel("Amount", box.transform(), "0", 84, Ink, TextAnchor::MiddleLeft, {200, 104}, true);
  amount.rectTransform().Place({0.5f, 1}, {200, 104}, {-8, -128}, Vector2{0, 0.5f});
  parts.rewardAmountLabel = &amount;
  // The click handler keeps a Ref and tests it before the call, so a click does nothing once the
  // pop-up is gone.
  Ref<WinPopupUI> self(popup);
  ui::Button& watch = CreateButton("WatchAd", box.transform(), "Watch advert: x2", {480, 104}, Steel, Sound::ShopClick,
                                   [self] { if (self) self->OnClickWatchAd(); });
  // Pinned to the bottom edge, unlike the rest of the box, so a change of the box's height moves
  // the button away from the amount rather than over it.
  watch.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {480, 104}, {0, 26}, Vector2{0.5f, 0});
  parts.watchAdButton = &watch.gameObject();
  parts.rightSideCampaignLevelContainer = &box.gameObject();
}

// The campaign box and the sandbox note are both built, each with its own container pointer in
// parts, so that the pop-up can choose between them when it opens.
void MainPanel(Transform& root, WinPopupUI& popup, WinPopupUI::Parts& parts) {
  Panel main = CreatePanel("WinPanel", root, EndPanelSize, "Victory", Olive);
  main.title.SetColor(Gold);
  Transform& panel = main.panel.transform();
  CreateEndSummary(panel, parts);
  RewardBox(panel, popup, parts);
  parts.rightSideSandboxLevelContainer =
      &CreateSandboxNote(panel, "Medals are won in the campaigns. Back to the editor to change the field.");
  Ref<WinPopupUI> self(popup);
  ui::RectTransform& row = CreateButtonRow(panel, EndPanelSize.x - 100, 48);
  CreateButton("Restart", row.transform(), "Restart", {360, ButtonHeight}, Rust, Sound::BackClick,
               [self] { if (self) self->OnClickRestart(); });
  CreateButton("Continue", row.transform(), "Continue", {420, ButtonHeight}, Olive, Sound::StandardClick,
               [self] { if (self) self->OnClickContinue(); });
  parts.winPopup = &main.panel.gameObject();
}

// Built hidden, and reached only through parts.adRewardPopup. Its amount label is separate from
// the main panel's, so both have to be filled.
void BonusPanel(Transform& root, WinPopupUI& popup, WinPopupUI::Parts& parts) {
  constexpr Vector2 size{900, 600};
  Panel bonus = CreatePanel("AdRewardPanel", root, size, "Reward doubled", Olive);
  bonus.title.SetColor(Gold);
  Transform& panel = bonus.panel.transform();
  CreateLabel("Caption", panel, "Medals earned in all", 40, InkSoft, TextAnchor::MiddleCenter, {800, 60})
      .rectTransform()
      .Place({0.5f, 1}, {800, 60}, {0, -TitleBandHeight - 40}, Vector2{0.5f, 1});
  CreateIcon("Medal", panel, icons::Coin, {140, 140})
      .rectTransform()
      .Place({0.5f, 1}, {140, 140}, {-90, -330}, Vector2{0.5f, 0.5f});
  // Same arrangement as the main panel's reward: the medal spans x = -160 to -20, and the number
  // starts at -5 on the same centre line, y = -330.
  ui::Text& amount = CreateLabel("Amount", panel, "0", 110, Ink, TextAnchor::MiddleLeft, {260, 140}, true);
  amount.rectTransform().Place({0.5f, 1}, {260, 140}, {-5, -330}, Vector2{0, 0.5f});
  parts.adRewardPopupAmountLabel = &amount;
  Ref<WinPopupUI> self(popup);
  ui::RectTransform& row = CreateButtonRow(panel, size.x - 100, 48);
  CreateButton("Collect", row.transform(), "Collect", {420, ButtonHeight}, Olive, Sound::StandardClick,
               [self] { if (self) self->OnClickAdRewardPopupConfirm(); });
  // Hidden here because the pop-up opens on the main panel; the same holds for the unlocked panel.
  bonus.panel.gameObject().SetActive(false);
  parts.adRewardPopup = &bonus.panel.gameObject();
}

// Two columns under the title band: the portrait on the left, and name, description and price on
// the right. The texts and the picture stay empty until an unlock record fills them through parts.
void UnlockedPanel(Transform& root, WinPopupUI& popup, WinPopupUI::Parts& parts) {
  constexpr Vector2 size{1240, 720};
  Panel unlocked = CreatePanel("UnlockedPanel", root, size, "Unlocked", Steel);
  Transform& panel = unlocked.panel.transform();
  // The ui:: qualifier matters: this call gives a bare Image, while the unqualified CreatePanel
  // above gives a Panel with a title.
  ui::Image& frame = ui::CreatePanel("PortraitFrame", panel, BandDark, {340, 340});
  frame.rectTransform().Place({0, 1}, {340, 340}, {60, -TitleBandHeight - 40}, Vector2{0, 1});
  // The frame is decoration, so it is kept from catching pointer input.
  frame.SetRaycastTarget(false);
  ui::Image& portrait = CreateIcon("Portrait", frame.transform(), Sprite{}, {300, 300});
  portrait.rectTransform().Place({0.5f, 0.5f}, {300, 300});
  parts.unlockedPortrait = &portrait;
  // The portrait frame covers x = 60 to 400, so text at 440 leaves a gap of 40, and a width of 740
  // ends at 1180, which keeps a margin of 60 in the 1240 wide panel. Change these together with
  // size and the frame.
  constexpr float textX = 440, textWidth = 740;
  ui::Text& name = CreateLabel("Name", panel, "", 56, Ink, TextAnchor::MiddleLeft, {textWidth, 72}, true);
  name.rectTransform().Place({0, 1}, {textWidth, 72}, {textX, -TitleBandHeight - 40}, Vector2{0, 1});
  parts.unlockedNameLabel = &name;
  ui::Text& description = CreateLabel("Description", panel, "", 34, InkSoft, TextAnchor::UpperLeft, {textWidth, 180},
                                      false, true);
  // Runs from 130 to 310 below the title band, which leaves 20 before the price line at 330. A
  // taller description needs the three price items moved down too.
  description.rectTransform().Place({0, 1}, {textWidth, 180}, {textX, -TitleBandHeight - 130}, Vector2{0, 1});
  parts.unlockedDescriptionLabel = &description;
  CreateLabel("PriceCaption", panel, "Price in battle:", 38, Ink, TextAnchor::MiddleLeft, {300, 60})
      .rectTransform()
      .Place({0, 1}, {300, 60}, {textX, -TitleBandHeight - 330}, Vector2{0, 1});
  // Caption, icon and price form one line by fixed offsets: the icon takes x = 722 to 782 and the
  // price starts at 790. A longer caption would run under the icon, as nothing here measures the
  // text.
  CreateIcon("Money", panel, HudSprite(hud_art::Money), {60, 60})
      .rectTransform()
      .Place({0, 1}, {60, 60}, {textX + 282, -TitleBandHeight - 330}, Vector2{0, 1});
  ui::Text& price = CreateLabel("Price", panel, "", 44, Ink, TextAnchor::MiddleLeft, {300, 60}, true);
  price.rectTransform().Place({0, 1}, {300, 60}, {textX + 350, -TitleBandHeight - 330}, Vector2{0, 1});
  parts.unlockedLevelPriceLabel = &price;
  Ref<WinPopupUI> self(popup);
  ui::RectTransform& row = CreateButtonRow(panel, size.x - 100, 48);
  CreateButton("Claim", row.transform(), "Claim", {420, ButtonHeight}, Olive, Sound::StandardClick,
               [self] { if (self) self->OnClickUnlockedPopupClaim(); });
  unlocked.panel.gameObject().SetActive(false);
  parts.unlockedPopup = &unlocked.panel.gameObject();
}

}  // namespace

// The component is added before the panels because their button handlers need it.
WinPopupUI& BuildWinPopupUI(Transform& canvas) {
  ui::Image& root = CreateBlocker("WinPopup", canvas);
  auto& popup = root.gameObject().AddComponent<WinPopupUI>();
  WinPopupUI::Parts parts;
  MainPanel(root.transform(), popup, parts);
  BonusPanel(root.transform(), popup, parts);
  UnlockedPanel(root.transform(), popup, parts);
  // SetParts copies the struct, so it has to follow all three panel builders; a pointer set in the
  // local parts afterwards would not reach the pop-up.
  popup.SetParts(parts);
  return popup;
}

}  // namespace kw
