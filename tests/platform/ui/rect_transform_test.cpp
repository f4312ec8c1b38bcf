// Rectangles from anchors, pivots and size deltas, and the screen canvas's scaling.
#include "platform/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

TEST_F(UITest, ScreenCanvasMatchesOutputHeight) {
  auto* rect = canvas->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(rect->Size(), (Vector2{1920, 1080}));
  h.engine().System<RenderSystem>().SetDefaultOutputSize({1280, 720});
  UI().UpdateLayout();
  EXPECT_EQ(rect->Size(), (Vector2{1920, 1080}));
  EXPECT_NEAR(canvas->gameObject().GetComponent<Canvas>()->ScaleFactor(), 720.0f / 1080, 1e-6f);
  // A wider window gives a wider canvas, always 1080 units tall.
  h.engine().System<RenderSystem>().SetDefaultOutputSize({2400, 1080});
  UI().UpdateLayout();
  EXPECT_EQ(rect->Size(), (Vector2{2400, 1080}));
}

TEST_F(UITest, AnchorsPivotAndSizeDeltaMakeTheRect) {
  RectTransform& panel = CreateRect("Panel", *canvas);
  panel.Stretch({100, 50}, {20, 30});  // insets left/bottom, right/top
  EXPECT_EQ(panel.Size(), (Vector2{1800, 1000}));
  Vector2 c[4];
  panel.GetWorldCorners(c);
  // Screen canvas world space: pixels, y up.
  EXPECT_EQ(c[0], (Vector2{100, 50}));
  EXPECT_EQ(c[2], (Vector2{1900, 1050}));

  // A child pinned to the panel's top-right corner with its pivot there.
  RectTransform& child = CreateRect("Child", panel.transform());
  child.Place({1, 1}, {200, 100}, {-10, -10});
  child.GetWorldCorners(c);
  EXPECT_EQ(c[0], (Vector2{1690, 940}));
  EXPECT_EQ(c[2], (Vector2{1890, 1040}));

  // Children follow their parent's size: resize the panel, the corner child moves along.
  panel.Stretch({100, 50}, {120, 30});
  UI().UpdateLayout();
  child.GetWorldCorners(c);
  EXPECT_EQ(c[2], (Vector2{1790, 1040}));

  // Scale and rotation come from the Transform, about the pivot.
  child.transform().SetLocalScale({2, 2, 1});
  child.GetWorldCorners(c);
  EXPECT_EQ(c[0], (Vector2{1390, 840}));
  child.transform().SetLocalScale({1, 1, 1});
  child.transform().SetLocalEulerAngles({0, 0, 90});
  child.GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 1890, 1e-3f);
  EXPECT_NEAR(c[0].y, 840, 1e-3f);
}

TEST_F(UITest, TransformMovesAndAnchoredPositionAgree) {
  RectTransform& r = CreateRect("R", *canvas, {100, 100});
  r.Place({0.5f, 0.5f}, {100, 100}, {30, 40});
  EXPECT_EQ(r.transform().LocalPosition(), (Vector3{30, 40, 0}));
  // A move through the Transform (as transform tweens do) reads back as the anchored position.
  r.transform().SetLocalPosition({-5, 7, 0});
  EXPECT_EQ(r.AnchoredPosition(), (Vector2{-5, 7}));
  // Changing the pivot keeps the rectangle where it is.
  Vector2 before[4], after[4];
  r.GetWorldCorners(before);
  r.SetPivot({0, 1});
  r.GetWorldCorners(after);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], after[i]);
}

}  // namespace
}  // namespace kw::ui


namespace kw::ui {
namespace {

TEST_F(UITest, ScreenPointsAndRectanglesAtAnyWindowSize) {
  h.engine().System<RenderSystem>().SetDefaultOutputSize({1280, 720});
  UI().UpdateLayout();
  RectTransform& bar = CreateRect("Bar", *canvas);
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 180});
  bar.SetAnchoredPosition({});
  // 180 units of a 1080-unit canvas on a 720-pixel window: the bottom 120 pixels.
  EXPECT_EQ(ScreenRectOf(bar), (Rect{0, 600, 1280, 120}));
  EXPECT_TRUE(ContainsScreenPoint(bar, {640, 650}));
  EXPECT_FALSE(ContainsScreenPoint(bar, {640, 590}));
  Vector2 local;
  ASSERT_TRUE(ScreenPointToLocal(bar, {640, 660}, local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, 90, 1e-3f);
}

}  // namespace
}  // namespace kw::ui
