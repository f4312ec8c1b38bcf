// The clip clock: frames, lengths and event crossings.
#include <gtest/gtest.h>

#include "platform/anim/animation_playback.h"

namespace kw {
namespace {

// Steps an AnimationPlayback by hand, without a game or frame loop, to pin down how clip time
// turns into frames and fired events. MakeClip builds the clip, Play sets the start point, and
// each Advance moves the time and reports the events it crossed to a handler. The playback is
// given a pointer to the clip, so the tests keep their clips alive beside it. The last test covers
// the controller's list of clips instead.
AnimationClip MakeClip(int frames, float rate, bool loop, std::vector<AnimationEvent> events) {
  AnimationClip clip;
  clip.name = "clip";
  clip.frames.resize(static_cast<size_t>(frames));
  // Frame i is i + 1 wide, so that the frames differ from one another.
  for (int i = 0; i < frames; ++i) clip.frames[static_cast<size_t>(i)].size = {i + 1, 1};
  clip.frameRate = rate;
  clip.loop = loop;
  clip.events = std::move(events);
  return clip;
}

// Keeps the names of fired events in the order they arrive. The function from Fn() holds a pointer
// to this recorder, so it must not outlive it.
struct Recorder {
  std::vector<std::string> fired;
  std::function<void(const AnimationEvent&)> Fn() {
    return [this](const AnimationEvent& e) { fired.push_back(e.function); };
  }
};

TEST(AnimationPlayback, LengthIsFramesOverRate) {
  EXPECT_FLOAT_EQ(MakeClip(6, 12, true, {}).Length(), 0.5f);
  EXPECT_FLOAT_EQ(MakeClip(0, 12, true, {}).Length(), 0.0f);
  // A rate of 0 gives length 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(MakeClip(4, 0, true, {}).Length(), 0.0f);
}

TEST(AnimationPlayback, EventsFireOncePerCrossingEvenWhenAStepSkipsSeveral) {
  // 10 frames at 10 fps: 1 s; events at 0.2, 0.25 and 0.7.
  AnimationClip clip = MakeClip(10, 10, false, {{0.7f, "C"}, {0.2f, "A"}, {0.25f, "B"}});
  AnimationPlayback play;
  Recorder rec;
  play.Play(&clip);
  play.Advance(0.1f, rec.Fn());
  EXPECT_TRUE(rec.fired.empty());
  play.Advance(0.5f, rec.Fn());  // 0.1 -> 0.6 crosses A and B in time order
  EXPECT_EQ(rec.fired, (std::vector<std::string>{"A", "B"}));
  // From 0.6 to 0.65: still short of C at 0.7, and A and B must not fire again.
  play.Advance(0.05f, rec.Fn());
  EXPECT_EQ(rec.fired.size(), 2u);
  play.Advance(5, rec.Fn());  // runs out: C once, then the clip rests on its end
  play.Advance(5, rec.Fn());
  EXPECT_EQ(rec.fired, (std::vector<std::string>{"A", "B", "C"}));
  // At 1 s and 10 fps the plain product is 10, one past the end, so the index is held at the last
  // frame, 9.
  EXPECT_EQ(play.FrameIndex(), 9);
  EXPECT_FLOAT_EQ(play.NormalizedTime(), 1.0f);
}

TEST(AnimationPlayback, LoopingClipFiresAgainOnEveryLoop) {
  AnimationClip clip = MakeClip(4, 8, true, {{0.0f, "Start"}, {0.25f, "Mid"}});  // 0.5 s
  AnimationPlayback play;
  Recorder rec;
  play.Play(&clip);
  play.Advance(1.0f / 60, rec.Fn());  // the start point fires on the first step
  EXPECT_EQ(rec.fired, (std::vector<std::string>{"Start"}));
  rec.fired.clear();
  play.Advance(1.3f, rec.Fn());  // from ~0.017 to ~1.317: Mid, Start, Mid, Start, Mid
  EXPECT_EQ(rec.fired, (std::vector<std::string>{"Mid", "Start", "Mid", "Start", "Mid"}));
  // Normalized time keeps counting whole loops instead of wrapping: 1.3167 s of a 0.5 s clip is
  // about 2.63.
  EXPECT_NEAR(play.NormalizedTime(), 1.3167f / 0.5f, 1e-3);
}

TEST(AnimationPlayback, NoTimeNoEvents) {
  AnimationClip clip = MakeClip(4, 8, true, {{0.0f, "Start"}, {0.1f, "Early"}});
  AnimationPlayback play;
  Recorder rec;
  // Starts at 0.2 of the clip, exactly on Early at 0.1 s. Start at 0 is already behind and must
  // not fire.
  play.Play(&clip, 0.1f / 0.5f);
  play.Advance(0, rec.Fn());  // the start point is a crossing once
  play.Advance(0, rec.Fn());
  play.Advance(0, rec.Fn());
  EXPECT_EQ(rec.fired, (std::vector<std::string>{"Early"}));
}

TEST(AnimationPlayback, NormalizedStartPointPicksTheFrame) {
  AnimationClip clip = MakeClip(8, 8, false, {});
  AnimationPlayback play;
  // With 8 frames, 0.5 gives frame 4 and 0.99 gives 7.92, so 7. Starts outside 0 to 1 are held to
  // the first or last frame.
  for (auto [n, frame] : {std::pair{0.0f, 0}, std::pair{0.5f, 4}, std::pair{0.99f, 7}, std::pair{1.0f, 7},
                          std::pair{-3.0f, 0}, std::pair{7.0f, 7}}) {
    play.Play(&clip, n);
    EXPECT_EQ(play.FrameIndex(), frame) << n;
  }
}

TEST(AnimationPlayback, AHandlerThatStartsAnotherClipStopsTheRestOfTheStep) {
  AnimationClip first = MakeClip(10, 10, false, {{0.1f, "Switch"}, {0.5f, "Never"}});
  AnimationClip second = MakeClip(10, 10, false, {{0.0f, "SecondStart"}});
  AnimationPlayback play;
  std::vector<std::string> fired;
  std::function<void(const AnimationEvent&)> handler = [&](const AnimationEvent& e) {
    fired.push_back(e.function);
    // Changes the clip from inside the Advance that is calling the handler.
    if (e.function == "Switch") play.Play(&second);
  };
  play.Play(&first);
  // The step to 0.9 s would also pass Never at 0.5 s, but the switch ends it. The second clip's
  // event at 0 waits for the next Advance.
  play.Advance(0.9f, handler);
  EXPECT_EQ(fired, (std::vector<std::string>{"Switch"}));
  EXPECT_EQ(play.Clip(), &second);
  play.Advance(0.01f, handler);
  EXPECT_EQ(fired, (std::vector<std::string>{"Switch", "SecondStart"}));
}

TEST(AnimatorController, ClipsAreDistinctInStateOrder) {
  auto idle = std::make_shared<AnimationClip>(MakeClip(2, 2, true, {}));
  auto shoot = std::make_shared<AnimationClip>(MakeClip(2, 2, false, {}));
  AnimatorController c;
  // Two states share the idle clip, so three states give two clips. Both clips have the same name
  // and frame count, so only their pointers tell them apart.
  c.AddState("Idle", idle).AddState("Shoot", shoot).AddState("Aim", idle);
  EXPECT_EQ(c.AnimationClips().size(), 2u);
  EXPECT_EQ(c.AnimationClips()[0], idle);
  EXPECT_EQ(c.FindState("Shoot")->clip, shoot);
  EXPECT_EQ(c.FindState("Run"), nullptr);
}

}  // namespace
}  // namespace kw
