// The sandbox's screens of the main menu: the slot list with the way to a new level beside it,
// its delete question, and the new-level screen with the terrain picture and the map sizes.
#include <array>

#include "menus/menus_layout.h"
#include "menus/sandbox_menu_ui.h"
#include "menus/select_sandbox_terrain_menu_ui.h"
#include "menus/terrain_picture_ui.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

// The panes and the new-level panel hang from the top middle of their menus, and PaneTop drops
// them 150 below that edge, under the header.
constexpr float ListWidth = 1220, SideWidth = 560, PaneHeight = 860, PaneTop = -150;

// The question before a slot is cleared.
GameObject& BuildClearQuestion(SandboxMenuUI& menu, Transform& root, ui::Text*& message) {
  // The message starts empty; OnClickClearSlot fills it with the slot's name before showing the
  // question. The label is handed back through the reference parameter, since the return value is
  // already taken by the popup object.
  constexpr Vector2 size{1000, 460};
  ui::Image& dim = CreateBlocker("ClearSlotQuestion", root);
  Panel panel = CreatePanel("ClearPanel", dim.transform(), size, "Delete this battlefield?", Rust);
  FitToWidth(panel.title, 48);
  ui::Text& text = CreateLabel("Message", panel.panel.transform(), "", 40, InkSoft, ui::TextAnchor::MiddleCenter,
                               {size.x - 80, 140}, false, true);
  text.rectTransform().Place({0.5f, 0.5f}, {size.x - 80, 140}, {0, 20});
  text.SetRichText(false);  // it ends with the name as typed
  message = &text;
  Transform& row = CreateButtonRow(panel.panel.transform(), size.x - 100, 50).transform();
  BindClick(CreateMenuButton("KeepSlot", row, "Keep", {340, 110}, Olive, ButtonLabelSize), menu,
            &SandboxMenuUI::OnClickClearSlotCancel, MenuSound::BackClick);
  BindClick(CreateMenuButton("ConfirmClear", row, "Delete", {340, 110}, Rust, ButtonLabelSize), menu,
            &SandboxMenuUI::OnClickClearSlotConfirm, MenuSound::BackClick);
  // Returns the blocker and not the panel: the panel is its child, so switching this one object
  // shows or hides both.
  return dim.gameObject();
}

// Here back is the slot list's menu, so leaving this screen returns there and not to the main
// menu.
SelectSandboxTerrainMenuUI& BuildNewLevelMenu(Transform& canvas, GameObject& back) {
  GameObject& menu = CreateMenu("NewSandboxMenu", canvas);
  auto& screen = menu.AddComponent<SelectSandboxTerrainMenuUI>();
  screen.SetBackMenu(back);
  BindBack(CreateHeader(menu.transform(), "New battlefield").back, screen);

  constexpr Vector2 size{1400, 900};
  Panel panel = CreatePanel("Setup", menu.transform(), size, "Choose the ground", Olive);
  panel.panel.rectTransform().Place({0.5f, 1}, size, {0, PaneTop}, Vector2{0.5f, 1});
  Transform& p = panel.panel.transform();

  constexpr Vector2 pictureSize{900, 330};
  // The frame is 24 larger than the picture in both directions, 924 by 354, which leaves a border
  // of 12 all round.
  ui::Image& frame = ui::CreatePanel("PictureFrame", p, BandDark, pictureSize + Vector2{24, 24});
  frame.rectTransform().Place({0.5f, 1}, pictureSize + Vector2{24, 24}, {0, -TitleBandHeight - 24}, Vector2{0.5f, 1});
  TerrainPictureUI& picture = CreateTerrainPicture("Terrain", frame.transform(), pictureSize);
  ui::Text& name = CreateLabel("TerrainName", p, "", 56, Ink, ui::TextAnchor::MiddleCenter, {600, 80}, true);
  // Offsets here are measured down from the title band. The frame covers 24 to 378, the name 384
  // to 464, and the size buttons start at 480, so a change in one height means moving what lies
  // under it.
  name.rectTransform().Place({0.5f, 1}, {600, 80}, {0, -TitleBandHeight - 384}, Vector2{0.5f, 1});
  // Both arrows share the one Back icon; the right one is flipped by a negative x scale. Their
  // centres stand 550 from the middle, so a button 120 wide starts at 490, clear of the frame's
  // edge at 462.
  auto arrow = [&](const char* id, float x, bool mirrored, void (SelectSandboxTerrainMenuUI::*handler)()) {
    ui::Button& b = CreateMenuButton(id, p, "", {120, 120}, Steel);
    b.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {120, 120}, {x, -TitleBandHeight - 130}, Vector2{0.5f, 1});
    ui::Image& icon = CreateIcon("Arrow", b.transform(), icons::Back, {72, 72});
    if (mirrored) icon.transform().SetLocalScale({-1, 1, 1});
    BindClick(b, screen, handler);
  };
  arrow("PreviousTerrain", -(pictureSize.x / 2 + 100), false, &SelectSandboxTerrainMenuUI::OnClickPreviousTerrain);
  arrow("NextTerrain", pictureSize.x / 2 + 100, true, &SelectSandboxTerrainMenuUI::OnClickNextTerrain);

  std::array<ui::Button*, SelectSandboxTerrainMenuUI::MapSizeCount> sizes{};
  // The index is at once the MAP_SIZE value, the place in the row and the argument of the click,
  // so the three must keep the same order.
  for (int i = 0; i < SelectSandboxTerrainMenuUI::MapSizeCount; ++i) {
    const char* label = ToString(static_cast<SandboxLevelData::MAP_SIZE>(i));
    ui::Button& b = CreateMenuButton(std::string("MapSize") + label, p, label, {250, 100}, ParchmentDeep, 42);
    // 1.5 is the middle of the indexes 0 to 3, so four buttons land at -420, -140, 140 and 420,
    // with 30 between neighbours 250 wide. Another number of sizes needs another middle.
    b.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {250, 100}, {(i - 1.5f) * 280, -TitleBandHeight - 480},
                                                 Vector2{0.5f, 1});
    Ref<SelectSandboxTerrainMenuUI> ref(screen);
    AddClickSound(b, MenuSound::StandardClick);
    (void)b.OnClick().AddListener([ref, i] {
      if (auto* s = ref.Get()) s->OnClickToggleTerrainSize(i);
    });
    sizes[i] = &b;
  }
  ui::Button& start = CreateMenuButton("Start", p, "Start", {420, ButtonHeight}, Green, 50);
  start.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {420, ButtonHeight}, {0, 36}, Vector2{0.5f, 0});
  BindClick(start, screen, &SelectSandboxTerrainMenuUI::OnClickStart);
  screen.SetView(picture, name, sizes);
  return screen;
}

// What BuildSandboxMenus passes on to SetView: the blocker to switch on and off, the scroll
// content that the file buttons are made under, and the label for the folder.
struct ImportParts {
  GameObject& popup;
  ui::RectTransform& list;
  ui::Text& folder;
};

// The list of level files to take in.
ImportParts BuildImportList(SandboxMenuUI& menu, Transform& root) {
  constexpr Vector2 size{1300, 860};
  ui::Image& dim = CreateBlocker("ImportLevel", root);
  Panel panel = CreatePanel("ImportPanel", dim.transform(), size, "Take in a shared level", Steel);
  Transform& p = panel.panel.transform();
  ui::Text& folder = CreateLabel("Folder", p, "", 30, InkSoft, ui::TextAnchor::MiddleLeft, {size.x - 80, 60}, false, true);
  folder.rectTransform().Place({0.5f, 1}, {size.x - 80, 60}, {0, -TitleBandHeight - 16}, Vector2{0.5f, 1});
  // A folder path is shown as it is, even if it holds characters that would read as markup.
  folder.SetRichText(false);
  // The folder line ends 76 below the title band, so the list starts at 90. The 180 at the bottom
  // is kept for the Close button.
  const float top = TitleBandHeight + 90, bottom = 180;
  ui::ScrollView view = ui::CreateScrollView("Files", p, {size.x - 80, size.y - top - bottom}, false, true, Color::clear());
  RectOf(view.scroll).Place({0.5f, 1}, {size.x - 80, size.y - top - bottom}, {0, -top}, Vector2{0.5f, 1});
  // Pinned to the top edge and stretched across, with the pivot at the top: the width follows the
  // view, and the height that OnClickImport sets grows downwards.
  view.content.SetAnchors({0, 1}, {1, 1});
  view.content.SetPivot({0.5f, 1});
  view.content.SetSizeDelta({0, 0});
  view.content.SetAnchoredPosition({0, 0});
  auto& column = view.content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  // OnClickImport reads this padding and spacing back for the list's height, but its button width
  // has the two side paddings written in as 16. Change them together.
  column.SetPadding({8, 8, 8, 8});
  column.SetSpacing(10);
  Transform& row = CreateButtonRow(p, size.x - 100, 40).transform();
  BindClick(CreateMenuButton("CloseImport", row, "Close", {340, 110}, Olive, ButtonLabelSize), menu,
            &SandboxMenuUI::OnClickImportClose, MenuSound::BackClick);
  return {dim.gameObject(), view.content, folder};
}

}  // namespace

// Builds both screens and ties them together. SetView comes last because it needs the new-level
// menu, both popups and the toast, which are made after the slot list itself.
SandboxMenus BuildSandboxMenus(Transform& canvas, GameObject& back) {
  GameObject& menu = CreateMenu("SandboxMenu", canvas);
  auto& sandbox = menu.AddComponent<SandboxMenuUI>();
  sandbox.SetBackMenu(back);
  Transform& m = menu.transform();
  BindBack(CreateHeader(m, "Sandbox").back, sandbox);

  // The two panes are centred as one block of 1220 + 40 + 560 = 1820. The list's centre falls at
  // -300 and the side pane's at 630, so they cover -910 to 310 and 350 to 910, with the gap
  // between.
  const float gap = 40, total = ListWidth + gap + SideWidth;
  Panel list = CreatePanel("Slots", m, {ListWidth, PaneHeight}, "Saved battlefields", BandDark);
  list.panel.rectTransform().Place({0.5f, 1}, {ListWidth, PaneHeight}, {-total / 2 + ListWidth / 2, PaneTop},
                                   Vector2{0.5f, 1});
  ui::ScrollView view = ui::CreateScrollView("SlotList", list.panel.transform(), {ListWidth - 40, PaneHeight}, false,
                                             true, Color::clear());
  // Stretching replaces the size given above: 20 free at the left, right and bottom, and the title
  // band plus 10 at the top.
  RectOf(view.scroll).Stretch({20, 20}, {20, TitleBandHeight + 10});
  // The title stands clear of the button beside it.
  list.title.SetAlignment(ui::TextAnchor::MiddleLeft);
  // The button takes 220 plus its 22 inset, 242 from the right edge; ending the title at 280
  // leaves 38 between them.
  list.title.rectTransform().Stretch({40, 0}, {280, 0});
  ui::Button& import = CreateMenuButton("Import", list.panel.transform(), "Take in", {220, 96}, Steel, 36);
  import.GetComponent<ui::RectTransform>()->Place({1, 1}, {220, 96}, {-22, -22}, Vector2{1, 1});
  BindClick(import, sandbox, &SandboxMenuUI::OnClickImport);
  // The same top-pinned set-up as the import list. SetupLoadSlots relies on it: position 0, 0 is
  // the top of the list, and more rows lengthen it downwards.
  view.content.SetAnchors({0, 1}, {1, 1});
  view.content.SetPivot({0.5f, 1});
  view.content.SetSizeDelta({0, 0});
  view.content.SetAnchoredPosition({0, 0});
  auto& column = view.content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  column.SetPadding({8, 8, 8, 8});
  // SetupLoadSlots reads the spacing and padding from this group, so a change here reaches the
  // list's height by itself.
  column.SetSpacing(12);

  Panel side = CreatePanel("New", m, {SideWidth, PaneHeight}, "New battlefield", Olive);
  side.panel.rectTransform().Place({0.5f, 1}, {SideWidth, PaneHeight}, {total / 2 - SideWidth / 2, PaneTop},
                                   Vector2{0.5f, 1});
  FitToWidth(side.title, 40);
  Transform& s = side.panel.transform();
  constexpr Vector2 pictureSize{480, 250};
  ui::Image& frame = ui::CreatePanel("PictureFrame", s, BandDark, pictureSize + Vector2{20, 20});
  frame.rectTransform().Place({0.5f, 1}, pictureSize + Vector2{20, 20}, {0, -TitleBandHeight - 40}, Vector2{0.5f, 1});
  // A fixed picture for decoration; no reference to it is kept, so it does not follow the terrain
  // chosen on the new-level screen.
  CreateTerrainPicture("Terrain", frame.transform(), pictureSize).Show(SandboxLevelData::TERRAIN::Grass);
  ui::Text& text = CreateLabel("Text", s,
                               "Pick the ground and the length of the front, lay out trenches, wire and guns, "
                               "choose both armies and the weather, and fight it out.",
                               34, InkSoft, ui::TextAnchor::UpperCenter, {SideWidth - 70, 260}, false, true);
  text.rectTransform().Place({0.5f, 1}, {SideWidth - 70, 260}, {0, -TitleBandHeight - 330}, Vector2{0.5f, 1});
  ui::Button& open = CreateMenuButton("NewLevel", s, "New battlefield", {460, ButtonHeight}, Green, 46);
  open.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {460, ButtonHeight}, {0, 40}, Vector2{0.5f, 0});
  BindClick(open, sandbox, &SandboxMenuUI::OnClickNewLevel);

  SelectSandboxTerrainMenuUI& newLevel = BuildNewLevelMenu(canvas, menu);
  // Filled in by BuildClearQuestion, so that call has to come before SetView reads it.
  ui::Text* message = nullptr;
  GameObject& question = BuildClearQuestion(sandbox, m, message);
  ImportParts importList = BuildImportList(sandbox, m);
  ToastUI& toast = CreateToast("ImportToast", m, "", {1300, 110}, 40);
  // The toast can carry an import's error text, which is shown literally.
  if (auto* text = toast.gameObject().GetComponentInChildren<ui::Text>(true)) text->SetRichText(false);
  // The values go by position, in the order of View's fields. The new-level menu and the import
  // popup are neighbours of the same type, so swapping them would still compile. The row width is
  // the 1180 of the scroll view less 8 of padding on each side, 1164.
  sandbox.SetView({&view.scroll, &view.content, ListWidth - 40 - 16, &question, message, &newLevel.gameObject(),
                   &importList.popup, &importList.list, &importList.folder, &toast});
  return {sandbox, newLevel};
}

}  // namespace kw
