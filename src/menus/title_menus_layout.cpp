// The title screen's own menus: the title menu with its column of ways on, the settings, the
// medal counter over every menu with its way to the reward panel, and the painted
// battlefield behind them all.
#include <cmath>
#include <string>
#include <vector>

#include "menus/main_menu_manager_ui.h"
#include "menus/main_menu_ui.h"
#include "menus/menu_art.h"
#include "menus/menu_audio.h"
#include "menus/menus_layout.h"
#include "menus/policy_links.h"
#include "menus/reward_panel_ui.h"
#include "menus/settings_menu_ui.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_tweens.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

MainMenuManagerUI* Navigator() { return MainMenuManagerUI::Instance; }

// The game's name at its full size where the screen is wide enough, smaller where it is not (4:3,
// a square window), so it stops short of the medal counter at the top-right. The label's
// rectangle spans the room it has; the size follows the room when the window changes.
class FitNameToRoom final : public Component {
 public:
  // Label and FullSize must be set before the first Update, which uses the label without a null
  // check.
  ui::Text* Label = nullptr;
  float FullSize = 0;

 protected:
  void Update() override {
    // The room is the width of the label's rectangle, which follows its parent through the anchors
    // and does not depend on the font size. Changing the size here therefore cannot set off
    // another refit.
    const float room = Label->rectTransform().Size().x;
    if (room == _room) return;
    _room = room;
    // Back to full size before measuring. Otherwise a name shrunk once would be measured at its
    // small size and could not grow again when the window widens.
    Label->SetFontSize(FullSize);
    const float width = Label->PreferredSize().x;
    // Scales by the share of the room, rounded down so that the name does not end up wider than
    // it: 176 in a room of 900 for a name 1100 wide gives 144. A name that fits keeps its full
    // size.
    if (width > room && width > 0) Label->SetFontSize(std::floor(FullSize * room / width));
  }

 private:
  // Starts at a width no laid-out label has, so the first Update does a fit.
  float _room = -1;
};

// A centred parchment page with a title and a line of text, for the settings and the shells.
ui::Image& BuildPage(GameObject& menu, const std::string& title, const std::string& text, Vector2 size) {
  ui::Image& page = ui::CreatePanel("Page", menu.transform(), Parchment, size);
  page.rectTransform().Place({0.5f, 0.5f}, size, {0, -40});
  ui::Text& heading = CreateLabel("Title", page.transform(), title, 60, Ink, ui::TextAnchor::MiddleCenter,
                                  {size.x - 80, 90}, true, true);
  heading.rectTransform().Place({0.5f, 1}, {size.x - 80, 90}, {0, -36}, Vector2{0.5f, 1});
  // An empty text makes no label, which leaves the space under the heading free for the caller's
  // own controls. The heading ends 126 below the page's top edge.
  if (!text.empty()) {
    ui::Text& body = CreateLabel("Text", page.transform(), text, 34, InkSoft, ui::TextAnchor::UpperCenter,
                                 {size.x - 120, 150}, false, true);
    body.rectTransform().Place({0.5f, 1}, {size.x - 120, 150}, {0, -140}, Vector2{0.5f, 1});
  }
  return page;
}

}  // namespace

void BuildTitleMenu(MainMenuUI& title, const std::vector<TitleWay>& ways) {
  Transform& t = title.transform();

  ui::Text& name =
      CreateLabel("GameName", t, "KESTROWAN", 176, Parchment, ui::TextAnchor::MiddleLeft, {1300, 200}, true, true);
  // From its left margin to short of the medal counter's button (448 from the right edge).
  name.rectTransform().SetAnchors({0, 1}, {1, 1});
  name.rectTransform().SetPivot({0, 1});
  // With the anchors on both top corners this is an amount taken off the parent's width: 104 for
  // the left margin and 472 on the right, which leaves 24 clear of the button. On a canvas 1920
  // wide the name has 1344.
  name.rectTransform().SetSizeDelta({-(104 + 472), 200});
  name.rectTransform().SetAnchoredPosition({104, -56});
  name.SetShadow(Color(0.05f, 0.03f, 0.02f, 0.8f), {6, -6});
  auto& fit = name.gameObject().AddComponent<FitNameToRoom>();
  fit.Label = &name;
  fit.FullSize = 176;
  ui::Text& motto = CreateLabel("Motto", t, "The Western Front and beyond, 1914 \xE2\x80\x93 1918", 44,
                                Cream, ui::TextAnchor::MiddleLeft, {1300, 64}, false, true);
  motto.rectTransform().Place({0, 1}, {1300, 64}, {112, -250}, Vector2{0, 1});
  motto.SetShadow(Color(0, 0, 0, 0.7f), {3, -3});

  ui::Image& plate = ui::CreatePanel("Buttons", t, Color(0.08f, 0.07f, 0.06f, 0.62f), {620, 640});
  // Inside its padding the plate is 560 wide, the width of the buttons, and 580 high. A lead
  // button and three others take 128 + 3 * (20 + 104) = 500 of that, while a fifth way would bring
  // it to 624.
  plate.rectTransform().Place({0, 1}, {620, 640}, {80, -350}, Vector2{0, 1});
  auto& column = plate.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  column.SetPadding({30, 30, 30, 30});
  column.SetSpacing(20);
  column.SetExpandChildrenAcross(true);
  Transform& p = plate.transform();

  // The first way is the one most taken, so it is the largest.
  constexpr Vector2 LeadSize{560, 128}, WaySize{560, 104};
  constexpr float LeadLabelSize = 56;
  for (size_t i = 0; i < ways.size(); ++i) {
    const TitleWay& way = ways[i];
    const bool lead = i == 0;
    ui::Button& button = CreateMenuButton(way.label, p, way.label, lead ? LeadSize : WaySize, way.color,
                                          lead ? LeadLabelSize : ButtonLabelSize);
    AddClickSound(button, way.sound);
    // A way without an action still gets its button and click sound, but no listener.
    if (way.open) (void)button.OnClick().AddListener(way.open);
    if (way.upgradeBadge) {
      ui::Image& badge = CreateIcon("Upgrade", button.transform(), icons::Badge, {72, 72});
      badge.rectTransform().Place({1, 0.5f}, {72, 72}, {-24, 0}, Vector2{1, 0.5f});
      // The menu is handed the badge's object, so it can reach the mark without knowing which
      // button carries it.
      title.SetUpgradeAvaliableIcon(badge.gameObject());
    }
  }
}

SettingsMenuUI& BuildSettingsMenu(Transform& canvas, GameObject& back) {
  GameObject& menu = CreateMenu("SettingsMenu", canvas);
  auto& settings = menu.AddComponent<SettingsMenuUI>();
  settings.SetBackMenu(back);
  BindBack(CreateHeader(menu.transform(), "Settings").back, settings);
  // The empty text keeps BuildPage from adding a body label where the sound button goes.
  ui::Image& page = BuildPage(menu, "Settings", "", {820, 700});
  Transform& p = page.transform();

  ui::Button& sound = CreateMenuButton("Sound", p, "Sound", {640, 120}, Olive, 48);
  sound.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {640, 120}, {0, -160}, Vector2{0.5f, 1});
  // The label is drawn in from the button's left end, where the icons take up 40 to 128 from the
  // edge.
  if (auto* label = sound.gameObject().GetComponentInChildren<ui::Text>()) label->rectTransform().Stretch({120, 6}, {12, 6});
  ui::Image& on = CreateIcon("SoundOn", sound.transform(), icons::SoundOn, {88, 88});
  on.rectTransform().Place({0, 0.5f}, {88, 88}, {40, 0}, Vector2{0, 0.5f});
  // Placed exactly over the other icon, so the two would overlap if both were shown. SetSoundIcons
  // gives the menu both objects.
  ui::Image& off = CreateIcon("SoundOff", sound.transform(), icons::SoundOff, {88, 88});
  off.rectTransform().Place({0, 0.5f}, {88, 88}, {40, 0}, Vector2{0, 0.5f});
  settings.SetSoundIcons(on.gameObject(), off.gameObject());
  BindClick(sound, settings, &SettingsMenuUI::OnClickToggleSound);

  ui::Button& tutorial = CreateMenuButton("Tutorial", p, "Play the tutorial again", {640, 120}, Olive, 42);
  tutorial.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {640, 120}, {0, -300}, Vector2{0.5f, 1});
  BindClick(tutorial, settings, &SettingsMenuUI::OnClickPlayTutorial);

  const std::pair<const char*, const char*> links[] = {{"Terms of service", TermsOfServiceLink},
                                                       {"Privacy policy", PrivacyPolicyLink}};
  // The buttons are placed by their centres, at -165 and then 165. At 310 wide they leave a gap of
  // 20 and together span 640, the width of the buttons above.
  float x = -165;
  for (const auto& [label, link] : links) {
    ui::Button& b = CreateMenuButton(label, p, label, {310, 90}, Steel, 32);
    b.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {310, 90}, {x, 60}, Vector2{0.5f, 0});
    // The listener runs long after this loop has ended, so it captures a string of its own by
    // value.
    std::string address = link;
    (void)b.OnClick().AddListener([address] {
      // The manager is looked up at the click, not while the menu is built, so one created later
      // is still found. Without one the click does nothing.
      if (Navigator()) Navigator()->OpenLink(address);
    });
    x += 330;
  }
  return settings;
}

// The special currency, top right over every menu, with the way to the reward panel.
ui::Text& BuildCurrency(Transform& canvas, RewardPanelUI& rewards) {
  ui::Image& plate = ui::CreatePanel("SpecialCurrency", canvas, DarkPanel, {300, 100});
  plate.rectTransform().Place({1, 1}, {300, 100}, {-36, -24}, Vector2{1, 1});
  CreateIcon("Medal", plate.transform(), icons::Coin, {76, 76})
      .rectTransform()
      .Place({0, 0.5f}, {76, 76}, {16, 0}, Vector2{0, 0.5f});
  ui::Text& amount = CreateLabel("Amount", plate.transform(), "0", 54, Gold, ui::TextAnchor::MiddleRight, {180, 90}, true, true);
  amount.rectTransform().Place({1, 0.5f}, {180, 90}, {-24, 0}, Vector2{1, 0.5f});
  amount.SetShadow(Color(0, 0, 0, 0.6f), {0, -3});
  ui::Button& more = ui::CreateButton("FreeMedals", canvas, "", {96, 96}, Color::white());
  more.GetComponent<ui::Image>()->SetSprite(IconSprite(icons::Plus));
  more.GetComponent<ui::Image>()->SetType(ui::ImageType::Simple);
  // The plate reaches from 36 to 336 from the right edge and this button from 352 to 448. The
  // game's name in BuildTitleMenu is kept short of that 448, so moving or widening the button
  // means changing the name's width too.
  more.GetComponent<ui::RectTransform>()->Place({1, 1}, {96, 96}, {-352, -26}, Vector2{1, 1});
  BindClick(more, rewards, &RewardPanelUI::OnClickOpen, MenuSound::ShopClick);
  return amount;
}

void BuildTitleArt(Transform& canvas) {
  ui::RectTransform& art = ui::CreateRect("TitleArt", canvas);
  art.Stretch();
  Transform& t = art.transform();
  // Makes a strip across the bottom of the canvas. Its width follows the canvas through the
  // anchors, so size.x serves only the image's creation, while the height stays at size.y. The
  // image takes no raycasts, so the painting does not catch clicks.
  auto layer = [&t](std::string_view sprite, Vector2 size, float bottom) -> ui::Image& {
    ui::Image& image = ui::CreateImage(std::string(sprite), t, TitleSprite(sprite), Color::white(), size);
    image.SetRaycastTarget(false);
    ui::RectTransform& r = image.rectTransform();
    r.SetAnchors({0, 0}, {1, 0});
    r.SetPivot({0.5f, 0});
    r.SetSizeDelta({0, size.y});
    r.SetAnchoredPosition({0, bottom});
    return image;
  };
  ui::Image& sky = ui::CreateImage("Sky", t, TitleSprite(menu_art::TitleSky));
  sky.rectTransform().Stretch();
  sky.SetRaycastTarget(false);
  ui::Image& glow = CreateIcon("Glow", t, TitleSprite(menu_art::TitleGlow), {760, 760});
  // Anchored at a share of the canvas width, as the flare is, so both keep their place over the
  // stretched layers when the window's shape changes.
  glow.rectTransform().Place({0.74f, 0}, {760, 760}, {0, 50}, Vector2{0.5f, 0});
  ui::Image& flare = CreateIcon("Flare", t, TitleSprite(menu_art::TitleFlare), {96, 96});
  flare.rectTransform().Place({0.86f, 1}, {96, 96}, {0, -190});
  // Sinks 170 units at an even speed, from -190 to -360, over and over.
  ui::TweenAnchorPosY(flare.rectTransform(), -360, 14).SetEase(Ease::Linear).SetLoops(-1).SetUpdate(true);
  layer(menu_art::TitleFar, {2000, 360}, 250);
  ui::Image& smoke = layer(menu_art::TitleSmoke, {1024, 384}, 300);
  smoke.rectTransform().SetSizeDelta({160, 384});
  // Yoyo brings the smoke back the way it came, so it does not jump between loops.
  ui::TweenAnchorPosX(smoke.rectTransform(), 90, 26).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
  // The strips are made from back to front and overlap so that their lower edges stay hidden. The
  // far layer ends at 250, behind this one's ground, which rises to about 340. This one ends at
  // 40, behind the trench wall, which reaches 136.
  layer(menu_art::TitleMid, {2000, 500}, 40);
  layer(menu_art::TitleFront, {2000, 480}, -60);
}

}  // namespace kw
