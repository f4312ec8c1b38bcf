/*
 * Lays out and fills the tiles and rows of the loadout windows. The Create functions build the
 * widgets and store references to them in a component on the same object; SetupUI or Setup then
 * brings in the data. Whether a catalogue tile is chosen is not stored separately: it is read back
 * from the button's interactable flag, which Select and Unselect switch. A country row makes one
 * tile per unit and passes taps to the caller's callback, without marking the tile as chosen
 * itself.
 */
#include "sandbox/sandbox_loadout_parts_ui.h"

#include "content/campaign_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "support/art/support_attack_art.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "units/art/soldier_art.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

constexpr float Tile = SandboxLoadoutTileSize;
constexpr float NameHeight = 56, RowGap = 10;

// Reads the colour back first so that only the alpha changes and any tint stays. An icon that is
// gone is passed by.
void SetIconAlpha(const Ref<ui::Image>& icon, float alpha) {
  if (ui::Image* i = icon.Get()) {
    Color c = i->GetColor();
    c.a = alpha;
    i->SetColor(c);
  }
}

// A button that is gone counts as not deaf, so its tile reports itself as not selected.
bool Deaf(const Ref<ui::Button>& b) { return b.Get() && !b.Get()->Interactable(); }

// A catalogue tile: a button with the picture above a caption.
ui::Button& TileButton(const std::string& name, Transform& parent, Vector2 size, Ref<ui::Image>& icon,
                       Ref<ui::Text>& caption) {
  ui::Button& button = CreateMenuButton(name, parent, "", size, ParchmentDeep);
  // The 44 is the room the caption needs: 4 above the icon, 36 of caption and 4 below it. A tile
  // 150 high gets an icon of 106, which ends 110 from the top, just where the caption begins.
  const float iconSize = size.y - 44;
  icon = CreateIcon("Icon", button.transform(), Sprite{}, {iconSize, iconSize});
  icon.Get()->rectTransform().Place({0.5f, 1}, {iconSize, iconSize}, {0, -4}, Vector2{0.5f, 1});
  ui::Text& label = CreateLabel("Info", button.transform(), "", 24, Ink, ui::TextAnchor::MiddleCenter, {size.x - 8, 36});
  label.rectTransform().Place({0.5f, 0}, {size.x - 8, 36}, {0, 4}, Vector2{0.5f, 0});
  caption = label;
  return button;
}

// A chosen entry: the picture on a plate with the red remove button at its corner.
ui::Image& EntryPlate(const std::string& name, Transform& parent, Ref<ui::Image>& icon, Ref<ui::Button>& remove) {
  ui::Image& plate = ui::CreatePanel(name, parent, Parchment, {Tile, Tile});
  icon = CreateIcon("Icon", plate.transform(), Sprite{}, {Tile - 30, Tile - 30});
  ui::Button& x = CreateMenuButton("Remove", plate.transform(), "", {64, 64}, Rust);
  // Anchor and pivot are both the top right corner, so the offset of 14 makes the button stick out
  // of the plate by that much on both sides.
  x.GetComponent<ui::RectTransform>()->Place({1, 1}, {64, 64}, {14, 14}, Vector2{1, 1});
  CreateLabel("Cross", x.transform(), "\xC3\x97", 50, Parchment, ui::TextAnchor::MiddleCenter, {64, 64}, true);
  remove = x;
  return plate;
}

}  // namespace

// Keeps the address of the unit, which must therefore outlive the tile. The text is set before
// FitToWidth, because it is the new name that has to fit.
void SandboxSelectUnitButtonUI::SetupUI(UnitData& unit) {
  _unit = &unit;
  if (ui::Image* icon = _icon.Get()) icon->SetSprite(UnitArt(unit.Icon()));
  if (ui::Text* info = _infoLabel.Get()) {
    info->SetText(unit.Name());
    FitToWidth(*info, 16);
  }
}

void SandboxSelectUnitButtonUI::Select() {
  // This flag is the chosen state that IsSelected reads; the alpha below only shows it. Change the
  // two together, or the tile will look different from how it behaves.
  if (ui::Button* b = _button.Get()) b->SetInteractable(false);
  SetIconAlpha(_icon, 0.5f);
}

void SandboxSelectUnitButtonUI::Unselect() {
  if (ui::Button* b = _button.Get()) b->SetInteractable(true);
  SetIconAlpha(_icon, 1);
}

bool SandboxSelectUnitButtonUI::IsSelected() const { return Deaf(_button); }

// Works as for units, except that the picture is looked up by the attack's prefab rather than by
// an icon of its own.
void SandboxSelectSupportAttackButtonUI::SetupUI(SupportAttackData& attack) {
  _attack = &attack;
  if (ui::Image* icon = _icon.Get()) icon->SetSprite(SupportAttackIcon(attack.SupportAttackPrefab()));
  if (ui::Text* info = _infoLabel.Get()) {
    info->SetText(attack.Name());
    FitToWidth(*info, 16);
  }
}

void SandboxSelectSupportAttackButtonUI::Select() {
  if (ui::Button* b = _button.Get()) b->SetInteractable(false);
  SetIconAlpha(_icon, 0.5f);
}

void SandboxSelectSupportAttackButtonUI::Unselect() {
  if (ui::Button* b = _button.Get()) b->SetInteractable(true);
  SetIconAlpha(_icon, 1);
}

bool SandboxSelectSupportAttackButtonUI::IsSelected() const { return Deaf(_button); }

// The type is written with its full scope because the member named UnitData hides the class of
// that name in here.
void SandboxSelectedUnitContainerUI::SetupUI(::kw::UnitData& unit) {
  UnitData = &unit;
  if (ui::Image* icon = _icon.Get()) icon->SetSprite(UnitArt(unit.Icon()));
}

void SandboxSelectedSupportAttackContainerUI::SetupUI(::kw::SupportAttackData& attack) {
  SupportAttackData = &attack;
  if (ui::Image* icon = _icon.Get()) icon->SetSprite(SupportAttackIcon(attack.SupportAttackPrefab()));
}

// 56 for the name, 150 for the tiles and 10 of gap make 216. CreateSandboxUnitCountryContainer
// sizes the row with this, so both must use the same parts.
float SandboxUnitCountryContainerUI::Height() { return NameHeight + Tile + RowGap; }

// Meant to run once per row: it adds buttons and removes none, so a second call would append
// another set. Without a units layout only the name is filled in.
void SandboxUnitCountryContainerUI::Setup(CampaignData& campaign, const OnSelect& onClick) {
  if (ui::Text* name = _countryNameLabel.Get()) name->SetText(campaign.Name());
  ui::RectTransform* layout = _unitsLayout.Get();
  if (!layout) return;
  for (UnitData* unit : campaign.Units()) {
    SandboxSelectUnitButtonUI& button = CreateSandboxSelectUnitButton(layout->transform());
    button.SetupUI(*unit);
    // The listener holds a Ref, so a tap that arrives after the tile is gone does nothing. The
    // callback is copied, as the parameter is only a reference, but the unit is kept as a pointer
    // and must outlive the listener.
    Ref<SandboxSelectUnitButtonUI> ref(button);
    (void)button.Button()->OnClick().AddListener([ref, unit, onClick] {
      if (SandboxSelectUnitButtonUI* b = ref.Get()) onClick(*b, *unit);
    });
    _selectUnitButtons.emplace_back(button);
  }
}

SandboxSelectUnitButtonUI& CreateSandboxSelectUnitButton(Transform& parent) {
  Ref<ui::Image> icon;
  Ref<ui::Text> info;
  // TileButton fills the two local references, which are then written to the component's private
  // fields; friendship allows that.
  ui::Button& button = TileButton("SelectUnit", parent, {Tile, Tile}, icon, info);
  auto& ui = button.gameObject().AddComponent<SandboxSelectUnitButtonUI>();
  ui._button = button;
  ui._icon = icon;
  ui._infoLabel = info;
  return ui;
}

// Only the width is the caller's choice. The height stays at the tile size, so the icon is as
// large as on a unit's tile.
SandboxSelectSupportAttackButtonUI& CreateSandboxSelectSupportAttackButton(Transform& parent, float width) {
  Ref<ui::Image> icon;
  Ref<ui::Text> info;
  ui::Button& button = TileButton("SelectSupportAttack", parent, {width, Tile}, icon, info);
  auto& ui = button.gameObject().AddComponent<SandboxSelectSupportAttackButtonUI>();
  ui._button = button;
  ui._icon = icon;
  ui._infoLabel = info;
  return ui;
}

// The entry comes with an empty picture and a remove button without a listener; SetupUI and
// RemoveButton() are there to complete it.
SandboxSelectedUnitContainerUI& CreateSandboxSelectedUnitEntry(Transform& parent) {
  Ref<ui::Image> icon;
  Ref<ui::Button> remove;
  ui::Image& plate = EntryPlate("SelectedUnit", parent, icon, remove);
  auto& entry = plate.gameObject().AddComponent<SandboxSelectedUnitContainerUI>();
  entry._icon = icon;
  entry._removeButton = remove;
  return entry;
}

SandboxSelectedSupportAttackContainerUI& CreateSandboxSelectedSupportAttackEntry(Transform& parent) {
  Ref<ui::Image> icon;
  Ref<ui::Button> remove;
  ui::Image& plate = EntryPlate("SelectedSupportAttack", parent, icon, remove);
  auto& entry = plate.gameObject().AddComponent<SandboxSelectedSupportAttackContainerUI>();
  entry._icon = icon;
  entry._removeButton = remove;
  return entry;
}

SandboxUnitCountryContainerUI& CreateSandboxUnitCountryContainer(Transform& parent, float width) {
  ui::RectTransform& root = ui::CreateRect("Country", parent, {width, SandboxUnitCountryContainerUI::Height()});
  auto& row = root.gameObject().AddComponent<SandboxUnitCountryContainerUI>();
  ui::Text& name = CreateLabel("CountryName", root.transform(), "", 34, Parchment, ui::TextAnchor::MiddleLeft,
                               {width - 20, NameHeight}, true);
  name.rectTransform().Place({0, 1}, {width - 20, NameHeight}, {10, 0}, Vector2{0, 1});
  row._countryNameLabel = name;
  ui::RectTransform& units = ui::CreateRect("Units", root.transform(), {width, Tile});
  // Starts right below the name, 56 down, and ends at 206, which leaves the row's last 10 as the
  // gap to the next one.
  units.Place({0, 1}, {width, Tile}, {0, -NameHeight}, Vector2{0, 1});
  auto& layout = units.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(14);
  layout.SetPadding({10, 10, 0, 0});
  // Setup creates its buttons under this rectangle and makes none if it is unset.
  row._unitsLayout = units;
  return row;
}

void RemoveLoadoutEntry(Component& entry, ui::Button* removeButton) { RemoveListItem(entry, removeButton); }

}  // namespace kw
