// The ray cast, clicks and drags, through the harness's scripted pointer.
#include <string>
#include <vector>

#include "platform/core/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_mask.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

// Writes every pointer event it gets into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void OnPointerDown(PointerEventData&) override { log->push_back(name + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(name + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(name + ":click"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back(name + ":begin"); }
  void OnDrag(PointerEventData&) override {
    if (log->empty() || log->back() != name + ":drag") log->push_back(name + ":drag");
  }
  void OnEndDrag(PointerEventData&) override { log->push_back(name + ":end"); }
};

TEST_F(UITest, RaycastIsTopMostFirstAndTheTopBlocks) {
  Image& below = CreateImage("Below", *canvas);
  PutAt(below, {500, 500}, {200, 200});
  Button& button = CreateButton("Button", below.transform(), "");
  PutAt(button, {500, 500}, {100, 100});
  Image& cover = CreateImage("Cover", *canvas);  // a later sibling: drawn on top
  PutAt(cover, {550, 500}, {100, 300});
  UI().UpdateLayout();

  auto names = [&](Vector2 p) {
    std::vector<std::string> out;
    for (auto& hit : EventSystem::Current().RaycastAll(p)) out.push_back(hit.gameObject->Name());
    return out;
  };
  EXPECT_EQ(names({540, 500}), (std::vector<std::string>{"Cover", "Button", "Below"}));
  EXPECT_EQ(names({460, 500}), (std::vector<std::string>{"Button", "Below"}));
  EXPECT_TRUE(names({100, 100}).empty());

  // The cover takes the press: the button below it never clicks.
  int clicks = 0;
  (void)button.OnClick().AddListener([&] { ++clicks; });
  h.Click({540, 500});
  EXPECT_EQ(clicks, 0);
  h.Click({460, 500});
  EXPECT_EQ(clicks, 1);

  // A canvas of higher order lies above; a raycast-off graphic is not seen.
  GameObject& popup = CreateCanvas("Popup", RenderMode::ScreenSpace, 10);
  Image& dim = CreateImage("Dim", popup.transform());
  dim.rectTransform().Stretch();
  UI().UpdateLayout();
  EXPECT_EQ(names({460, 500}).front(), "Dim");
  dim.SetRaycastTarget(false);
  EXPECT_EQ(names({460, 500}).front(), "Button");
}

TEST_F(UITest, MasksClipTheRaycastAndTouchesScreenSpaceUIUsesTheLayer) {
  RectTransform& view = CreateRect("View", *canvas);
  PutAt(view, {500, 500}, {200, 200});
  view.gameObject().AddComponent<RectMask>();
  Image& row = CreateImage("Row", view.transform());
  PutAt(row, {500, 650}, {200, 200});  // half of it below the view's edge
  UI().UpdateLayout();
  EXPECT_EQ(EventSystem::Current().RaycastAll({500, 580}).size(), 1u);
  EXPECT_TRUE(EventSystem::Current().RaycastAll({500, 700}).empty());

  h.MoveTo({500, 580});
  h.Step();
  EXPECT_TRUE(TouchesScreenSpaceUI());
  row.gameObject().SetLayer(0);
  EXPECT_FALSE(TouchesScreenSpaceUI());
  h.MoveTo({1500, 580});
  h.Step();
  row.gameObject().SetLayer(UILayer);
  EXPECT_FALSE(TouchesScreenSpaceUI());
}

TEST_F(UITest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  Button& button = CreateButton("Button", *canvas, "OK");
  PutAt(button, {400, 400}, {200, 100});
  Image& other = CreateImage("Other", *canvas);
  PutAt(other, {800, 400}, {200, 100});
  int a = 0, b = 0;
  Connection ca = button.OnClick().AddListener([&] { ++a; });
  (void)button.OnClick().AddListener([&] { ++b; });

  h.Click({400, 400});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);

  // Pressed, held down (tinted), released outside: no click.
  h.Press({400, 400});
  h.Step();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.TargetGraphic()->TintColor(), button.Colors().pressed);
  h.MoveTo({800, 400});
  h.Step();
  h.Release();
  h.Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(button.TargetGraphic()->TintColor(), button.Colors().normal);

  // Pressed elsewhere and released on the button: no click either.
  h.Press({800, 400});
  h.Step();
  h.MoveTo({400, 400});
  h.Step();
  h.Release();
  h.Step();
  EXPECT_EQ(a, 1);

  button.OnClick().RemoveListener(ca);
  h.Click({400, 400});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);

  button.SetInteractable(false);
  EXPECT_EQ(button.TargetGraphic()->TintColor(), button.Colors().disabled);
  h.Click({400, 400});
  EXPECT_EQ(b, 2);
  button.SetInteractable(true);
  button.OnClick().RemoveAllListeners();
  h.Click({400, 400});
  EXPECT_EQ(b, 2);
}

TEST_F(UITest, APointerOverAButtonHighlightsItUntilItLeaves) {
  Button& button = CreateButton("Button", *canvas, "OK");
  PutAt(button, {400, 400}, {200, 100});
  Button& other = CreateButton("Other", *canvas, "No");
  PutAt(other, {800, 400}, {200, 100});
  Graphic& tint = *button.TargetGraphic();

  h.MoveTo({420, 410});
  h.Step();
  EXPECT_TRUE(button.IsHighlighted());
  EXPECT_EQ(tint.TintColor(), button.Colors().highlighted);
  // Held down it shows pressed; released it is highlighted again while the pointer stays.
  h.Press({420, 410});
  h.Step();
  EXPECT_EQ(tint.TintColor(), button.Colors().pressed);
  h.Release();
  h.Step();
  EXPECT_EQ(tint.TintColor(), button.Colors().highlighted);
  // Straight onto the neighbour: one leaves, the other lights up.
  h.MoveTo({800, 400});
  h.Step();
  EXPECT_FALSE(button.IsHighlighted());
  EXPECT_EQ(tint.TintColor(), button.Colors().normal);
  EXPECT_TRUE(other.IsHighlighted());
  // A disabled button shows disabled whatever the pointer does; a hidden one forgets the hover.
  other.SetInteractable(false);
  EXPECT_EQ(other.TargetGraphic()->TintColor(), other.Colors().disabled);
  h.MoveTo({400, 400});
  h.Step();
  button.gameObject().SetActive(false);
  button.gameObject().SetActive(true);
  EXPECT_FALSE(button.IsHighlighted());
}

TEST_F(UITest, DragEventsComeInOrderAfterTheThreshold) {
  std::vector<std::string> log;
  Image& pad = CreateImage("Pad", *canvas);
  PutAt(pad, {500, 500}, {400, 400});
  Recorder& rec = pad.gameObject().AddComponent<Recorder>();
  rec.log = &log;
  rec.name = "pad";

  // Under the threshold: a press and a click, no drag.
  h.Press({500, 500});
  h.Step();
  h.DragTo({505, 503}, 2);
  h.Release();
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"pad:down", "pad:up", "pad:click"}));

  // Past it: begin, drags, then up and end; the drag handler was also the press target, so it
  // may still click, as with a press-and-drag on one element.
  log.clear();
  h.Press({500, 500});
  h.Step();
  h.DragTo({600, 500}, 5);
  h.Release();
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"pad:down", "pad:begin", "pad:drag", "pad:up", "pad:click", "pad:end"}));
}

TEST_F(UITest, DragThatBeginsOnAButtonGoesToTheEnclosingScrollView) {
  ScrollView view = CreateScrollView("List", *canvas, {400, 600}, false, true);
  PutAt(view.scroll, {500, 500}, {400, 600});
  view.content.SetSize({384, 1200});
  Button& row = CreateButton("Row", view.content.transform(), "Row");
  row.GetComponent<RectTransform>()->Place({0, 1}, {384, 100}, {0, 0}, Vector2{0, 1});
  std::vector<std::string> log;
  Recorder& rec = view.scroll.gameObject().AddComponent<Recorder>();
  rec.log = &log;
  rec.name = "list";
  int clicks = 0;
  (void)row.OnClick().AddListener([&] { ++clicks; });
  UI().UpdateLayout();

  Vector2 rowCentre{500, 500 - 300 + 8 + 50};
  h.Press(rowCentre);
  h.Step();
  EXPECT_TRUE(row.IsPressed());
  h.DragTo({rowCentre.x, rowCentre.y - 200}, 8);
  EXPECT_FALSE(row.IsPressed());  // the drag took the press away
  h.Release();
  h.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"list:begin", "list:drag", "list:end"}));
  // The list followed the finger up (from where the drag began) and glides on a little.
  EXPECT_GT(view.content.AnchoredPositionY(), 150);
}

}  // namespace
}  // namespace kw::ui

namespace kw::ui {
namespace {

TEST_F(UITest, GraphicsAddedOrRemovedLaterAreSeenAtOnce) {
  RectTransform& r = CreateRect("Bare", *canvas);
  PutAt(r, {300, 300}, {100, 100});
  EXPECT_TRUE(EventSystem::Current().RaycastAll({300, 300}).empty());
  Image& img = r.gameObject().AddComponent<Image>();
  EXPECT_EQ(EventSystem::Current().RaycastAll({300, 300}).size(), 1u);
  // Swapped within one frame: the old one gone, the new one there.
  Destroy(img);
  h.Step();
  Text& label = r.gameObject().AddComponent<Text>();
  label.SetRaycastTarget(true);
  auto hits = EventSystem::Current().RaycastAll({300, 300});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, &label);
}

// A double tap on a button that changes the scene must not press what the next scene has under
// the finger (a pop-up's Continue over the next menu's Play).
TEST_F(UITest, APressRightAfterTheClickThatChangedTheSceneIsTheSameTapNotANewChoice) {
  static int playClicks = 0;
  playClicks = 0;
  SceneManager::RegisterScene("NextScreen", [this] {
    Button& play = CreateButton("Play", CreateCanvas("Canvas").transform(), "Play");
    PutAt(play, {400, 400}, {200, 100});
    (void)play.OnClick().AddListener([] { ++playClicks; });
  });
  Button& next = CreateButton("Continue", *canvas, "Continue");
  PutAt(next, {400, 400}, {200, 100});
  (void)next.OnClick().AddListener([] { SceneManager::LoadScene("NextScreen"); });

  h.Click({400, 400});
  ASSERT_EQ(SceneManager::ActiveSceneName(), "NextScreen");
  h.Click({400, 400});
  EXPECT_EQ(playClicks, 0) << "the second tap of the double";
  h.RunFor(EventSystem::SceneChangeClickGuard);
  h.Click({400, 400});
  EXPECT_EQ(playClicks, 1) << "a tap after the guard is a choice";

  // A scene that opens with no click just behind it takes a press at once.
  h.RunFor(EventSystem::SceneChangeClickGuard);
  h.LoadScene("NextScreen");
  h.Click({400, 400});
  EXPECT_EQ(playClicks, 2);
}

}  // namespace
}  // namespace kw::ui
