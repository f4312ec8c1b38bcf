/*
 * Shows a full-screen house advert: a backdrop, a poster with text over its art, and a bar holding
 * the countdown and the close button. Create builds the canvas once and hides it, Play fills it
 * for one campaign and shows it, Advance runs the countdown and Hide puts it away. Build has to
 * come first, since the other methods use the elements it stores. The screen neither pays nor
 * closes by itself: it only keeps the time left and a close request for its owner to read.
 */
#include "services/house_ad_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_skin.h"
#include "services/house_ad_art.h"
#include "ui/palette.h"

namespace kw {

namespace {

using L = HouseAdPosterLayout;
constexpr float TopBarY = -78;  // centre line of the bar above the poster, from the top
// Moves the poster below the centre to leave room for the bar.
constexpr float PosterOffsetY = -52;
// A share of the fitted size: the scale grows from 1 to 1.035 times it over the advert.
constexpr float ZoomOverAdvert = 0.035f;  // the poster's slow push-in

std::string Upper(std::string s) {
  // The cast is needed because toupper is undefined for negative values, which a plain char can
  // hold for bytes outside ASCII.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// A text placed over a rectangle of the poster (pixels from its top-left).
ui::Text& PosterText(const char* name, ui::RectTransform& frame, Rect r, float size, Color color) {
  ui::Text& t = ui::CreateText(name, frame.transform(), "", size, color, ui::TextAnchor::MiddleCenter, {r.width, r.height});
  // The rectangle counts y downwards from the top-left, while the layout counts it upwards, hence
  // the minus sign. The position is that of the centre: a rectangle at 20, 100 of size 200 by 50
  // is placed at 120, -125.
  t.rectTransform().Place({0, 1}, {r.width, r.height}, {r.x + r.width / 2, -(r.y + r.height / 2)}, Vector2{0.5f, 0.5f});
  t.SetWrap(true);
  return t;
}

std::string BodyText(const HouseAdCampaign& c) {
  switch (c.standing) {
    case HouseAdCampaign::Standing::ComingSoon:
      return "A new front opens soon: the " + c.name + " joins the war.";
    case HouseAdCampaign::Standing::Locked:
      return "Win your way to the " + c.name + "'s front and lead its men over the top.";
    // Open leaves the switch for the return below, so the function returns a text on every path.
    case HouseAdCampaign::Standing::Open: break;
  }
  return "Hold its trenches, call in its guns and send its men over the top.";
}

const char* CallToActionText(HouseAdCampaign::Standing standing) {
  switch (standing) {
    case HouseAdCampaign::Standing::ComingSoon: return "COMING SOON";
    case HouseAdCampaign::Standing::Locked: return "UNLOCK IT IN BATTLE";
    case HouseAdCampaign::Standing::Open: break;
  }
  return "NOW ON THE FRONT";
}

}  // namespace

HouseAdScreen& HouseAdScreen::Create() {
  GameObject& root = ui::CreateCanvas("HouseAdCanvas", ui::RenderMode::ScreenSpace, SortingOrder);
  // Keeps the canvas across scene loads, so one screen can serve many adverts.
  DontDestroyOnLoad(root);
  auto& screen = root.AddComponent<HouseAdScreen>();
  screen.Build();
  root.SetActive(false);
  return screen;
}

void HouseAdScreen::Build() {
  Transform& canvas = transform();
  _root = GetComponent<ui::RectTransform>();

  // Takes every touch: nothing under the advert can be played.
  ui::Image& back = ui::CreateImage("Backdrop", canvas, {}, Color::Hex(0x121417));
  back.rectTransform().Stretch();

  _posterFrame = &ui::CreateRect("Poster", canvas, {L::Width, L::Height});
  _posterFrame->Place({0.5f, 0.5f}, {L::Width, L::Height}, {0, PosterOffsetY}, Vector2{0.5f, 0.5f});
  ui::Image& shadow = ui::CreateImage("Shadow", _posterFrame->transform(), ui::UISkin::Default().glow,
                                      Color(0, 0, 0, 0.8f), {L::Width + 80, L::Height + 80});
  shadow.SetType(ui::ImageType::Sliced);
  shadow.rectTransform().Place({0.5f, 0.5f}, {L::Width + 80, L::Height + 80}, {10, -14});
  shadow.SetRaycastTarget(false);
  _poster = &ui::CreateImage("Art", _posterFrame->transform(), {}, Color::white(), {L::Width, L::Height});
  _poster->rectTransform().Stretch();
  _poster->SetRaycastTarget(false);

  // These are only starting colours; Play sets the campaign's own, and its texts, before the
  // canvas is shown.
  const HouseAdPalette& any = HouseAdPaletteOf("");
  _headline = &PosterText("Headline", *_posterFrame, L::HeaderBand, 50, any.paper);
  _headline->SetBold(true);
  _headline->SetWrap(false);
  _headline->SetShadow(Color(0, 0, 0, 0.35f), {3, -3});
  // Inset by 20 on each side, hence the width less 40. It runs from 176 to 366 below the column's
  // top, and the body text starts at 420, so a change of either height must respect the gap of 54.
  _name = &PosterText("Name", *_posterFrame, {L::Column.x + 20, L::Column.y + 176, L::Column.width - 40, 190}, 64, any.ink);
  _name->SetBold(true);
  _body = &PosterText("Body", *_posterFrame, {L::Column.x + 34, L::Column.y + 420, L::Column.width - 68, 210}, 36, any.ink);
  _body->SetLineSpacing(1.15f);
  _callToAction = &PosterText("CallToAction", *_posterFrame, L::CallToAction, 34, any.paper);
  _callToAction->SetBold(true);
  _callToAction->SetWrap(false);

  // The bar above the poster: what this is on the left, the countdown and the close on the right.
  ui::Image& badge = ui::CreatePanel("Badge", canvas, Color::Hex(0xC9A23A), {84, 52});
  badge.rectTransform().Place({0, 1}, {84, 52}, {112, TopBarY}, Vector2{0.5f, 0.5f});
  ui::Text& ad = ui::CreateText("Label", badge.transform(), "AD", 30, palette::Ink, ui::TextAnchor::MiddleCenter, {84, 52});
  ad.SetBold(true);
  // Short enough to clear the countdown's caption on a 4:3 screen (1440 units wide).
  ui::Text& about = ui::CreateText("About", canvas, "House advert", 32, Color::Hex(0xB8B2A4),
                                   ui::TextAnchor::MiddleLeft, {280, 60});
  about.rectTransform().Place({0, 1}, {280, 60}, {176, TopBarY}, Vector2{0, 0.5f});

  const ui::UISkin& skin = ui::UISkin::Default();
  // Measured from the right edge, the well covers 186 to 286. The close button covers 56 to 168
  // and the caption ends at 306, so moving or resizing one of them means checking its neighbours.
  ui::Image& well = ui::CreateImage("CountdownWell", canvas, skin.ring, Color(1, 1, 1, 0.18f), {100, 100});
  well.rectTransform().Place({1, 1}, {100, 100}, {-236, TopBarY}, Vector2{0.5f, 0.5f});
  well.SetRaycastTarget(false);
  // Uses the same ring sprite as the well and stretches over it, so the faint well shows as the
  // track that this ring fills.
  _ring = &ui::CreateImage("Countdown", well.transform(), skin.ring, palette::Khaki, {100, 100});
  _ring->rectTransform().Stretch();
  _ring->SetFilled(ui::FillMethod::Radial360, 1, ui::FillOrigin::Top);
  _ring->SetRaycastTarget(false);
  _seconds = &ui::CreateText("Seconds", well.transform(), "", 44, Color::white(), ui::TextAnchor::MiddleCenter, {100, 100});
  _seconds->SetBold(true);
  _caption = &ui::CreateText("Caption", canvas, "", 32, palette::Parchment, ui::TextAnchor::MiddleRight, {760, 60});
  _caption->rectTransform().Place({1, 1}, {760, 60}, {-306, TopBarY}, Vector2{1, 0.5f});

  _close = &ui::CreateButton("Close", canvas, "\xE2\x9C\x95", {112, 112}, Color::Hex(0x3A3F45));
  _close->GetComponent<ui::RectTransform>()->Place({1, 1}, {112, 112}, {-112, TopBarY}, Vector2{0.5f, 0.5f});
  if (auto* label = _close->gameObject().GetComponentInChildren<ui::Text>()) label->SetFontSize(56);
  Ref<HouseAdScreen> self = *this;
  // The Ref makes a click do nothing once the screen is gone.
  _close->OnClick().AddListener([self] {
    if (self) self->OnClickClose();
  });
}

void HouseAdScreen::Play(const HouseAdCampaign& campaign, float seconds) {
  _campaign = campaign;
  // A negative length counts as 0, and then the advert is finished from the start.
  _length = std::max(0.0f, seconds);
  _left = _length;
  _playing = true;
  _closeRequested = false;

  const HouseAdPalette& c = HouseAdPaletteOf(campaign.country);
  _poster->SetSprite(HouseAdPoster(campaign.country));
  _headline->SetText("ANSWER THE CALL");
  _headline->SetColor(c.paper);
  _name->SetText(Upper(campaign.name));
  _name->SetColor(c.ink);
  _body->SetText(BodyText(campaign));
  _body->SetColor(c.ink);
  _callToAction->SetText(CallToActionText(campaign.standing));
  _callToAction->SetColor(c.paper);
  // Resets the ring, number and caption before the canvas is activated, so the end state of the
  // last viewing does not appear.
  ShowCountdown();
  gameObject().SetActive(true);
}

void HouseAdScreen::Advance(float realSeconds) {
  if (!_playing || _left <= 0) return;
  // Negative time counts as none, and the time left stops at 0: with 0.5 left, a step of 0.8 gives
  // 0, not -0.3.
  _left = std::max(0.0f, _left - std::max(0.0f, realSeconds));
  ShowCountdown();
}

void HouseAdScreen::Hide() {
  _playing = false;
  _closeRequested = false;
  gameObject().SetActive(false);
}

bool HouseAdScreen::IsPlaying() const { return _playing; }

void HouseAdScreen::OnClickClose() {
  // Only notes the wish. The owner reads it on its own update and then calls Hide, which clears
  // it.
  if (_playing) _closeRequested = true;
}

void HouseAdScreen::ShowCountdown() {
  const bool done = _left <= 0;
  // The share already played: with 7.5 of 30 seconds left the ring is at 0.75. A length of 0 shows
  // a full ring and avoids the division.
  _ring->SetFillAmount(_length > 0 ? 1 - _left / _length : 1);
  _ring->SetColor(done ? Color::Hex(0xC9A23A) : palette::Khaki);
  // Rounded up, so 4.2 seconds left reads 5 and the number stays at 1 until the time is really
  // out.
  _seconds->SetText(done ? "\xE2\x9C\x93" : std::to_string(static_cast<int>(std::ceil(_left))));
  _caption->SetText(done ? "Reward earned \xC2\xB7 close to collect"
                         : "Reward in " + std::to_string(static_cast<int>(std::ceil(_left))) +
                               " s \xC2\xB7 closing now forfeits it");
}

void HouseAdScreen::LateUpdate() {
  // Fits the poster between the bar and the bottom edge, and pushes in slowly while it plays.
  const Vector2 room = _root->Size() - Vector2{120, 210};
  // The smaller of the two ratios keeps the whole poster in the room, and the 1 keeps a large
  // screen from enlarging it. The canvas size is read on each call, so a resized window is
  // followed.
  float fit = std::min({1.0f, room.x / L::Width, room.y / L::Height});
  float progress = _length > 0 ? 1 - _left / _length : 1;
  // Halfway through the advert the fitted size is multiplied by 1.0175.
  float s = fit * (1 + ZoomOverAdvert * progress);
  _posterFrame->transform().SetLocalScale({s, s, 1});
}

}  // namespace kw
