/*
 * Builds a hand-laid demonstration screen: a small battlefield with a world-space panel, then an
 * overlay canvas with a title strip, lists, a settings form and a unit bar. Everything shown is
 * sample data held in local arrays, and saving only writes a line of text. The status text and the
 * toast are created before the panels, because the settings form and the unit bar take them by
 * reference and their click listeners write to them later. Positions are offsets from an anchored
 * edge, so neighbouring panels depend on each other's sizes.
 */
#include "showcase/ui_showcase_scene.h"

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_skin.h"
#include "platform/ui/ui_tweens.h"
#include "showcase/showcase_art.h"
#include "showcase/ui_showcase_art.h"
#include "ui/palette.h"

namespace kw::ui {
namespace {

using palette::Gold;
using palette::Ink;
using palette::Olive;
using palette::Parchment;
using palette::Rust;
using palette::Steel;
const Color Bar = Color(0.11f, 0.11f, 0.1f, 0.86f);

Sprite Icon(const std::string& name) { return UIShowcaseIcons().Get(name); }

// Dereferences the lookup unchecked, so the component's object must carry a RectTransform.
RectTransform& RectOf(Component& c) { return *c.gameObject().GetComponent<RectTransform>(); }

void World() {
  GameObject& cam = CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0.5f, -10});
  cam.AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x1B2A44));
  ShowcaseBackdrop({1.6f, 3.1f, 0}, 20);
  ShowcaseProp("sandbags", {0.2f, -2.15f, 0}, 2);
  ShowcaseProp("wire", {-2.6f, -2.1f, 0}, 1);

  // The trench panel: a world canvas above the sandbags, drawn through the camera.
  GameObject& panel = CreateCanvas("TrenchPanel", RenderMode::WorldSpace);
  panel.transform().SetPosition({0.2f, -1.05f, 0});
  // Scales canvas units to world units: 420 by 150 becomes about 2.6 by 0.93.
  panel.transform().SetLocalScale({0.0062f, 0.0062f, 1});
  auto& rect = *panel.GetComponent<RectTransform>();
  rect.SetSizeDelta({420, 150});
  Image& bg = CreatePanel("Background", panel.transform(), Color(0.1f, 0.1f, 0.09f, 0.7f), {420, 150});
  bg.rectTransform().Stretch();
  auto& row = bg.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The 15 above and below leave 120 of the 150 height, exactly one button.
  row.SetPadding({18, 18, 15, 15});
  row.SetSpacing(18);
  row.SetChildAlignment(TextAnchor::MiddleCenter);
  const char* icons[] = {"rifleman", "lock", "gun"};
  const Color colours[] = {Olive, Steel, Rust};
  for (int i = 0; i < 3; ++i) {
    Button& b = CreateButton(std::string("Order") + std::to_string(i), bg.transform(), "", {120, 120}, colours[i]);
    Image& icon = CreateImage("Icon", b.transform(), Icon(icons[i]), Color::white(), {96, 96});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
  }
}

// One row of the level list, as a game screen builds each from its template.
void LevelRow(Transform& parent, int level, bool locked) {
  // 398 is the list's 414 width less its padding of 8 on both sides.
  Button& row = CreateButton("Level" + std::to_string(level), parent, "", {398, 96},
                             locked ? Color::Hex(0x8C8577) : Parchment);
  Text& title = CreateText("Title", row.transform(), "Level " + std::to_string(level), 34, Ink, TextAnchor::MiddleLeft);
  title.rectTransform().Stretch({28, 0}, {150, 0});
  title.SetBold(true);
  if (locked) {
    Image& lock = CreateImage("Lock", row.transform(), Icon("lock"), Color::white(), {60, 60});
    lock.rectTransform().Place({1, 0.5f}, {60, 60}, {-26, 0});
    // A locked row ends here: it shows the lock in place of stars and takes no clicks.
    row.SetInteractable(false);
    return;
  }
  // Stars fill from the left: star s counts from the leftmost of the three.
  for (int s = 0; s < 3; ++s) {
    // Sample ratings that cycle with the level number: level 1 gets two gold stars, level 2 three
    // and level 3 one. The others stay as faint dark shapes.
    Image& star = CreateImage("Star", row.transform(), Icon("star"), s < (level % 3) + 1 ? Gold : Color(0, 0, 0, 0.2f),
                              {40, 40});
    // Steps of 44 are a 40-wide star and a gap of 4, so the stars sit at -112, -68 and -24 from
    // the right edge.
    star.rectTransform().Place({1, 0.5f}, {40, 40}, {-24.0f - 44 * (2 - s), 0});
    star.SetRaycastTarget(false);
  }
}

void LevelList(Transform& canvas) {
  Image& panel = CreatePanel("LevelsPanel", canvas, Color(0.1f, 0.1f, 0.09f, 0.78f), {460, 700});
  // Starts 140 below the top, which leaves 30 under the 110-high title strip.
  panel.rectTransform().Place({0, 1}, {460, 700}, {30, -140});
  Text& heading = CreateText("Heading", panel.transform(), "Campaign", 40, Parchment, TextAnchor::MiddleLeft);
  heading.rectTransform().Place({0, 1}, {420, 70}, {30, -12});
  heading.SetBold(true);
  ScrollView view = CreateScrollView("Levels", panel.transform(), {430, 600}, false, true, Color(0, 0, 0, 0.25f));
  // Hung from the bottom edge: 15 + 600 leaves the upper 85 of the panel for the heading, which
  // ends at 82.
  RectOf(view.scroll).Place({0.5f, 0}, {430, 600}, {0, 15}, Vector2{0.5f, 0});
  auto& list = view.content.gameObject().AddComponent<VerticalLayoutGroup>();
  list.SetPadding({8, 8, 8, 8});
  list.SetSpacing(12);
  const int count = 12;
  // The content's length is worked out here from the same figures as the layout: 12 rows of 96, 11
  // gaps of 12 and 16 of padding make 1300. Change the row height, spacing or padding in both
  // places, or the scroll range no longer fits the rows.
  view.content.SetSize({414, LayoutGroup::ContainerLength(count, 96, 12, 8, 8)});
  // Levels count from 1, so 9 to 12 are the locked ones.
  for (int i = 1; i <= count; ++i) LevelRow(view.content.transform(), i, i > 8);
  // Set after the content has its size, since the value is a fraction of the overflow. With 1300
  // units in a 600 view, 0.93 lies about 49 units from the end that 1 stands for.
  view.scroll.SetVerticalNormalizedPosition(0.93f);
}

void ArmyGrid(Transform& canvas) {
  Image& panel = CreatePanel("ArmyPanel", canvas, Parchment, {810, 330});
  // On a canvas 1920 wide this spans 520 to 1330, between the levels panel, which ends at 490, and
  // the settings panel, which starts at 1420.
  panel.rectTransform().Place({0.5f, 1}, {810, 330}, {-35, -140});
  Text& heading = CreateText("Heading", panel.transform(), "Army  <color=#A8432F>3 upgrades</color> ready", 34, Ink,
                             TextAnchor::MiddleLeft);
  heading.rectTransform().Place({0, 1}, {760, 56}, {26, -8});
  RectTransform& gridRect = CreateRect("Grid", panel.transform());
  gridRect.Place({0, 1}, {780, 250}, {15, -66});
  auto& grid = gridRect.gameObject().AddComponent<GridLayoutGroup>();
  // Two rows of 118 and one gap of 14 fill the grid's height of 250 exactly.
  grid.SetCellSize({250, 118});
  grid.SetSpacing({20, 14});
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  // The three arrays run in parallel: one index picks a card's name, icon and upgrade level, so
  // entries must be added to all of them and to the loop's count.
  const char* names[] = {"Rifleman", "Officer", "Machine gun", "Grenadier", "Field gun", "Gas"};
  const char* icons[] = {"rifleman", "officer", "machinegun", "grenade", "gun", "gas"};
  const float levels[] = {0.8f, 0.5f, 0.33f, 0.66f, 0.16f, 1.0f};
  for (int i = 0; i < 6; ++i) {
    Image& card = CreatePanel(names[i], gridRect.transform(), palette::ParchmentDeep, {250, 118});
    Image& icon = CreateImage("Icon", card.transform(), Icon(icons[i]), Color::white(), {90, 90});
    icon.rectTransform().Place({0, 0.5f}, {90, 90}, {10, 0});
    icon.SetPreserveAspect(true);
    Text& name = CreateText("Name", card.transform(), names[i], 26, Ink, TextAnchor::UpperLeft, {150, 40});
    name.rectTransform().Place({0, 1}, {150, 40}, {104, -14});
    name.SetBold(true);
    Image& track = CreatePanel("Upgrade", card.transform(), Color(0, 0, 0, 0.25f), {130, 22});
    track.rectTransform().Place({0, 0}, {130, 22}, {104, 22});
    Image& fill = CreatePanel("Fill", track.transform(), Olive, {130, 22});
    fill.rectTransform().Stretch();
    // The fill covers the whole track and is cropped, not resized: a level of 0.8 shows 104 of the
    // 130 units.
    fill.SetFilled(FillMethod::Horizontal, levels[i]);
    fill.SetRaycastTarget(false);
  }
}

// The column stacks its children in the order they are created, so the order of the calls below is
// the order on screen.
void Settings(Transform& canvas, Text& status) {
  Image& panel = CreatePanel("SettingsPanel", canvas, Parchment, {470, 700});
  panel.rectTransform().Place({1, 1}, {470, 700}, {-30, -140});
  auto& column = panel.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetPadding({28, 28, 24, 24});
  column.SetSpacing(10);
  // Gives the input fields, which are created without a size, the inner width of the column: 470
  // less 56 of padding is 414.
  column.SetExpandChildrenAcross(true);
  CreateText("Heading", panel.transform(), "Sandbox set-up", 38, Ink, TextAnchor::MiddleLeft, {414, 56}).SetBold(true);
  CreateText("MoneyLabel", panel.transform(), "Start money", 28, Ink.WithAlpha(0.8f), TextAnchor::LowerLeft, {414, 40});
  InputField& money = CreateInputField("StartMoney", panel.transform(), ContentType::IntegerNumber, "Whole number");
  money.SetText("300");
  money.SetCharacterLimit(6);
  // As the sandbox does: an empty or zero amount becomes 1 when the field is left.
  Ref<InputField> moneyField(money);
  (void)money.OnDeselect.Subscribe([moneyField](const std::string& t) {
    if (moneyField && (t.empty() || t == "0" || t == "-0" || t == "-")) moneyField->SetText("1");
  });
  CreateText("NameLabel", panel.transform(), "Save name", 28, Ink.WithAlpha(0.8f), TextAnchor::LowerLeft, {414, 40});
  InputField& name = CreateInputField("SaveName", panel.transform(), ContentType::Standard, "Type a name...");
  name.SetCharacterLimit(20);
  // A plain pointer, unlike the fields' Refs, so the status text must live as long as the button
  // that writes to it. Both sit on the same canvas.
  Text* statusPtr = &status;
  Button& save = CreateButton("Save", panel.transform(), "Save", {414, 86}, Olive);
  Ref<InputField> nameRef(name), moneyRef(money);
  (void)save.OnClick().AddListener([statusPtr, nameRef, moneyRef] {
    std::string n = nameRef ? nameRef->GetText() : "";
    // The name is the player's: shown as typed, tags and all.
    statusPtr->SetRichText(false);
    // A field that is gone counts as empty text. Rich text stays off after this, so the unit
    // buttons switch it on again before they write their own line.
    statusPtr->SetText("Saved \"" + n + "\" with " + (moneyRef ? moneyRef->GetText() : "") + " money");
  });
  Button& locked = CreateButton("Locked", panel.transform(), "Hard mode", {414, 86}, Rust);
  locked.SetInteractable(false);
  // Sample input for the tag reader: two well-formed colours, one malformed value and one tag that
  // is never closed.
  Text& rich = CreateText("Rich", panel.transform(),
                          "Tags: <color=#1A8900>captured</color>, <color=#A8432F>lost</color>, <color=#12>bad tag</color> "
                          "and <color=#2F5DA8>left open to the end",
                          24, Ink, TextAnchor::UpperLeft, {414, 96});
  (void)rich;
}

void UnitBar(Transform& canvas, Text& status, Image& toastBg) {
  Image& bar = CreateImage("UnitBar", canvas, UISkin::Default().panel, Bar, {1920, 190});
  bar.SetType(ImageType::Sliced);
  // Anchored to both bottom corners with a width delta of 0, the bar is as wide as the canvas at
  // any size. It sinks 20 below the edge, so 170 of its 190 show.
  bar.rectTransform().SetAnchors({0, 0}, {1, 0});
  bar.rectTransform().SetPivot({0.5f, 0});
  bar.rectTransform().SetSizeDelta({0, 190});
  bar.rectTransform().SetAnchoredPosition({0, -20});
  RectTransform& row = CreateRect("Buttons", bar.transform());
  // The bar's own centre lies at 75 above the screen edge; raising the row by 10 puts it at 85,
  // the middle of the visible 170.
  row.Place({0.5f, 0.5f}, {1400, 170}, {0, 10});
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.SetSpacing(18);
  layout.SetChildAlignment(TextAnchor::MiddleCenter);
  // A price of 0 marks a locked unit, whose own icon is then replaced by the lock.
  struct Unit {
    const char* icon;
    int price;
    bool affordable;
    float cooldown;  // fill of the cooldown clock, 1 for none
  };
  const Unit units[] = {{"rifleman", 20, true, 1},  {"machinegun", 60, true, 0.35f}, {"grenade", 45, true, 1},
                        {"gun", 250, false, 1},     {"officer", 0, false, 1},        {"shell", 150, true, 1},
                        {"gas", 200, false, 1}};
  for (int i = 0; i < 7; ++i) {
    const Unit& u = units[i];
    // Goes by position: the last two entries, shell and gas, are the support attacks, so a new
    // unit has to be inserted before them.
    bool support = i >= 5;
    Button& b = CreateButton(std::string("Unit") + std::to_string(i), row.transform(), "", {150, 150},
                             support ? Steel : Olive);
    b.GetComponent<Image>()->SetColor(u.affordable ? (support ? Steel : Olive) : Color::Hex(0x8C8577));
    Image& icon = CreateImage("Icon", b.transform(), u.price ? Icon(u.icon) : Icon("lock"), Color::white(), {100, 100});
    icon.rectTransform().Place({0.5f, 1}, {100, 100}, {0, -10});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // A locked button is finished at this point, without price, clock or listener. An unaffordable
    // one goes on and gets all three, but is greyed and disabled.
    if (!u.price) {
      b.SetInteractable(false);
      continue;
    }
    if (!u.affordable) {
      b.SetInteractable(false);
      icon.SetMaterial(Material::Grayscale());
      icon.SetColor(Color::Rgba8(204, 204, 204, 204));
    }
    Text& price = CreateText("Price", b.transform(), std::to_string(u.price), 32, Color::white(), TextAnchor::MiddleCenter,
                             {140, 40});
    price.rectTransform().Place({0.5f, 0}, {140, 40}, {0, 8});
    price.SetBold(true);
    price.SetShadow(Color(0, 0, 0, 0.5f), {0, -2});
    // The cooldown clock: a dark radial fill over the button, sweeping back to nothing.
    Image& clock = CreateImage("Cooldown", b.transform(), UISkin::Default().panel, Color(0, 0, 0, 0.55f), {150, 150});
    clock.rectTransform().Stretch();
    clock.SetType(ImageType::Filled);
    // The table holds how far the cooldown has come, while the clock shows what is left: 0.35
    // gives a fill of 0.65, and 1 gives an empty clock.
    clock.SetFilled(FillMethod::Radial360, u.cooldown < 1 ? 1 - u.cooldown : 0, FillOrigin::Top);
    // The clock covers the whole button, so it must not take the pointer itself.
    clock.SetRaycastTarget(false);
    Ref<Image> clockRef(clock), bgRef(toastBg);
    Text* statusPtr = &status;
    std::string label = std::string(u.icon);
    (void)b.OnClick().AddListener([clockRef, statusPtr, label, bgRef, support] {
      statusPtr->SetRichText(true);
      statusPtr->SetText("Clicked <color=#E8C547>" + label + "</color>");
      // A click fills the clock at once and drains it evenly to nothing over 2.5 seconds.
      if (Image* c = clockRef.Get()) {
        c->SetFillAmount(1);
        TweenFillAmount(*c, 0, 2.5f).SetEase(Ease::Linear).SetUpdate(true);
      }
      // Of the two support attacks only the shell can be clicked, because gas is marked as
      // unaffordable above.
      if (support && bgRef) {
        // The drag hint toast, as a support-attack tap shows it.
        GameObject& toast = bgRef->gameObject();
        toast.SetActive(true);
        // The previous run left the toast faded out and raised, so colour, text colour and height
        // are reset before it plays again.
        bgRef->SetColor(Color(0, 0, 0, 0.75f));
        Text* t = toast.GetComponentInChildren<Text>();
        if (t) t->SetColor(Color::white());
        auto& rect = *toast.GetComponent<RectTransform>();
        rect.SetAnchoredPositionY(-40);
        // The toast rises from -40 to 20 in 1.2 seconds. Both fades start at 0.8 and last 0.6, so
        // it is gone at 1.4, a little after it stops moving.
        Sequence s = Tweens::NewSequence();
        s.Append(TweenAnchorPosY(rect, 20, 1.2f));
        s.Insert(0.8f, TweenFade(*bgRef, 0, 0.6f));
        if (t) s.Insert(0.8f, TweenFade(*t, 0, 0.6f));
        s.SetUpdate(true);
      }
    });
  }
  // The money above the bar.
  Image& coin = CreateImage("Coin", canvas, Icon("coin"), Color::white(), {64, 64});
  coin.rectTransform().Place({0.5f, 0}, {64, 64}, {-70, 184});
  Text& money = CreateText("Money", canvas, "1250", 48, Gold, TextAnchor::MiddleLeft, {240, 64});
  // The pivot is the lower left corner, so the number starts 30 left of the middle, 8 past the
  // coin's right edge, and longer amounts grow to the right.
  money.rectTransform().Place({0.5f, 0}, {240, 64}, {-30, 184}, Vector2{0, 0});
  money.SetBold(true);
  money.SetShadow(Color(0, 0, 0, 0.6f), {0, -3});
}

void BuildItemsStrip(Transform& canvas) {
  ScrollView view = CreateScrollView("BuildBar", canvas, {810, 150}, true, false, Color(0.1f, 0.1f, 0.09f, 0.7f));
  // The army panel ends at 140 + 330 = 470 below the top, which leaves a gap of 20.
  RectOf(view.scroll).Place({0.5f, 1}, {810, 150}, {-35, -490});
  auto& row = view.content.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.SetPadding({10, 10, 8, 8});
  row.SetSpacing(12);
  const char* icons[] = {"shell", "gun", "grenade", "machinegun", "gas", "rifleman", "officer", "lock", "star", "coin"};
  const int count = 14;
  // 14 items of 118, 13 gaps of 12 and 20 of padding make 1828, more than twice the 810 view, so
  // the strip scrolls. The height is one item and 16 of padding.
  view.content.SetSize({LayoutGroup::ContainerLength(count, 118, 12, 10, 10), 134});
  for (int i = 0; i < count; ++i) {
    Button& item = CreateButton("Item" + std::to_string(i), view.content.transform(), "", {118, 118},
                                palette::ParchmentDeep);
    // Ten icons serve 14 items, so the last four repeat the first four.
    Image& icon = CreateImage("Icon", item.transform(), Icon(icons[i % 10]), Color::white(), {88, 88});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
  }
}

void Build() {
  World();
  GameObject& canvasObject = CreateCanvas("ShowcaseCanvas");
  Transform& canvas = canvasObject.transform();

  // The title strip.
  Image& top = CreateImage("TopBar", canvas, {}, Color(0.1f, 0.1f, 0.09f, 0.8f));
  top.rectTransform().SetAnchors({0, 1}, {1, 1});
  top.rectTransform().SetPivot({0.5f, 1});
  top.rectTransform().SetSizeDelta({0, 110});
  top.rectTransform().SetAnchoredPosition({});
  Text& title = CreateText("Title", top.transform(), "KESTROWAN  \xE2\x80\x94  interface showcase", 46, Parchment,
                           TextAnchor::MiddleLeft, {1000, 110});
  title.rectTransform().Place({0, 0.5f}, {1000, 110}, {40, 0}, Vector2{0, 0.5f});
  title.SetBold(true);
  Text& status = CreateText("Status", top.transform(), "Tap, drag, scroll and type", 30,
                            Parchment.WithAlpha(0.85f), TextAnchor::MiddleRight, {760, 110});
  // Ends 150 from the right edge, clear of the pause button, which takes up 40 to 124.
  status.rectTransform().Place({1, 0.5f}, {760, 110}, {-150, 0}, Vector2{1, 0.5f});
  Button& pause = CreateButton("Pause", top.transform(), "II", {84, 84}, Rust);
  pause.GetComponent<RectTransform>()->Place({1, 0.5f}, {84, 84}, {-40, 0}, Vector2{1, 0.5f});

  // The toast (hidden until a support-attack button is tapped), under the army panel.
  Image& toast = CreatePanel("Toast", canvas, Color(0, 0, 0, 0.75f), {760, 90});
  toast.rectTransform().Place({0.5f, 0.5f}, {760, 90}, {-35, -40});
  // After its animation the toast is transparent but still active, so it must let the pointer
  // through to what lies below.
  toast.SetRaycastTarget(false);
  CreateText("Message", toast.transform(), "Drag the support attack onto the field", 34, Color::white(),
             TextAnchor::MiddleCenter, {740, 80});

  LevelList(canvas);
  ArmyGrid(canvas);
  BuildItemsStrip(canvas);
  Settings(canvas, status);
  UnitBar(canvas, status, toast);
  // Later siblings are drawn on top, and the panels were created after the toast, so it is moved
  // to the end before it is hidden.
  toast.transform().SetAsLastSibling();
  toast.gameObject().SetActive(false);
}

}  // namespace

// Only the builder is registered here; the objects come into being when the scene is loaded.
void RegisterUIShowcaseScene() { SceneManager::RegisterScene("UIShowcase", [] { Build(); }); }

}  // namespace kw::ui
