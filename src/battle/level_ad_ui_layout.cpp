// The battle's money offer: its button under the money plate, and the pop-up over the field.
#include "battle/battle_hud_art.h"
#include "battle/level_ad_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_skin.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

namespace {

using namespace kit;
using namespace palette;
using Sound = AudioManager::SoundUI::Sound;

// The film icon takes x 12 to 96 and the amount 100 to 250, so together they use the whole width;
// a narrower button would leave the label sticking out.
constexpr Vector2 ButtonSize{250, 104};
constexpr Vector2 PopupSize{860, 600};

void BuildButton(Transform& root, LevelAdUI& offer, LevelAdUI::Parts& parts) {
  // The click handler outlives this call, so it keeps a Ref it can check instead of a plain
  // reference to the offer.
  Ref<LevelAdUI> self(offer);
  // Under the money plate (24 from the left, 20 + 100 from the top), the amount it adds beside a film.
  ui::Button& button = CreateButton("WatchAd", root, "", ButtonSize, Green, Sound::ShopClick,
                                    [self] { if (self) self->OnClickWatchAd(); });
  // Anchor and pivot are both the top left corner; 136 down is the plate's 20 + 100 and a gap of
  // 16.
  button.GetComponent<ui::RectTransform>()->Place({0, 1}, ButtonSize, {24, -136}, Vector2{0, 1});
  CreateIcon("Film", button.transform(), icons::Film, {84, 84})
      .rectTransform()
      .Place({0, 0.5f}, {84, 84}, {12, 0}, Vector2{0, 0.5f});
  ui::Text& amount = CreateLabel("Amount", button.transform(), "+0", 44, Gold, ui::TextAnchor::MiddleLeft, {150, 90}, true);
  amount.rectTransform().Place({0, 0.5f}, {150, 90}, {100, 0}, Vector2{0, 0.5f});
  amount.SetShadow(Color(0, 0, 0, 0.7f), {2, -2});
  // Created after the icon and the amount so that it lies over both.
  ui::Image& cooldown = ui::CreateImage("Cooldown", button.transform(), ui::UISkin::Default().panel, Dim, ButtonSize);
  cooldown.rectTransform().Stretch();
  cooldown.SetType(ui::ImageType::Filled);
  cooldown.SetFilled(ui::FillMethod::Radial360, 1, ui::FillOrigin::Top);
  // The overlay only shows the time left and takes no presses; LevelAdUI locks the button itself
  // through SetInteractable.
  cooldown.SetRaycastTarget(false);
  cooldown.gameObject().SetActive(false);
  parts.adButton = &button;
  parts.watchAdButtonAmountLabel = &amount;
  parts.cooldownOverlay = &cooldown;
}

void BuildPopup(Transform& root, LevelAdUI& offer, LevelAdUI::Parts& parts) {
  ui::Image& dim = CreateBlocker("DarkenedBackground", root);
  parts.darkenedBackground = &dim.gameObject();
  Panel popup = CreatePanel("AdRewardPopup", root, PopupSize, "Funds arrive", Olive);
  popup.title.SetColor(Gold);
  Transform& p = popup.panel.transform();
  CreateLabel("Caption", p, "Battle money for this fight", 40, InkSoft, ui::TextAnchor::MiddleCenter, {760, 60})
      .rectTransform()
      .Place({0.5f, 1}, {760, 60}, {0, -TitleBandHeight - 36}, Vector2{0.5f, 1});
  CreateIcon("Money", p, HudSprite(hud_art::Money), {150, 150})
      .rectTransform()
      .Place({0.5f, 1}, {150, 150}, {-110, -320}, Vector2{0.5f, 0.5f});
  ui::Text& amount = CreateLabel("Amount", p, "+0", 110, Ink, ui::TextAnchor::MiddleLeft, {320, 150}, true);
  amount.rectTransform().Place({0.5f, 1}, {320, 150}, {-20, -320}, Vector2{0, 0.5f});
  parts.adRewardPopupAmountLabel = &amount;
  Ref<LevelAdUI> self(offer);
  ui::RectTransform& row = CreateButtonRow(p, PopupSize.x - 100, 48);
  CreateButton("Collect", row.transform(), "Collect", {420, ButtonHeight}, Green, Sound::StandardClick,
               [self] { if (self) self->OnClickConfirm(); });
  // Hidden until a reward arrives; LevelAdUI::Start hides it again together with the darkened
  // background.
  popup.panel.gameObject().SetActive(false);
  parts.adRewardPopup = &popup.panel.gameObject();
}

}  // namespace

LevelAdUI& BuildLevelAdUI(Transform& canvas) {
  ui::RectTransform& root = ui::CreateRect("LevelAdCanvas", canvas);
  root.Stretch();
  // The component comes first because both builders bind their buttons to it. The parts are handed
  // over last, once the builders have filled them, and LevelAdUI::Start reads them.
  auto& offer = root.gameObject().AddComponent<LevelAdUI>();
  LevelAdUI::Parts parts;
  BuildButton(root.transform(), offer, parts);
  BuildPopup(root.transform(), offer, parts);
  offer.SetParts(parts);
  return offer;
}

}  // namespace kw
