// The army: every campaign's units, the units to upgrade after a win, and one unit's upgrades.
#include "menus/army_menu_ui.h"
#include "menus/main_menu_manager_ui.h"
#include "menus/menu_audio.h"
#include "menus/menus_layout.h"
#include "menus/select_unit_button_ui.h"
#include "menus/unit_country_container_ui.h"
#include "menus/upgrade_menu_ui.h"
#include "menus/upgrades_available_menu_ui.h"
#include "platform/ui/layout_group.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

// Adds the component first, since the back button is bound to it, and hands it the finished scroll
// view last. The groups themselves come later, from the template passed here.
ArmyMenuUI& BuildArmyMenu(Transform& canvas) {
  GameObject& menu = CreateMenu("ArmyMenu", canvas);
  auto& army = menu.AddComponent<ArmyMenuUI>();
  BindBack(CreateHeader(menu.transform(), "Army").back, army);
  ui::ScrollView view = ui::CreateScrollView("Groups", menu.transform(), {1800, 860}, false, true, Color::clear());
  RectOf(view.scroll).Stretch({40, 30}, {40, 160});
  // Anchors span the top edge and the pivot sits on it, so the content keeps the view's width and
  // grows downwards when ArmyMenuUI sets its height. An anchored position of 0 therefore shows the
  // top of the list; the 860 holds until the first build.
  view.content.SetAnchors({0, 1}, {1, 1});
  view.content.SetPivot({0.5f, 1});
  view.content.SetSizeDelta({0, 860});
  view.content.SetAnchoredPosition({0, 0});
  auto& column = view.content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  // ArmyMenuUI reads this padding and the spacing back from the column when it sums the list's
  // height, so both can be changed here alone.
  column.SetPadding({10, 10, 10, 10});
  column.SetSpacing(24);
  column.SetExpandChildrenAcross(true);
  army.SetView(view.scroll, view.content, UnitCountryContainerUI::Template());
  return army;
}

// The header's back button and Continue are both bound to the same component, so either one leaves
// the menu by the same path.
UpgradesAvailableMenuUI& BuildUpgradesAvailableMenu(Transform& canvas) {
  GameObject& menu = CreateMenu("UpgradesAvailableMenu", canvas);
  Transform& t = menu.transform();
  auto& upgrades = menu.AddComponent<UpgradesAvailableMenuUI>();
  BindBack(CreateHeader(t, "Upgrades available").back, upgrades);
  ui::Text& subtitle = CreateLabel("Subtitle", t, "", 40, Cream, ui::TextAnchor::MiddleCenter,
                                   {1400, 70}, false, true);
  subtitle.rectTransform().Place({0.5f, 1}, {1400, 70}, {0, -250}, Vector2{0.5f, 1});
  CreateIcon("Badge", t, icons::Badge, {120, 120}).rectTransform().Place({0.5f, 1}, {120, 120}, {0, -330}, Vector2{0.5f, 1});
  // One tile high plus 24, which is the 12 of padding above and below set on the grid; change the
  // two together or a single row of tiles no longer fits exactly.
  ui::RectTransform& row = ui::CreateRect("Units", t, {1400, SelectUnitButtonUI::Height + 24});
  row.Place({0.5f, 0.5f}, {1400, SelectUnitButtonUI::Height + 24}, {0, -110});
  auto& layout = row.gameObject().AddComponent<ui::GridLayoutGroup>();
  layout.SetCellSize({SelectUnitButtonUI::Width, SelectUnitButtonUI::Height});
  layout.SetSpacing({22, 18});
  layout.SetPadding({12, 12, 12, 12});
  ui::Button& next = CreateMenuButton("Continue", t, "Continue", {400, 120}, Green, 50);
  next.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {400, 120}, {0, 80}, Vector2{0.5f, 0});
  BindBack(next, upgrades);
  upgrades.SetView(row, SelectUnitButtonUI::Template(), subtitle);
  return upgrades;
}

// A statistic: its icon, its name and its value.
ui::Text& Stat(Transform& parent, const std::string& name, std::string_view icon, float x) {
  // The cell hangs from the sheet's top left corner at the caller's x. Caption and value both
  // start at 74, which is the 64 of the icon plus a gap of 10.
  ui::RectTransform& cell = ui::CreateRect(name, parent, {240, 120});
  cell.Place({0, 1}, {240, 120}, {x, -30}, Vector2{0, 1});
  CreateIcon("Icon", cell.transform(), icon, {64, 64}).rectTransform().Place({0, 1}, {64, 64}, {0, -4}, Vector2{0, 1});
  CreateLabel("Caption", cell.transform(), name, 28, InkSoft, ui::TextAnchor::MiddleLeft, {170, 40}, false, true)
      .rectTransform()
      .Place({0, 1}, {170, 40}, {74, 0}, Vector2{0, 1});
  ui::Text& value = CreateLabel("Value", cell.transform(), "", 40, Ink, ui::TextAnchor::MiddleLeft, {170, 56}, true, true);
  value.rectTransform().Place({0, 1}, {170, 56}, {74, -38}, Vector2{0, 1});
  // Just the value label goes back to the caller, as the icon and the caption stay as built.
  return value;
}

// Builds one upgrade row and returns references to the parts the menu updates. The index is what
// the row's button passes to OnClickUpgrade, and y is the row's top edge measured from the top of
// the sheet.
UpgradeMenuUI::UpgradeableStat Track(UpgradeMenuUI& menu, Transform& parent, const std::string& name, int index,
                                     float y) {
  UpgradeMenuUI::UpgradeableStat stat;
  ui::RectTransform& row = ui::CreateRect(name, parent, {740, 140});
  row.Place({0, 1}, {740, 140}, {30, y}, Vector2{0, 1});
  Transform& r = row.transform();
  CreateLabel("Name", r, name, 38, Ink, ui::TextAnchor::MiddleLeft, {230, 56}, true, true)
      .rectTransform()
      .Place({0, 1}, {230, 56}, {0, -4}, Vector2{0, 1});
  ui::Text& amount = CreateLabel("Amount", r, "", 38, Ink, ui::TextAnchor::MiddleLeft, {250, 56}, false, true);
  amount.rectTransform().Place({0, 1}, {250, 56}, {236, -4}, Vector2{0, 1});
  stat.AmountLabel = amount;
  // The bar ends at 440 and the amount above it at 236 + 250 = 486, both short of the button,
  // whose left edge is at 740 - 240 = 500.
  ui::Image& bar = ui::CreateImage("Bar", r, {}, Color::white(), {440, 52});
  bar.rectTransform().Place({0, 0}, {440, 52}, {0, 14}, Vector2{0, 0});
  bar.SetRaycastTarget(false);
  stat.UpgradeBar = bar;
  ui::Button& buy = ui::CreateButton("Upgrade", r, "", {240, 118}, UpgradeMenuUI::CanUpgradeColor);
  buy.GetComponent<ui::RectTransform>()->Place({1, 0.5f}, {240, 118}, {0, 0}, Vector2{1, 0.5f});
  stat.Button = buy;
  ui::Image& medal = CreateIcon("Medal", buy.transform(), icons::Coin, {64, 64});
  medal.rectTransform().Place({0, 0.5f}, {64, 64}, {26, 0}, Vector2{0, 0.5f});
  stat.SpecialCurrencyIcon = medal.gameObject();
  // Coin, lock and price share the button, and the menu receives each of them separately, so it
  // can switch between a price and a locked state.
  ui::Image& lock = CreateIcon("Lock", buy.transform(), icons::Lock, {76, 76});
  stat.LockedIcon = lock.gameObject();
  ui::Text& price = CreateLabel("Price", buy.transform(), "", 48, Color::white(), ui::TextAnchor::MiddleCenter,
                                {150, 100}, true, true);
  price.rectTransform().Place({1, 0.5f}, {150, 100}, {-14, 0}, Vector2{1, 0.5f});
  price.SetShadow(Color(0, 0, 0, 0.45f), {0, -2});
  stat.PriceLabel = price;
  AddClickSound(buy, MenuSound::UpgradeClick);
  // The listener holds a Ref and not a plain reference, so a click that comes after the menu is
  // gone does nothing. The index is captured by value because the parameter no longer exists by
  // then.
  Ref<UpgradeMenuUI> ref(menu);
  (void)buy.OnClick().AddListener([ref, index] {
    if (ref) ref->OnClickUpgrade(index);
  });
  return stat;
}

// Collects the widgets in one View while the two panels are built and hands it over in a single
// move at the end, so nothing may use the View after that.
UpgradeMenuUI& BuildUpgradeMenu(Transform& canvas) {
  GameObject& menu = CreateMenu("UpgradeMenu", canvas);
  Transform& t = menu.transform();
  auto& upgrade = menu.AddComponent<UpgradeMenuUI>();
  BindBack(CreateHeader(t, "Upgrade").back, upgrade);
  UpgradeMenuUI::View v;
  const float leftW = 560, rightW = 800, gap = 30, h = 820;
  // Centres the pair of panels: -(560 + 30 + 800) / 2 = -695. Both have their pivot at the bottom
  // left, so the card runs from -695 to -135 and the sheet from -105 to 695.
  const float left = -(leftW + gap + rightW) / 2;

  // The unit: picture, name, what it costs in battle, what it is.
  ui::Image& card = ui::CreatePanel("Unit", t, Parchment, {leftW, h});
  card.rectTransform().Place({0.5f, 0}, {leftW, h}, {left, 40}, Vector2{0, 0});
  Transform& c = card.transform();
  ui::Image& frame = ui::CreatePanel("Frame", c, Color::Hex(0x4A4234), {360, 300});
  // The card is stacked by hand from its top edge: the frame ends at 30 + 300 = 330, where the
  // name block begins, that ends at 450, the price line takes 460 to 510 and the description 530
  // to 790 of the 820. A taller part means moving those below it.
  frame.rectTransform().Place({0.5f, 1}, {360, 300}, {0, -30}, Vector2{0.5f, 1});
  ui::Image& portrait = CreateIcon("Portrait", frame.transform(), Sprite{}, {296, 296});
  v.unitPortrait = portrait;
  ui::RectTransform& nameBlock = ui::CreateRect("NameBlock", c, {leftW - 40, 120});
  nameBlock.Place({0.5f, 1}, {leftW - 40, 120}, {0, -330}, Vector2{0.5f, 1});
  ui::Text& name = CreateLabel("Name", nameBlock.transform(), "", 50, Ink, ui::TextAnchor::MiddleCenter,
                               {leftW - 40, 64}, true, true);
  name.rectTransform().Place({0.5f, 1}, {leftW - 40, 64}, {0, -22}, Vector2{0.5f, 1});
  v.unitNameLabel = name;
  v.unitNameRT = name.rectTransform();
  ui::Text& unlock = CreateLabel("Unlock", nameBlock.transform(), "", 30, Rust, ui::TextAnchor::MiddleCenter,
                                 {leftW - 40, 44}, true, true);
  unlock.rectTransform().Place({0.5f, 1}, {leftW - 40, 44}, {0, -76}, Vector2{0.5f, 1});
  v.unlocksAtLevelLabel = unlock;
  ui::Text& priceCaption = CreateLabel("PriceCaption", c, "Cost in battle", 30, InkSoft, ui::TextAnchor::MiddleRight,
                                       {300, 50}, false, true);
  // The caption's right edge is at -50 and the price's left edge at -30, so the text on both sides
  // keeps its 20 gap however long the price gets.
  priceCaption.rectTransform().Place({0.5f, 1}, {300, 50}, {-50, -460}, Vector2{1, 1});
  ui::Text& price = CreateLabel("Price", c, "", 40, Ink, ui::TextAnchor::MiddleLeft, {200, 50}, true, true);
  price.rectTransform().Place({0.5f, 1}, {200, 50}, {-30, -460}, Vector2{0, 1});
  v.unitLevelPriceLabel = price;
  ui::Text& description = CreateLabel("Description", c, "", 30, InkSoft, ui::TextAnchor::UpperCenter,
                                      {leftW - 70, 260}, false, true);
  description.rectTransform().Place({0.5f, 1}, {leftW - 70, 260}, {0, -530}, Vector2{0.5f, 1});
  description.SetWrap(true);
  v.unitDescriptionLabel = description;

  // Its statistics, the trench's gifts, and the three tracks.
  ui::Image& sheet = ui::CreatePanel("Upgrades", t, Parchment, {rightW, h});
  sheet.rectTransform().Place({0.5f, 0}, {rightW, h}, {left + leftW + gap, 40}, Vector2{0, 0});
  Transform& s = sheet.transform();
  // The cells are 240 wide, so these x values put them at 30 to 270, 290 to 530 and 540 to 780 on
  // a sheet of 800.
  v.speedStatLabel = Stat(s, "Speed", icons::Speed, 30);
  v.rangeStatLabel = Stat(s, "Range", icons::Range, 290);
  v.firingRateStatLabel = Stat(s, "Firing rate", icons::FiringRate, 540);
  // Fits between the statistics, which end 150 below the sheet's top, and the first track at 300:
  // the strip takes 170 to 266.
  ui::Image& bonus = ui::CreatePanel("TrenchBonus", s, ParchmentDeep, {rightW - 60, 96});
  bonus.rectTransform().Place({0.5f, 1}, {rightW - 60, 96}, {0, -170}, Vector2{0.5f, 1});
  bonus.SetRaycastTarget(false);
  CreateIcon("Trench", bonus.transform(), icons::Trench, {76, 76})
      .rectTransform()
      .Place({0, 0.5f}, {76, 76}, {14, 0}, Vector2{0, 0.5f});
  // Left edges and widths of the three labels. They begin after the icon, which ends at 14 + 76 =
  // 90, and keep 6 between them: 100 + 190 = 290, then 296 + 244 = 540, then 546 + 180 = 726 of
  // the strip's 740.
  const float bx[] = {100, 296, 546}, bw[] = {190, 244, 180};
  // Same order as the positions above. The pointers lead into the local View, so they must be used
  // up before it is moved away.
  Ref<ui::Text>* bonusLabels[] = {&v.healthTrenchBonusLabel, &v.accuracyTrenchBonusLabel, &v.rangeTrenchBonusLabel};
  for (int i = 0; i < 3; ++i) {
    ui::Text& label = CreateLabel("Bonus", bonus.transform(), "", 25, Ink, ui::TextAnchor::MiddleLeft, {bw[i], 80}, true, true);
    label.rectTransform().Place({0, 0.5f}, {bw[i], 80}, {bx[i], 0}, Vector2{0, 0.5f});
    *bonusLabels[i] = label;
  }
  v.trenchBonusContainer = bonus.gameObject();
  // Each index must match what OnClickUpgrade takes it for, or a button would buy another row's
  // upgrade. Rows are 140 high and 170 apart, and the last ends at 640 + 140 = 780.
  v.damage = Track(upgrade, s, "Damage", 0, -300);
  v.health = Track(upgrade, s, "Health", 1, -470);
  v.accuracy = Track(upgrade, s, "Accuracy", 2, -640);
  upgrade.SetView(std::move(v));
  return upgrade;
}

}  // namespace

ArmyMenus BuildArmyMenus(Transform& canvas) {
  // Braces evaluate from left to right, so the menus are created under the canvas in this order.
  return {BuildArmyMenu(canvas), BuildUpgradesAvailableMenu(canvas), BuildUpgradeMenu(canvas)};
}

}  // namespace kw
