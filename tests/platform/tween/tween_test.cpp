/*
 * Runs tweens on the harness's clock and checks what they have written part way through and after
 * their end. A tween reads its start through a getter, writes through a setter and reports by
 * callbacks; sequences place several on one timeline. Much of the checking concerns endings:
 * landing exactly on the end value, stopping on Kill, and going silent when the target is
 * destroyed. The last test runs the transform and sprite helpers beside equal tweens made with
 * Tweens::To and demands identical values on every frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "harness/game_harness.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"
#include "platform/time/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

namespace kw {
namespace {

// The tweens from ToX read and write x through the fixture itself, so a test can watch x while the
// harness runs.
struct TweenTest : ::testing::Test {
  GameHarness h;
  float x = 0;
  Tween ToX(float end, float d) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, d);
  }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndItLandsOnTheEnd) {
  int completions = 0;
  ToX(10, 1).OnComplete([&] { ++completions; });
  h.RunFor(0.5);
  // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 of the way, so 7.5 of 10; a linear ease would give 5.
  EXPECT_NEAR(x, 7.5f, 0.05f);  // out-quad at half time
  h.RunFor(0.6);
  // The run goes past the one second, yet x must be exactly 10, not an overshoot or the last eased
  // value.
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayAndRestartLoops) {
  int steps = 0;
  // The delay is spent once, before the first loop: the loops run from 0.5 to 1.0, 1.0 to 1.5 and
  // 1.5 to 2.0 s. The checks at 0.75 and 1.25 s both fall in the middle of a loop, and the step
  // callback counts the last loop too.
  ToX(1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(3).OnStepComplete([&] { ++steps; });
  h.RunFor(0.5);
  EXPECT_NEAR(x, 0, 1e-3f);
  h.RunFor(0.25);
  EXPECT_NEAR(x, 0.5f, 0.02f);
  h.RunFor(0.5);  // second loop, restarted from 0
  EXPECT_NEAR(x, 0.5f, 0.02f);
  h.RunFor(1.0);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndInterval) {
  float y = 0;
  std::vector<std::string> order;
  // On the timeline x runs from 0 to 0.5 s and y joins at x's start, ending at 0.25 s. The
  // interval then lasts until 1.0 s, where the callback fires. The tween inserted at 0 ends at 0.1
  // s, so it does not lengthen the whole.
  Sequence s = Tweens::NewSequence();
  s.Append(ToX(1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("x"); }))
      .Join(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 2, 0.25f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { order.push_back("cb"); })
      .Insert(0.0f, Tweens::Virtual([](float) {}, 0.1f));
  s.OnComplete([&] { order.push_back("seq"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  h.RunFor(0.25);
  EXPECT_NEAR(x, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(y, 2);
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(x, 1);
  // At 0.75 s the interval is still running, so neither the callback nor the sequence's own
  // completion may have fired.
  EXPECT_EQ(order, std::vector<std::string>{"x"});
  h.RunFor(0.3);
  EXPECT_EQ(order, (std::vector<std::string>{"x", "cb", "seq"}));
}

TEST_F(TweenTest, UnscaledTweenRunsWhilePaused) {
  // SetUpdate(true) puts this tween on unscaled time. The one on z keeps the default and stands
  // still while the time scale is 0.
  ToX(1, 0.5f).SetUpdate(true);
  float z = 0;
  Tweens::To([&] { return z; }, [&](float v) { z = v; }, 1, 0.5f);
  Time::SetTimeScale(0);
  h.RunFor(0.6);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(z, 0);
}

TEST_F(TweenTest, TweenOnADestroyedObjectIsSilent) {
  GameObject& go = CreateObject("mover");
  int completions = 0;
  TweenMove(go.transform(), {5, 0, 0}, 1).OnComplete([&] { ++completions; });
  h.RunFor(0.2);
  Destroy(go);
  // Runs well past the tween's one second, so a completion that still came would be counted.
  h.RunFor(1.5);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Each tween writes into something that can die before it ends; none may write after that, and
// a sequence that lost its target ends without completing.
TEST_F(TweenTest, TweensWhoseTargetDiesEndSilentlyInsideSequencesToo) {
  struct Case {
    const char* name;
    std::function<Tween(GameObject&)> make;
    std::function<void(GameObject&)> kill;  // destroys the target, or only the part written to
  };
  auto destroyObject = [](GameObject& go) { Destroy(go); };
  // Only the renderer goes and its object lives on, so a tween that watched just the object would
  // keep writing.
  auto destroyRenderer = [](GameObject& go) { Destroy(*go.GetComponent<SpriteRenderer>()); };
  const Case cases[] = {
      {"move in a sequence", [](GameObject& go) { return TweenMove(go.transform(), {5, 0, 0}, 1); }, destroyObject},
      {"jump in a sequence", [](GameObject& go) { return TweenJump(go.transform(), {5, 0, 0}, 1, 2, 1); },
       destroyObject},
      {"rotate in a sequence", [](GameObject& go) { return TweenRotate(go.transform(), {0, 0, 90}, 1); },
       destroyObject},
      {"fade, renderer destroyed",
       [](GameObject& go) { return TweenFade(*go.GetComponent<SpriteRenderer>(), 0, 1); }, destroyRenderer},
      {"colour, renderer destroyed",
       [](GameObject& go) { return TweenColor(*go.GetComponent<SpriteRenderer>(), Color::black(), 1); },
       destroyRenderer},
      {"flash, renderer destroyed",
       [](GameObject& go) {
         return TweenMaterialFloat(*go.GetComponent<SpriteRenderer>(), "_FlashAmount", 1, 1);
       },
       destroyRenderer},
  };
  for (const Case& c : cases) {
    for (bool inSequence : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inSequence ? ", in a sequence" : ""));
      GameObject& go = CreateObject("target");
      Ref<GameObject> ref = go;
      go.AddComponent<SpriteRenderer>();
      // The callbacks hold this local by reference, so no tween may outlive the pass; the active
      // count of 0 below checks that.
      int completions = 0;
      Tween tween = c.make(go);
      if (inSequence) {
        Sequence s = Tweens::NewSequence();
        s.AppendInterval(0.1f).Append(tween).OnComplete([&] { ++completions; });
        // From here the handle stands for the sequence, so the IsActive check below asks whether
        // the whole sequence ended, not just the tween in it.
        tween = s;
      } else {
        tween.OnComplete([&] { ++completions; });
      }
      // Stops while the tween is under way: in a sequence it starts after the 0.1 s interval and
      // has run for about 0.2 s.
      h.RunFor(0.3);
      c.kill(go);
      h.RunFor(1.5);
      EXPECT_EQ(completions, 0);
      EXPECT_FALSE(tween.IsActive());
      EXPECT_EQ(Tweens::ActiveCount(), 0);
      // The renderer cases leave the object alive, so it is removed here; in the others the
      // reference is already empty.
      if (ref) Destroy(*ref);
      h.Step();
    }
  }
}

TEST_F(TweenTest, RotationThroughTheWholeAngleAndTheShortWay) {
  GameObject& a = CreateObject("a");
  GameObject& b = CreateObject("b");
  // FastBeyond360 keeps the full two turns, so half time is at 360; the default mode used for b
  // goes the short way, 20 degrees up from 350.
  TweenLocalRotate(a.transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  b.transform().SetLocalEulerAngles({0, 0, 350});
  TweenLocalRotate(b.transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);
  h.RunFor(0.5);
  EXPECT_NEAR(a.transform().LocalEulerAngles().z, 360, 1);
  EXPECT_NEAR(b.transform().LocalEulerAngles().z, 360, 0.5f);  // through 0, not back through 180
  h.RunFor(0.6);
  EXPECT_FLOAT_EQ(a.transform().LocalEulerAngles().z, 720);
  // The end is the angle asked for, 10, although the path ran up through 360.
  EXPECT_FLOAT_EQ(b.transform().LocalEulerAngles().z, 10);
}

TEST_F(TweenTest, JumpHopsAndLands) {
  GameObject& g = CreateObject("grenade");
  TweenJump(g.transform(), {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
  h.RunFor(0.5);
  // Half way through the single hop the height is at its peak of 2, and the linear ease has
  // covered 2 of the 4 units across.
  EXPECT_NEAR(g.transform().Position().y, 2, 0.05f);
  EXPECT_NEAR(g.transform().Position().x, 2, 0.05f);
  h.RunFor(0.6);
  EXPECT_EQ(g.transform().Position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, SpeedBasedDurationKillAndColourFade) {
  Tween t = ToX(10, 5).SetSpeedBased().SetEase(Ease::Linear);  // 5 units/s: 2 s
  h.RunFor(1.0);
  EXPECT_NEAR(x, 5, 0.1f);
  // Kill leaves x where it was, near 5, instead of moving it to the end.
  t.Kill();
  h.RunFor(1.0);
  EXPECT_NEAR(x, 5, 0.1f);
  EXPECT_FALSE(t.IsActive());
  Color c = Color::white();
  Tweens::ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 0, 0.5f);
  h.RunFor(0.6);
  EXPECT_FLOAT_EQ(c.a, 0);
  // ToAlpha reads and writes a whole colour but may change only its alpha.
  EXPECT_FLOAT_EQ(c.r, 1);
}

// The helpers write their values without going through Tweens::To; what they write must still
// be what the same tween made with Tweens::To writes, bit for bit, or battles would drift.
TEST_F(TweenTest, HelpersWriteExactlyWhatTheSameTweenThroughToWrites) {
  GameObject& a = CreateObject("a");
  GameObject& b = CreateObject("b");
  auto& ra = a.AddComponent<SpriteRenderer>();
  auto& rb = b.AddComponent<SpriteRenderer>();
  // Each pair must start from the same values, as a tween's path depends on its start as well as
  // its end.
  a.transform().SetPosition({0.3f, -1.7f, 0});
  b.transform().SetPosition({0.3f, -1.7f, 0});
  ra.SetColor({0.9f, 0.7f, 0.3f, 0.8f});
  rb.SetColor({0.9f, 0.7f, 0.3f, 0.8f});
  Transform& tb = b.transform();
  // A trace's flight: speed-based and linear.
  TweenMove(a.transform(), {13.1f, 2.9f, 0}, 30).SetSpeedBased().SetEase(Ease::Linear);
  // At 30 units a second the distance of about 13.6 takes about 0.45 s.
  Tweens::To([&] { return tb.Position(); }, [&](Vector3 v) { tb.SetPosition(v); }, Vector3{13.1f, 2.9f, 0}, 30)
      .SetSpeedBased()
      .SetEase(Ease::Linear);
  // A crater's fade after a delay, a colour with its default ease, and a move adding up over loops.
  TweenFade(ra, 0, 0.7f).SetDelay(0.1f);
  Tweens::To([&] { return rb.Alpha(); }, [&](float v) { rb.SetAlpha(v); }, 0.0f, 0.7f).SetDelay(0.1f);
  GameObject& c = CreateObject("c");
  GameObject& d = CreateObject("d");
  Transform& td = d.transform();
  // Each incremental loop starts where the last one ended: 1.3, 2.6, then 3.9 after 0.9 s.
  TweenMoveX(c.transform(), 1.3f, 0.3f).SetLoops(3, LoopType::Incremental);
  Tweens::To([&] { return td.Position().x; }, [&](float v) { td.SetPosition({v, 0, 0}); }, 1.3f, 0.3f)
      .SetLoops(3, LoopType::Incremental);
  auto& rc = c.AddComponent<SpriteRenderer>();
  auto& rd = d.AddComponent<SpriteRenderer>();
  TweenColor(rc, {0.1f, 0.2f, 0.3f, 0.4f}, 0.45f);
  Tweens::To([&] { return rd.GetColor(); }, [&](Color v) { rd.SetColor(v); }, Color{0.1f, 0.2f, 0.3f, 0.4f}, 0.45f);
  // The frames have to outlast the looped move, the longest tween here, because the final values
  // are checked after the loop.
  for (int frame = 0; frame < 70; ++frame) {
    h.Step();
    // Compared without tolerance, and with ASSERT so that the test stops at the first frame that
    // differs.
    ASSERT_EQ(a.transform().Position(), b.transform().Position()) << "frame " << frame;
    ASSERT_EQ(ra.Alpha(), rb.Alpha()) << "frame " << frame;
    ASSERT_EQ(c.transform().Position().x, d.transform().Position().x) << "frame " << frame;
    // This x is a colour and hides the fixture's float x inside the loop.
    const Color x = rc.GetColor(), y = rd.GetColor();
    ASSERT_TRUE(x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a) << "frame " << frame;
  }
  EXPECT_EQ(ra.Alpha(), 0);
  EXPECT_NEAR(c.transform().Position().x, 3.9f, 1e-5f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace kw
