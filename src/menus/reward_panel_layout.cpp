// The daily reward panel's page and its pop-up.
#include <string>

#include "menus/menus_layout.h"
#include "menus/reward_panel_ui.h"
#include "platform/ui/image.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

constexpr Vector2 PageSize{1120, 720};
// Shared by the watch button and its locked overlay; the films-left label is placed from its
// height too.
constexpr Vector2 WatchSize{660, 132};
constexpr Vector2 PopupSize{860, 680};

// Over the watch button once the day's films are used: dark, with the padlock and when it opens.
GameObject& BuildLockedOverlay(ui::Button& watch) {
  ui::Image& overlay = ui::CreatePanel("Locked", watch.transform(), BandDark, WatchSize);
  overlay.rectTransform().Stretch();
  // The overlay takes no taps of its own; the button below it is switched off by
  // RewardPanelUI::Refresh whenever the overlay shows.
  overlay.SetRaycastTarget(false);
  CreateIcon("Padlock", overlay.transform(), icons::Lock, {88, 88})
      .rectTransform()
      .Place({0, 0.5f}, {88, 88}, {44, 0}, Vector2{0, 0.5f});
  // The padlock reaches from 44 to 132 from the left edge, so the label sits 50 right of the
  // centre to keep clear of it.
  CreateLabel("Label", overlay.transform(), "Back tomorrow", 46, Parchment, ui::TextAnchor::MiddleCenter,
              {460, 100}, true)
      .rectTransform()
      .Place({0.5f, 0.5f}, {460, 100}, {50, 0});
  overlay.gameObject().SetActive(false);
  return overlay.gameObject();
}

// Builds the pop-up and returns its blocker, so switching that one object shows or hides veil and
// panel together. It also writes the amount label into parts, so it must run before the parts are
// handed to the panel.
GameObject& BuildAdWatchedPopup(Transform& menu, RewardPanelUI& panel, RewardPanelUI::Parts& parts) {
  ui::Image& blocker = CreateBlocker("AdWatchedPopup", menu);
  Panel popup = CreatePanel("Panel", blocker.transform(), PopupSize, "Medals received", Green);
  Transform& p = popup.panel.transform();
  // Medal and amount share a top edge and a height of 170, and stand either side of the centre
  // line, at -120 and 130, to read as one row.
  CreateIcon("Medal", p, icons::Coin, {170, 170}).rectTransform().Place({0.5f, 1}, {170, 170}, {-120, -TitleBandHeight - 30},
                                                                       Vector2{0.5f, 1});
  parts.adWatchedRewardAmountLabel =
      &CreateLabel("Amount", p, "+0", 110, Ink, ui::TextAnchor::MiddleLeft, {300, 170}, true);
  parts.adWatchedRewardAmountLabel->rectTransform().Place({0.5f, 1}, {300, 170}, {130, -TitleBandHeight - 30},
                                                           Vector2{0.5f, 1});
  CreateLabel("Text", p, "Thank you for watching. The medals go to your army at once.", 36, InkSoft,
              ui::TextAnchor::MiddleCenter, {PopupSize.x - 120, 90}, false, true)
      .rectTransform()
      .Place({0.5f, 0}, {PopupSize.x - 120, 90}, {0, 56 + ButtonHeight + 16}, Vector2{0.5f, 0});
  ui::RectTransform& row = CreateButtonRow(p, PopupSize.x - 80, 56);
  ui::Button& claim = CreateMenuButton("Claim", row.transform(), "Claim", {420, ButtonHeight}, Green, ButtonLabelSize);
  // Claim is the pop-up's only button, and RewardPanelUI ignores the way back while a reward
  // waits, so the player leaves through here.
  BindClick(claim, panel, &RewardPanelUI::OnClickClaim, MenuSound::ShopClick);
  return blocker.gameObject();
}

}  // namespace

RewardPanelUI& BuildRewardPanel(Transform& canvas) {
  GameObject& menu = CreateMenu("RewardPanel", canvas);
  auto& panel = menu.AddComponent<RewardPanelUI>();
  // Collects the pieces the panel changes later; SetParts passes them on once all are built.
  RewardPanelUI::Parts parts;
  BindBack(CreateHeader(menu.transform(), "Free medals").back, panel);

  Panel page = CreatePanel("Page", menu.transform(), PageSize, "Medals from the front", Green);
  page.panel.rectTransform().Place({0.5f, 0.5f}, PageSize, {0, -40});
  Transform& p = page.panel.transform();
  CreateIcon("Film", p, icons::Film, {220, 220}).rectTransform().Place({0, 1}, {220, 220}, {70, -TitleBandHeight - 50},
                                                                      Vector2{0, 1});
  CreateLabel("Text", p, "Watch a short film from the front and the army sends you", 40, Ink,
              ui::TextAnchor::UpperLeft, {700, 110}, false, true)
      .rectTransform()
      .Place({0, 1}, {700, 110}, {340, -TitleBandHeight - 46}, Vector2{0, 1});
  // The inset is placed by its centre: 190 is half its width of 380, which puts its left edge at
  // 340, in line with the text above.
  ui::Image& reward = CreateInset("Reward", p, {0, 1}, {380, 130}, {340 + 190, -TitleBandHeight - 240});
  CreateIcon("Medal", reward.transform(), icons::Coin, {100, 100})
      .rectTransform()
      .Place({0, 0.5f}, {100, 100}, {30, 0}, Vector2{0, 0.5f});
  // The "+0" is a placeholder that Refresh replaces with the real amount when the panel is
  // enabled.
  parts.watchAdRewardAmountLabel =
      &CreateLabel("Amount", reward.transform(), "+0", 84, Ink, ui::TextAnchor::MiddleLeft, {220, 120}, true);
  parts.watchAdRewardAmountLabel->rectTransform().Place({0, 0.5f}, {220, 120}, {150, 0}, Vector2{0, 0.5f});

  parts.filmsLeftLabel = &CreateLabel("FilmsLeft", p, "", 36, InkSoft, ui::TextAnchor::MiddleCenter,
                                      {PageSize.x - 120, 60});
  // Stacked on the watch button: its bottom margin of 56, its height of 132 and a gap of 14 put
  // the label 202 above the page's lower edge.
  parts.filmsLeftLabel->rectTransform().Place({0.5f, 0}, {PageSize.x - 120, 60}, {0, 56 + WatchSize.y + 14},
                                              Vector2{0.5f, 0});
  ui::Button& watch = CreateMenuButton("WatchFilm", p, "Watch the film", WatchSize, Green, 52);
  watch.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, WatchSize, {0, 56}, Vector2{0.5f, 0});
  BindClick(watch, panel, &RewardPanelUI::OnClickWatchAd);
  parts.watchAdButton = &watch;
  parts.watchAdButtonLockedOverlay = &BuildLockedOverlay(watch);

  // Made after the page and under the same menu, so that it lies over the page.
  parts.adWatchedPopup = &BuildAdWatchedPopup(menu.transform(), panel, parts);
  panel.SetParts(parts);
  return panel;
}

}  // namespace kw
