// Scroll views: drags clamp at the ends, a fling glides and stops, positions read and set.
#include "platform/input/input.h"
#include "platform/ui/layout_group.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

class ScrollTest : public UITest {
 protected:
  ScrollTest() : view(CreateScrollView("List", *canvas, {400, 616}, false, true)) {
    PutAt(view.scroll, {500, 500}, {400, 616});  // viewport 384 x 600, top at screen y 200
    view.content.SetSize({384, 1800});
    UI().UpdateLayout();
  }
  float Y() { return view.content.AnchoredPositionY(); }
  ScrollView view;
};

TEST_F(ScrollTest, DragsStopAtBothEnds) {
  // Pulling down at the top end does not move the list.
  h.Press({500, 400});
  h.Step();
  h.DragTo({500, 700}, 10);
  EXPECT_EQ(Y(), 0);
  // Pushing far up stops with the bottom of the content at the bottom of the view.
  h.DragTo({500, -3000}, 10);
  EXPECT_FLOAT_EQ(Y(), 1200);
  h.Release();
  h.RunFor(1);
  EXPECT_FLOAT_EQ(Y(), 1200);
  EXPECT_FLOAT_EQ(view.scroll.VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, AFlingGlidesSlowsAndStops) {
  h.Press({500, 700});
  h.Step();
  h.DragTo({500, 500}, 4);  // 50 px a frame: 3000 units per second
  h.Release();
  h.Step();
  float released = Y();
  float speed = view.scroll.Velocity().y;
  EXPECT_GT(speed, 1000);
  h.RunFor(0.5);
  EXPECT_GT(Y(), released);
  EXPECT_LT(view.scroll.Velocity().y, speed * 0.5f);
  ASSERT_TRUE(h.RunUntil([&] { return view.scroll.Velocity().y == 0; }, 10));
  float stopped = Y();
  h.RunFor(0.5);
  EXPECT_EQ(Y(), stopped);
  EXPECT_LE(stopped, 1200);

  // A press on a gliding list stops it at once.
  view.scroll.SetVelocity({0, -2000});
  h.Step(2);
  h.Press({500, 500});
  h.Step();
  EXPECT_EQ(view.scroll.Velocity().y, 0);
  h.Release();
  h.Step();
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointerWithinItsEnds) {
  auto wheel = [&](Vector2 at, Vector2 notches) {
    h.MoveTo(at);
    h.engine().Input().QueueWheel(notches);
    h.Step();
  };
  wheel({500, 500}, {0, -3});  // down three notches
  EXPECT_FLOAT_EQ(Y(), 300);
  wheel({500, 500}, {0, 1});
  EXPECT_FLOAT_EQ(Y(), 200);
  wheel({500, 500}, {0, 5});
  EXPECT_FLOAT_EQ(Y(), 0);
  wheel({500, 500}, {0, -40});
  EXPECT_FLOAT_EQ(Y(), 1200);
  wheel({1500, 500}, {0, 3});  // beside the view: nothing
  EXPECT_FLOAT_EQ(Y(), 1200);

  // A view that scrolls only across takes the up-down wheel: down moves on to the right.
  ScrollView strip = CreateScrollView("Strip", *canvas, {616, 200}, true, false);
  PutAt(strip.scroll, {1400, 200}, {616, 200});
  strip.content.SetSize({2000, 184});
  UI().UpdateLayout();
  wheel({1400, 200}, {0, -2});
  EXPECT_FLOAT_EQ(strip.content.AnchoredPositionX(), -200);
  wheel({1400, 200}, {1, 0});
  EXPECT_FLOAT_EQ(strip.content.AnchoredPositionX(), -300);
  EXPECT_FLOAT_EQ(strip.content.AnchoredPositionY(), 0);
}

TEST_F(ScrollTest, AGlideStopsAtTheEnd) {
  view.scroll.SetVelocity({0, 50000});
  h.RunFor(1);
  EXPECT_FLOAT_EQ(Y(), 1200);
  EXPECT_EQ(view.scroll.Velocity().y, 0);
}

TEST_F(ScrollTest, NormalisedPositionBringIntoViewAndDisable) {
  view.scroll.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 1200);
  view.scroll.SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(Y(), 0);
  view.scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Y(), 600);

  RectTransform& row = CreateRect("Row", view.content.transform(), {384, 100});
  row.Place({0, 1}, {384, 100}, {0, -1500}, Vector2{0, 1});  // spans 1500..1600 from the top
  view.scroll.SetVerticalNormalizedPosition(1);
  view.scroll.BringIntoView(row);
  EXPECT_FLOAT_EQ(Y(), 1000);  // its bottom at the view's bottom
  view.scroll.BringIntoView(row);
  EXPECT_FLOAT_EQ(Y(), 1000);  // already in view: no move
  view.scroll.CenterOn(row);
  EXPECT_FLOAT_EQ(Y(), 1200);  // 1550 - 300 = 1250 wanted, the end stops it at 1200
  row.SetAnchoredPositionY(-700);
  view.scroll.CenterOn(row);
  EXPECT_FLOAT_EQ(Y(), 450);  // 750 - 300

  // Disabled, it takes no drag.
  view.scroll.SetEnabled(false);
  h.Press({500, 700});
  h.Step();
  h.DragTo({500, 300}, 5);
  h.Release();
  h.Step();
  EXPECT_FLOAT_EQ(Y(), 450);
}

TEST_F(ScrollTest, ContentSmallerThanTheViewDoesNotMove) {
  view.content.SetSize({384, 300});
  UI().UpdateLayout();
  h.Press({500, 500});
  h.Step();
  h.DragTo({500, 300}, 5);
  h.Release();
  h.RunFor(0.5);
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(view.scroll.VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace kw::ui
