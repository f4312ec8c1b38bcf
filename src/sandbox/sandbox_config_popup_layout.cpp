/*
 * Builds the sandbox set-up pop-up as a tree of UI objects under a canvas and wires it to its
 * components. BuildSandboxConfigPopup makes the blocker, the panel, the tabs and the hidden
 * windows, then passes each window to its own builder. A builder adds the window's component,
 * places the widgets by fixed arithmetic and gives the component pointers to them. The pop-up
 * itself gets its parts last, in one View. Clicks and deselect events come back through Ref
 * handles that are tested before use.
 */
#include "sandbox/sandbox_config_popup_layout.h"

#include <string>

#include "content/level_data.h"
#include "menus/terrain_picture_ui.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "sandbox/sandbox_config_popup_ui.h"
#include "sandbox/sandbox_enemy_loadout_ui.h"
#include "sandbox/sandbox_loadout_parts_ui.h"
#include "sandbox/sandbox_play_settings_ui.h"
#include "sandbox/sandbox_player_loadout_ui.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

using namespace palette;
using namespace kit;
using Sound = AudioManager::SoundUI::Sound;

namespace {

constexpr Vector2 PanelSize{1760, 980};
constexpr float TabTop = TitleBandHeight + 14, TabHeight = 96;
// The windows take the height left between the tabs and the strip with Play. WindowTop is
// TitleBandHeight + 124, which makes WindowHeight 696 - TitleBandHeight. Play stands 24 above the
// panel's bottom edge, so ButtonHeight can be at most 136 before it reaches into a window.
constexpr float WindowTop = TabTop + TabHeight + 14, WindowBottom = 160;
// 1760 - 60 gives 1700, which leaves a margin of 30 on each side of a centred window.
constexpr float WindowWidth = PanelSize.x - 60, WindowHeight = PanelSize.y - WindowTop - WindowBottom;
constexpr float Tile = SandboxLoadoutTileSize, TileGap = 14;

// A window: a rectangle over the panel's middle, hidden until its tab is chosen.
GameObject& Window(const std::string& name, Transform& panel) {
  ui::RectTransform& w = ui::CreateRect(name, panel, {WindowWidth, WindowHeight});
  // Anchor and pivot are both top centre, and y grows upwards, so a negative offset moves the
  // window down from the panel's top edge.
  w.Place({0.5f, 1}, {WindowWidth, WindowHeight}, {0, -WindowTop}, Vector2{0.5f, 1});
  w.gameObject().SetActive(false);
  return w.gameObject();
}

// The position is the top-left corner of a box 50 high. The text is centred in its height, so its
// middle lies 25 below the given y.
ui::Text& Caption(const std::string& text, Transform& parent, Vector2 position, float width, float size = 36) {
  ui::Text& label = CreateLabel("Caption", parent, text, size, InkSoft, ui::TextAnchor::MiddleLeft, {width, 50}, true);
  label.rectTransform().Place({0, 1}, {width, 50}, position, Vector2{0, 1});
  return label;
}

// A dark well along the top of a window that the chosen entries line up in, left to right.
ui::RectTransform& ChosenRow(const std::string& name, Transform& parent, Vector2 position, int slots) {
  // One gap between neighbouring slots and one at each end: five slots take 5 * Tile + 4 * 14 +
  // 28, or 5 * Tile + 84.
  const float width = slots * Tile + (slots - 1) * TileGap + 2 * TileGap;
  ui::Image& well = ui::CreatePanel(name, parent, BarWell, {width, Tile + 2 * TileGap});
  well.rectTransform().Place({0, 1}, {width, Tile + 2 * TileGap}, position, Vector2{0, 1});
  auto& row = well.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  // Spacing and padding must stay equal to the gaps counted in the width. BuildEnemyWindow also
  // relies on them to put a number field under each slot.
  row.SetSpacing(TileGap);
  row.SetPadding({TileGap, TileGap, TileGap, TileGap});
  return well.rectTransform();
}

// The campaigns' rows in a vertical scroll view at the window's bottom.
ui::RectTransform& CountryColumn(Transform& parent, Vector2 size) {
  // The view is fixed to the window's bottom-left corner, so a caller that passes WindowHeight -
  // listTop as the height gets its top edge exactly at listTop.
  ui::ScrollView view = ui::CreateScrollView("Countries", parent, size, false, true, BandDark);
  RectOf(view.scroll).Place({0, 0}, size, {0, 0}, Vector2{0, 0});
  // The content is stretched across the viewport: with anchors at both sides, a size delta of 0
  // means the full width. The pivot on the top edge makes added height extend downwards, so the
  // first row stays at the top.
  view.content.SetAnchors({0, 1}, {1, 1});
  view.content.SetPivot({0.5f, 1});
  view.content.SetSizeDelta({0, 0});
  view.content.SetAnchoredPosition({0, 0});
  auto& column = view.content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  column.SetPadding({0, 0, 8, 8});
  column.SetSpacing(8);
  return view.content;
}

// The limit counts characters, so 4 admits numbers up to 9999 and 6 up to 999999. Empty or zero
// input is still possible here and is corrected when the field is left, through BindDeselect.
ui::InputField& NumberField(const std::string& name, Transform& parent, Vector2 size, int digits) {
  ui::InputField& field = ui::CreateInputField(name, parent, ui::ContentType::IntegerNumber, "", size);
  field.SetCharacterLimit(digits);
  return field;
}

// Sends the field's deselect event to the pop-up, which corrects the text. Both ends are held as
// Ref and looked up again at each event, so nothing happens once either object is gone.
void BindDeselect(ui::InputField& field, SandboxConfigPopupUI& popup) {
  Ref<SandboxConfigPopupUI> ref(popup);
  Ref<ui::InputField> fieldRef(field);
  (void)field.OnDeselect.Subscribe([ref, fieldRef](const std::string&) {
    SandboxConfigPopupUI* p = ref.Get();
    ui::InputField* f = fieldRef.Get();
    if (p && f) p->OnDeselectInputField(*f);
  });
}

// Splits the window in two: units on the left, 1160 wide, and support attacks on the right, 500
// wide, with 40 between them. Each side has a well for the chosen entries above the area they are
// chosen from.
SandboxPlayerLoadoutUI& BuildPlayerWindow(GameObject& window) {
  Transform& w = window.transform();
  auto& loadout = window.AddComponent<SandboxPlayerLoadoutUI>();
  const float unitsWidth = 5 * Tile + 6 * TileGap;
  Caption("Your units", w, {0, 0}, unitsWidth);
  ui::RectTransform& chosen = ChosenRow("ChosenUnits", w, {0, -52}, SandboxUnitLoadoutUI::MaxUnits);
  // The well starts 52 down and is Tile + 28 high; another 18 separates it from the lists. Both
  // lists therefore start at Tile + 98.
  const float listTop = 52 + Tile + 2 * TileGap + 18;
  const float leftWidth = WindowWidth - 540;
  ui::RectTransform& column = CountryColumn(w, {leftWidth, WindowHeight - listTop});
  loadout.SetUnitView({&chosen, &column, leftWidth - 20});

  const float right = leftWidth + 40, rightWidth = WindowWidth - right;
  Caption("Support attacks", w, {right, 0}, rightWidth);
  ui::RectTransform& attacks = ChosenRow("ChosenSupportAttacks", w, {right, -52}, SandboxPlayerLoadoutUI::MaxSupportAttacks);
  ui::RectTransform& grid = ui::CreateRect("SupportAttacks", w, {rightWidth, WindowHeight - listTop});
  grid.Place({0, 1}, {rightWidth, WindowHeight - listTop}, {right, -listTop}, Vector2{0, 1});
  auto& layout = grid.gameObject().AddComponent<ui::GridLayoutGroup>();
  // Two columns share the width less one gap: (500 - 14) / 2 = 243. The loadout is given the same
  // width as the grid's cells.
  const float cellWidth = (rightWidth - TileGap) / 2;
  layout.SetCellSize({cellWidth, Tile});
  layout.SetSpacing({TileGap, TileGap});
  layout.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 2);
  loadout.SetAttackView({&attacks, &grid, cellWidth});
  return loadout;
}

// Differs from the player's window in the row of number fields between the chosen units and the
// countries, which here span the whole window. The popup is needed only to correct those numbers.
SandboxEnemyLoadoutUI& BuildEnemyWindow(GameObject& window, SandboxConfigPopupUI& popup) {
  Transform& w = window.transform();
  auto& loadout = window.AddComponent<SandboxEnemyLoadoutUI>();
  const float unitsWidth = 5 * Tile + 6 * TileGap;
  Caption("The enemy's units, and how many each wave sends", w, {0, 0}, WindowWidth);
  ui::RectTransform& chosen = ChosenRow("ChosenUnits", w, {0, -52}, SandboxEnemyLoadoutUI::Slots);
  std::array<ui::InputField*, SandboxEnemyLoadoutUI::Slots> fields{};
  // Each number row hangs 8 below the well, so the fields start at Tile + 88 and, being 64 high,
  // push the list down to Tile + 170.
  const float fieldTop = 52 + Tile + 2 * TileGap + 8;
  for (int i = 0; i < SandboxEnemyLoadoutUI::Slots; ++i) {
    ui::InputField& field = NumberField("Amount" + std::to_string(i + 1), w, {Tile, 64}, 4);
    // Repeats the well's own arithmetic so that field i stands under slot i: for i = 2, x is 14 +
    // 2 * (Tile + 14), the left edge of the third tile.
    field.GetComponent<ui::RectTransform>()->Place({0, 1}, {Tile, 64}, {TileGap + i * (Tile + TileGap), -fieldTop},
                                                    Vector2{0, 1});
    field.GetComponent<ui::Image>()->SetColor(BarWell);
    if (ui::Text* text = field.TextComponent()) text->SetAlignment(ui::TextAnchor::MiddleCenter);
    field.SetCaretColor(Parchment);
    BindDeselect(field, popup);
    fields[i] = &field;
  }
  (void)unitsWidth;
  const float listTop = fieldTop + 64 + 18;
  ui::RectTransform& column = CountryColumn(w, {WindowWidth, WindowHeight - listTop});
  loadout.SetUnitView({&chosen, &column, WindowWidth - 20});
  // The array index is the slot number, so the fields must be passed in the order of the slots
  // from left to right.
  loadout.SetAmountFields(fields);
  return loadout;
}

// Money and temperament fill the left part, weather and ground the part from x = 800. Widgets are
// gathered in a View that is handed over once all of them exist.
SandboxPlaySettingsUI& BuildSettingsWindow(GameObject& window, SandboxConfigPopupUI& popup) {
  Transform& w = window.transform();
  auto& settings = window.AddComponent<SandboxPlaySettingsUI>();
  SandboxPlaySettingsUI::View view;
  auto numberRow = [&](const char* caption, const char* name, float y) -> ui::InputField& {
    Caption(caption, w, {0, y}, 420, 38);
    ui::InputField& field = NumberField(name, w, {260, 84}, 6);
    // Raising the field by 16 lines it up with its caption: for y = -10 the caption's middle is at
    // -35 and that of the 84-high field at 6 - 42 = -36.
    field.GetComponent<ui::RectTransform>()->Place({0, 1}, {260, 84}, {430, y + 16}, Vector2{0, 1});
    BindDeselect(field, popup);
    return field;
  };
  view.startMoneyInputField = &numberRow("Start money", "StartMoney", -10);
  view.moneyIncreaseInputField = &numberRow("Income every 2 s", "MoneyIncrease", -130);

  Caption("Enemy temperament", w, {0, -250}, 700, 38);
  const char* ai[] = {"Defensive", "Balanced", "Aggressive"};
  using Handler = void (SandboxPlaySettingsUI::*)();
  // Runs parallel to the captions in ai, and the position is also the index in view.aiButtons.
  // AICount must not exceed the three entries, and a new temperament needs an entry in both
  // arrays.
  const Handler handlers[] = {&SandboxPlaySettingsUI::OnClickDefensiveAI, &SandboxPlaySettingsUI::OnClickBalancedAI,
                              &SandboxPlaySettingsUI::OnClickAggresiveAI};
  Ref<SandboxPlaySettingsUI> ref(settings);
  for (int i = 0; i < SandboxPlaySettingsUI::AICount; ++i) {
    // Copied into the click handler, as the loop and this function are long over when a click
    // arrives.
    Handler handler = handlers[i];
    ui::Button& b = CreateButton(std::string(ai[i]) + "AI", w, ai[i], {230, 96}, ParchmentDeep, Sound::StandardClick,
                                 [ref, handler] {
                                   if (auto* s = ref.Get()) (s->*handler)();
                                 });
    if (auto* label = b.gameObject().GetComponentInChildren<ui::Text>(true)) label->SetFontSize(30);
    // A step of 244 leaves 14 between buttons. The last one ends at 488 + 230 = 718, short of the
    // right part.
    b.GetComponent<ui::RectTransform>()->Place({0, 1}, {230, 96}, {i * 244.0f, -310}, Vector2{0, 1});
    view.aiButtons[i] = &b;
  }

  const float right = 800, rightWidth = WindowWidth - right;
  Caption("Weather", w, {right, 0}, rightWidth, 38);
  // Four buttons and three gaps of 12 fill the 900 units: (900 - 36) / 4 = 216.
  const float weatherW = (rightWidth - 3 * 12) / 4;
  for (int i = 0; i < SandboxPlaySettingsUI::WeatherCount; ++i) {
    // The button's index is the enum's numeric value, and OnClickToggleWeather receives that same
    // number. The enum must therefore run from 0 without holes up to WeatherCount.
    const char* name = ToString(static_cast<LevelData::WEATHER>(i));
    ui::Button& b = CreateButton(std::string("Weather") + name, w, name, {weatherW, 84}, ParchmentDeep,
                                 Sound::StandardClick, [ref, i] {
                                   if (auto* s = ref.Get()) s->OnClickToggleWeather(i);
                                 });
    if (auto* label = b.gameObject().GetComponentInChildren<ui::Text>(true)) label->SetFontSize(26);
    // Fills rows of four from the left. Index 5 is column 1 of row 1: x = 800 + 228 = 1028 and y =
    // -56 - 96 = -152.
    b.GetComponent<ui::RectTransform>()->Place({0, 1}, {weatherW, 84},
                                                {right + (i % 4) * (weatherW + 12), -56 - (i / 4) * 96.0f}, Vector2{0, 1});
    view.weatherButtons[i] = &b;
  }
  Caption("Ground", w, {right, -250}, rightWidth, 38);
  constexpr Vector2 pictureSize{560, 190};
  // The frame is 16 larger than the picture each way and starts 120 in, which leaves room for a
  // 100-wide arrow and a gap of 20.
  ui::Image& frame = ui::CreatePanel("PictureFrame", w, BandDark, pictureSize + Vector2{16, 16});
  frame.rectTransform().Place({0, 1}, pictureSize + Vector2{16, 16}, {right + 120, -300}, Vector2{0, 1});
  view.selectedTerrainImage = &CreateTerrainPicture("Terrain", frame.transform(), pictureSize);
  auto arrow = [&](const char* id, float x, bool mirrored, void (SandboxPlaySettingsUI::*handler)()) {
    ui::Button& b = CreateButton(id, w, "", {100, 100}, Steel, Sound::StandardClick, [ref, handler] {
      if (auto* s = ref.Get()) (s->*handler)();
    });
    b.GetComponent<ui::RectTransform>()->Place({0, 1}, {100, 100}, {x, -345}, Vector2{0, 1});
    ui::Image& icon = CreateIcon("Arrow", b.transform(), icons::Back, {60, 60});
    // A negative x scale flips the Back icon, so one picture serves both directions. Only the icon
    // is flipped, not the button.
    if (mirrored) icon.transform().SetLocalScale({-1, 1, 1});
  };
  arrow("PreviousTerrain", right, false, &SandboxPlaySettingsUI::OnClickPreviousTerrain);
  // The frame ends at 920 + 576 = 1496, and the arrow starts at 800 + 120 + 560 + 36 = 1516, the
  // same gap of 20 as on the left.
  arrow("NextTerrain", right + 120 + pictureSize.x + 36, true, &SandboxPlaySettingsUI::OnClickNextTerrain);
  settings.SetView(view);
  return settings;
}

}  // namespace

// The canvas's tree holds the result; the caller gets a reference to the component on the blocker.
// SetupUI must run before the pop-up is of use, since every window is still hidden when this
// returns.
SandboxConfigPopupUI& BuildSandboxConfigPopup(Transform& canvas) {
  ui::Image& root = CreateBlocker("SandboxConfigPopup", canvas);
  auto& popup = root.gameObject().AddComponent<SandboxConfigPopupUI>();
  Panel panel = CreatePanel("ConfigPanel", root.transform(), PanelSize, "Set up the battle", Olive);
  Transform& p = panel.panel.transform();
  Ref<SandboxConfigPopupUI> ref(popup);

  ui::Button& close = CreateButton("CloseConfig", p, "", {100, 100}, Rust, Sound::BackClick, [ref] {
    if (auto* c = ref.Get()) c->OnClickClose();
  });
  close.GetComponent<ui::RectTransform>()->Place({1, 1}, {100, 100}, {-20, -20}, Vector2{1, 1});
  CreateLabel("Cross", close.transform(), "\xC3\x97", 70, Parchment, ui::TextAnchor::MiddleCenter, {100, 100}, true);

  SandboxConfigPopupUI::View view;
  const char* tabs[] = {"Your army", "The enemy", "The battle"};
  // The order is fixed by the pop-up: OnClickPlay opens window 0 for missing player units and
  // window 1 for missing enemy units. Captions, names and the builder calls below must keep to it.
  const char* names[] = {"PlayerLoadout", "EnemyLoadout", "PlaySettings"};
  for (int i = 0; i < SandboxConfigPopupUI::WindowCount; ++i) {
    ui::Button& tab = CreateButton(std::string(names[i]) + "Tab", p, tabs[i], {400, TabHeight}, ParchmentDeep,
                                   Sound::StandardClick, [ref, i] {
                                     if (auto* c = ref.Get()) c->OnClickToggleWindow(i);
                                   });
    // Offsets of -420, 0 and 420 centre the three tabs on the panel, with 20 between them.
    tab.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {400, TabHeight}, {(i - 1) * 420.0f, -TabTop},
                                                  Vector2{0.5f, 1});
    view.windowButtons[i] = &tab;
    view.windows[i] = &Window(names[i], p);
  }
  view.playerLoadout = &BuildPlayerWindow(*view.windows[0]);
  view.enemyLoadout = &BuildEnemyWindow(*view.windows[1], popup);
  view.playSettings = &BuildSettingsWindow(*view.windows[2], popup);

  ui::Button& play = CreateButton("PlayLevel", p, "Play", {340, ButtonHeight}, Green, Sound::StandardClick, [ref] {
    if (auto* c = ref.Get()) c->OnClickPlay();
  });
  play.GetComponent<ui::RectTransform>()->Place({1, 0}, {340, ButtonHeight}, {-30, 24}, Vector2{1, 0});

  // The toasts hang on the root and not on a window, so switching windows does not hide them.
  // Being later children than the panel, they are drawn over it.
  view.noPlayerUnitsSelectedToast = &CreateToast("NoPlayerUnitsToast", root.transform(),
                                                 "Choose a unit for your army", {900, 100}, 40);
  view.noEnemyUnitsSelectedToast = &CreateToast("NoEnemyUnitsToast", root.transform(),
                                                "Choose a unit for the enemy", {900, 100}, 40);
  popup.SetView(view);
  return popup;
}

}  // namespace kw
