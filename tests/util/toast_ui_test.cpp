// The toast: it plays in real time while the game is paused, hides itself at the end, and a
// start while it runs begins it again.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "util/toast_ui.h"

namespace kw {
namespace {

struct ToastTest : ::testing::Test {
  GameHarness h;
  ToastUI* toast = nullptr;
  void SetUp() override {
    GameObject& canvas = ui::CreateCanvas("Canvas");
    toast = &CreateToast("Toast", canvas.transform(), "Drag it onto the field", {600, 100}, 200, 60);
  }
  float Y() const { return toast->GetComponent<ui::RectTransform>()->AnchoredPosition().y; }
  float Alpha() const { return toast->GetComponent<ui::Image>()->GetColor().a; }
};

TEST_F(ToastTest, PlaysWhileTheGameIsPausedAndHidesItself) {
  EXPECT_FALSE(toast->gameObject().ActiveSelf());
  Time::SetTimeScale(0);
  toast->StartToast();
  EXPECT_TRUE(toast->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_FLOAT_EQ(Alpha(), 0.75f);
  h.RunFor(toast->MoveDuration() + 0.05);
  EXPECT_NEAR(Y(), 260, 0.01);
  EXPECT_FLOAT_EQ(Alpha(), 0.75f);  // the fade waits for its delay
  h.RunFor(toast->Length() - toast->MoveDuration() - 0.2);
  EXPECT_TRUE(toast->gameObject().ActiveSelf());
  EXPECT_LT(Alpha(), 0.75f);
  h.RunFor(0.3);
  EXPECT_FALSE(toast->gameObject().ActiveSelf());
}

TEST_F(ToastTest, AStartWhileRunningBeginsAgain) {
  toast->StartToast();
  h.RunFor(toast->Length() - 0.2);
  toast->StartToast();
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_FLOAT_EQ(Alpha(), 0.75f);
  h.RunFor(0.4);  // past where the first run would have ended
  EXPECT_TRUE(toast->gameObject().ActiveSelf());
  h.RunFor(toast->Length());
  EXPECT_FALSE(toast->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace kw
