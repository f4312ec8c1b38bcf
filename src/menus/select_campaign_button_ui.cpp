/*
 * Builds a campaign's card once, then fills it in for one campaign. Template returns a builder
 * that lays out the parts of all the card's states together and keeps references to them in the
 * component; SetupUI then chooses which parts are active and writes their texts and sprites. The
 * builder must have run first, since SetupUI uses those references unchecked. The getters at the
 * end read the widgets themselves, not a separate state, so they report what SetupUI last left
 * there.
 */
#include "menus/select_campaign_button_ui.h"

#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "menus/menu_art.h"
#include "ui/art/country_flag.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

// The builder captures nothing, so one template can serve many cards. Flag, emblem and name hang
// from the top edge; progress, locked info and ribbon stand on the bottom edge. The name ends 284
// + 100 = 384 units down, and the tallest bottom block (224 high, 16 up) begins at 660 - 240 =
// 420, so a change of height here has 36 units to spare.
ObjectTemplate SelectCampaignButtonUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({Width, Height});
    Transform& t = root.transform();
    ui::Image& face = root.AddComponent<ui::Image>();
    face.SetSprite(IconSprite(icons::Tile));
    face.SetType(ui::ImageType::Sliced);
    auto& card = root.AddComponent<SelectCampaignButtonUI>();
    card._button = root.AddComponent<ui::Button>();
    card._button->SetTargetGraphic(&face);

    // The flag as painted (its cloth and a margin of 8 all round), then the emblem over its
    // lower edge.
    const Vector2 flagSize{Width - 36, (Width - 36) * (flag_art::FlagHeight + 16) / (flag_art::FlagWidth + 16)};
    ui::Image& flag = CreateIcon("Flag", t, Sprite{}, flagSize);
    flag.rectTransform().Place({0.5f, 1}, flagSize, {0, -22}, Vector2{0.5f, 1});
    card._countryFlagImage = flag;
    ui::Image& emblem = CreateIcon("Emblem", t, Sprite{}, {128, 128});
    emblem.rectTransform().Place({0.5f, 1}, {128, 128}, {0, -150}, Vector2{0.5f, 1});
    card._countryIconImage = emblem;
    const float inner = Width - 20;
    ui::Text& name = CreateLabel("Name", t, "", 36, Ink, ui::TextAnchor::MiddleCenter, {inner, 100}, true, true);
    name.rectTransform().Place({0.5f, 1}, {inner, 100}, {0, -284}, Vector2{0.5f, 1});
    name.SetWrap(true);
    card._countryNameLabel = name;

    // Groups caption, count and bar under one object, so that SetupUI can show or hide them with a
    // single SetActive.
    ui::RectTransform& progress = ui::CreateRect("Progress", t, {inner, 200});
    progress.Place({0.5f, 0}, {inner, 200}, {0, 16}, Vector2{0.5f, 0});
    CreateLabel("Caption", progress.transform(), "Levels won", 30, InkSoft, ui::TextAnchor::MiddleCenter, {inner, 44}, false, true)
        .rectTransform()
        .Place({0.5f, 1}, {inner, 44}, {0, -6}, Vector2{0.5f, 1});
    ui::Text& won = CreateLabel("Won", progress.transform(), "", 58, Ink, ui::TextAnchor::MiddleCenter, {inner, 72}, true, true);
    won.rectTransform().Place({0.5f, 1}, {inner, 72}, {0, -50}, Vector2{0.5f, 1});
    card._campaignLevelReached = won;
    ui::Image& well = ui::CreatePanel("Bar", progress.transform(), Color::Hex(0x3A332A), {Width - 60, 30});
    well.rectTransform().Place({0.5f, 0}, {Width - 60, 30}, {0, 26}, Vector2{0.5f, 0});
    well.SetRaycastTarget(false);
    ui::Image& fill = ui::CreateImage("Fill", well.transform(), {}, Green, {Width - 72, 18});
    // The inset of 6 on each side turns the well's 276 by 30 into 264 by 18, the same size the
    // fill was created with; change them together.
    fill.rectTransform().Stretch({6, 6}, {6, 6});
    fill.SetType(ui::ImageType::Filled);
    // The bar is drawn by fill amount, from the left, not by resizing. It starts at 0 until
    // SetupUI sets the share of levels won.
    fill.SetFilled(ui::FillMethod::Horizontal, 0, ui::FillOrigin::Left);
    fill.SetRaycastTarget(false);
    card._progressFill = fill;
    card._progressContainer = progress.gameObject();

    // Created after the flag, emblem, name and progress but before the locked info and the ribbon,
    // so it darkens the first group and leaves the second in front. Keep this order when adding
    // parts.
    ui::Image& overlay = ui::CreatePanel("Locked", t, Color(0.08f, 0.07f, 0.06f, 0.62f), {Width, Height});
    overlay.rectTransform().Stretch({4, 4}, {4, 4});
    overlay.SetRaycastTarget(false);
    card._lockedOverlay = overlay.gameObject();

    // Shares the bottom of the card with the progress block, which works because SetupUI never has
    // both active.
    ui::RectTransform& info = ui::CreateRect("LockedInfo", t, {inner, 224});
    info.Place({0.5f, 0}, {inner, 224}, {0, 16}, Vector2{0.5f, 0});
    CreateIcon("Lock", info.transform(), icons::Lock, {84, 84})
        .rectTransform()
        .Place({0.5f, 1}, {84, 84}, {0, 0}, Vector2{0.5f, 1});
    // This line and the flag under it read as one sentence: "Complete level 10 in", then the
    // previous campaign's flag. The text box ends 88 + 50 = 138 units down and the flag starts at
    // 144.
    ui::Text& unlock =
        CreateLabel("Unlock", info.transform(), "", 26, Parchment, ui::TextAnchor::MiddleCenter, {Width - 8, 50}, true, true);
    unlock.rectTransform().Place({0.5f, 1}, {Width - 8, 50}, {0, -88}, Vector2{0.5f, 1});
    unlock.SetShadow(Color(0, 0, 0, 0.7f), {2, -2});
    card._completeLevelToUnlockCampaign = unlock;
    ui::Image& where = CreateIcon("Where", info.transform(), Sprite{}, {120, 72});
    where.rectTransform().Place({0.5f, 1}, {120, 72}, {0, -144}, Vector2{0.5f, 1});
    card._campaignWhereUnlockIcon = where;
    card._campaignLockedInfoContainer = info.gameObject();

    ui::Image& ribbon = ui::CreatePanel("ComingSoon", t, Rust, {Width - 16, 96});
    ribbon.rectTransform().Place({0.5f, 0}, {Width - 16, 96}, {0, 90}, Vector2{0.5f, 0});
    // The label is a child of the ribbon, so it tilts along with it.
    ribbon.transform().SetLocalEulerAngles({0, 0, 6});
    ribbon.SetRaycastTarget(false);
    ui::Text& soon =
        CreateLabel("Label", ribbon.transform(), "Coming soon", 42, Parchment, ui::TextAnchor::MiddleCenter, {Width - 16, 96}, true, true);
    soon.rectTransform().Stretch();
    soon.SetShadow(Color(0, 0, 0, 0.5f), {2, -2});
    card._comingSoon = ribbon.gameObject();
  };
}

// Puts the card in one of three states: coming soon, locked or playable. Everything optional is
// switched off first and each branch turns on only its own parts, so the same card can be set up
// again after its campaign changes.
void SelectCampaignButtonUI::SetupUI(CampaignData& campaign) {
  _countryNameLabel->SetText(campaign.Name());
  _countryIconImage->SetSprite(CampaignEmblem(campaign));
  _countryFlagImage->SetSprite(CampaignFlag(campaign));
  _comingSoon->SetActive(false);
  _campaignLockedInfoContainer->SetActive(false);
  _lockedOverlay->SetActive(false);
  _progressContainer->SetActive(false);
  _completeLevelToUnlockCampaign->SetText("");
  // The icon needs its own switch besides its container's: UnlockIcon looks at the icon's object,
  // and the locked branch may find no previous campaign to show.
  _campaignWhereUnlockIcon->gameObject().SetActive(false);

  // Tested before Unlocked, so a campaign marked as coming soon stays closed even if it is also
  // unlocked.
  if (campaign.ComingSoon()) {
    _button->SetInteractable(false);
    _lockedOverlay->SetActive(true);
    _comingSoon->SetActive(true);
    return;
  }
  if (!campaign.Unlocked) {
    _button->SetInteractable(false);
    _lockedOverlay->SetActive(true);
    _campaignLockedInfoContainer->SetActive(true);
    // Without a GameManager this empty list is used, the loop below does not run and the card is
    // locked with no hint. It is static so that the reference stays valid.
    static const std::vector<CampaignData*> none;
    const auto& campaigns = GameManager::Instance ? GameManager::Instance->Campaigns() : none;
    // The condition for unlocking is stored in the campaign before this one in the list, hence the
    // start at 1: the first has no predecessor. A locked campaign that is first, or not in the
    // list, keeps the blank text and hidden icon set above.
    for (size_t i = 1; i < campaigns.size(); ++i) {
      if (campaigns[i] != &campaign) continue;
      const CampaignData& previous = *campaigns[i - 1];
      _completeLevelToUnlockCampaign->SetText("Complete level " +
                                              std::to_string(previous.CompleteLevelToUnlockNextCampaign()) + " in");
      _campaignWhereUnlockIcon->SetSprite(CampaignFlag(previous));
      _campaignWhereUnlockIcon->gameObject().SetActive(true);
    }
    return;
  }
  _button->SetInteractable(true);
  const int total = campaign.TotalLevelsInCampaign();
  _campaignLevelReached->SetText(std::to_string(campaign.LevelsCompleted) + "/" + std::to_string(total));
  // The cast keeps the division from dropping the fraction: 3 of 12 levels gives 0.25. A campaign
  // without levels shows an empty bar instead of dividing by zero.
  _progressFill->SetFillAmount(total > 0 ? static_cast<float>(campaign.LevelsCompleted) / total : 0);
  _progressContainer->SetActive(true);
}

// The count is written only for a playable campaign and is not cleared for the other states, so
// after a card is reused it may be an old one; ask ShowsProgress first.
const std::string& SelectCampaignButtonUI::ProgressText() const { return _campaignLevelReached->GetText(); }
const std::string& SelectCampaignButtonUI::UnlockText() const { return _completeLevelToUnlockCampaign->GetText(); }
bool SelectCampaignButtonUI::ShowsProgress() const { return _progressContainer->ActiveSelf(); }
bool SelectCampaignButtonUI::ShowsLockedOverlay() const { return _lockedOverlay->ActiveSelf(); }
bool SelectCampaignButtonUI::ShowsLockedInfo() const { return _campaignLockedInfoContainer->ActiveSelf(); }
bool SelectCampaignButtonUI::ShowsComingSoon() const { return _comingSoon->ActiveSelf(); }
// Gives an empty sprite while the icon is hidden, since the image itself may still hold the flag
// from an earlier setup.
Sprite SelectCampaignButtonUI::UnlockIcon() const {
  return _campaignWhereUnlockIcon->gameObject().ActiveSelf() ? _campaignWhereUnlockIcon->Sprite() : Sprite{};
}

}  // namespace kw
