// The painted soldiers: the states and events the controllers rely on, lazy painting, and sides
// that differ in more than colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/game_run.h"
#include "platform/render/image.h"
#include "platform/sprite/sprite_atlas.h"
#include "showcase/art_gallery_scene.h"
#include "units/art/soldier_art.h"

namespace kw {
namespace {

// The longest the animator may run on past an event before the game reacts to it, taken as one
// frame at 60 per second.
constexpr float kGameFrame = 1.0f / 60;

// A missing state is recorded as a failure but does not stop the test: the caller gets a shared
// empty clip. That clip has no frames, so code that goes on to index frames must know the state
// exists or check for it first. A found clip is returned by reference, not copied.
const AnimationClip& Clip(const AnimatorController& c, const std::string& state) {
  const AnimatorController::State* s = c.FindState(state);
  EXPECT_NE(s, nullptr) << state;
  static const AnimationClip empty;
  return s && s->clip ? *s->clip : empty;
}

// Gives the first match in the clip's own list order, which need not be time order. When there is
// none it records a failure and returns -1, and the caller runs on with that time.
float EventTime(const AnimationClip& clip, const std::string& name) {
  for (const AnimationEvent& e : clip.events)
    if (e.function == name) return e.time;
  ADD_FAILURE() << clip.name << " has no " << name;
  return -1;
}

// Needs a clip with at least one frame, as the index is not checked.
const Sprite& FrameAtTime(const AnimationClip& clip, float t) {
  return clip.frames[static_cast<size_t>(clip.FrameAt(t))];
}

// A frame's pixels, painted now if they were not (tests paint at the art's own size).
Image PixelsOf(const Sprite& s) {
  // The slot names a rectangle on a page that may hold other frames too, so the crop keeps their
  // pixels out of the counts.
  const SpriteSlot* slot = s.Resolve();
  return slot->page->Pixels().Crop(slot->rect);
}

// Pixels of a muzzle flash's hot colours in a frame.
int FlashPixels(const Sprite& s) {
  int n = 0;
  const Image pixels = PixelsOf(s);
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) {
      Color32 c = pixels.Pixel(x, y);
      // All four limits must hold. An opaque (255, 200, 80) counts, pure white fails on blue, and
      // a faint glow of the same orange fails on alpha.
      if (c.a > 200 && c.r > 240 && c.g > 140 && c.b < 130) ++n;
    }
  return n;
}

// What a controller expects of one animation state. An empty events list is a demand too: the clip
// must then carry no events at all.
struct ClipNeed {
  std::string state;
  bool loops;
  std::vector<std::string> events;  // in time order
};

struct KindNeeds {
  std::string kind;
  std::vector<ClipNeed> clips;
};

std::vector<std::string> Repeat(const std::string& name, int n) { return std::vector<std::string>(n, name); }

// The table the state test runs through. Each kind lists the clips of its own, and the idle and
// death clips that all kinds share are appended to it, so a new kind needs only its particular
// states here. Event lists are compared whole, so adding or dropping an event in the art means
// changing this table as well.
std::vector<KindNeeds> Needs() {
  const std::vector<ClipNeed> common = {{"Idle", true, {}},          {"Death", false, {}},
                                        {"DeathRetreat", false, {}}, {"DeathGas", false, {}},
                                        {"DeathFire", false, {}}};
  std::vector<KindNeeds> needs;
  auto kind = [&](std::string name, std::vector<ClipNeed> own) {
    own.insert(own.end(), common.begin(), common.end());
    needs.push_back({std::move(name), std::move(own)});
  };
  std::vector<std::string> steps;
  // Builds OnMove1 to OnMove10, one event for each step of the flamethrower's walk.
  for (int i = 1; i <= 10; ++i) steps.push_back("OnMove" + std::to_string(i));
  kind("rifleman", {{"Move", true, {}}, {"Shoot", true, {"OnAim", "OnShoot", "OnReloadFinished"}}});
  kind("assault", {{"Move", true, {}},
                   {"Shoot", true, Repeat("OnShoot", 3)},
                   {"Throw", false, {"OnThrow"}},
                   {"Reload", false, {}}});
  kind("machinegunner", {{"Move", true, {}}, {"Shoot", true, Repeat("OnShoot", 35)}, {"Reload", false, {}}});
  kind("sentry",
       {{"Move", true, {}}, {"ShootAndMove", true, Repeat("OnShoot", 2)}, {"Shoot", true, Repeat("OnShoot", 2)}});
  kind("flamethrower", {{"Move", true, steps}, {"Shoot", true, {}}});
  kind("field_gun_crew", {{"Move", true, {}}, {"Shoot", true, {"OnAim", "OnShoot"}}});
  return needs;
}

TEST(SoldierArt, EveryKindHasTheStatesAndEventsItsControllerUses) {
  for (const KindNeeds& need : Needs()) {
    for (const std::string& country : SoldierArtCountries()) {
      SCOPED_TRACE(country + " " + need.kind);
      auto controller = SoldierAnimations(country, need.kind);
      ASSERT_NE(controller, nullptr);
      // Idle has to stay the first state in the controller's list, not just be present somewhere
      // in it.
      EXPECT_EQ(controller->States().front().name, "Idle");
      for (const ClipNeed& c : need.clips) {
        SCOPED_TRACE(c.state);
        const AnimationClip& clip = Clip(*controller, c.state);
        ASSERT_FALSE(clip.frames.empty());
        // The game finds clip lengths (the throw and reload timers) by the state's name.
        EXPECT_EQ(clip.name, c.state);
        EXPECT_EQ(clip.loop, c.loops);
        // Sorted as a copy, because the clip's list need not be in time order while the checks
        // below compare each event with the one before.
        std::vector<AnimationEvent> events = clip.events;
        std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        std::vector<std::string> names;
        // Below zero, so that an event at the very start of a clip passes the first comparison.
        float previous = -1;
        for (const AnimationEvent& e : events) {
          names.push_back(e.function);
          EXPECT_GT(e.time, previous) << e.function << " shares its moment with another event";
          EXPECT_LT(e.time, clip.Length()) << e.function << " at the very end would fire with the next loop";
          // Events must sit on frame edges. At 10 frames a second 0.3 gives 3 and passes, while
          // 0.35 gives 3.5 and is half a frame off. The flash test depends on this when it looks
          // just before and just after an event.
          EXPECT_NEAR(e.time * clip.frameRate, std::round(e.time * clip.frameRate), 1e-4) << e.function;
          previous = e.time;
        }
        // Compares names, number and order at once, so a missing, extra or misplaced event fails
        // here.
        EXPECT_EQ(names, c.events);
        for (const Sprite& s : clip.frames) {
          ASSERT_TRUE(s);
          // The pivot is the middle of the bottom edge, so a soldier's position is the point
          // between his feet and frames of different heights stand on the same ground.
          EXPECT_EQ(s.pivot, (Vector2{0.5f, 0}));
          EXPECT_EQ(s.pixelsPerUnit, 64);
        }
      }
    }
  }
}

// Every OnShoot shows its muzzle flash; where shots are single, the frame before shows none.
TEST(SoldierArt, FlashesComeWithTheShots) {
  struct Case {
    const char* kind;
    const char* state;
    // False where shots follow so closely that the frame before one may still show the last one's
    // flash.
    bool singleShots;
  };
  const Case cases[] = {{"rifleman", "Shoot", true},       {"assault", "Shoot", false},
                        {"machinegunner", "Shoot", false}, {"sentry", "Shoot", false},
                        {"sentry", "ShootAndMove", true},  {"field_gun_crew", "Shoot", true}};
  for (const Case& c : cases) {
    for (const std::string& country : {std::string("aldmark"), std::string("ostvald")}) {
      SCOPED_TRACE(country + " " + c.kind + " " + c.state);
      const AnimationClip& clip = Clip(*SoldierAnimations(country, c.kind), c.state);
      for (const AnimationEvent& e : clip.events) {
        if (e.function != "OnShoot") continue;
        // A thousandth of a second past the event falls inside the frame that starts there, clear
        // of rounding at the edge. More than 12 hot pixels are asked for, so a few stray warm ones
        // do not pass as a flash.
        EXPECT_GT(FlashPixels(FrameAtTime(clip, e.time + 1e-3f)), 12) << "at " << e.time;
        // A shot at time zero has no earlier frame in the clip to look at.
        if (c.singleShots && e.time > 0) {
          EXPECT_EQ(FlashPixels(FrameAtTime(clip, e.time - 1e-3f)), 0) << "at " << e.time;
        }
      }
    }
  }
}

TEST(SoldierArt, AimPausesFreezeOnAnAimWithoutFlash) {
  for (const char* kind : {"rifleman", "field_gun_crew"}) {
    for (const std::string& country : SoldierArtCountries()) {
      SCOPED_TRACE(country + " " + kind);
      const AnimationClip& shoot = Clip(*SoldierAnimations(country, kind), "Shoot");
      // Both ends of the possible freeze are sampled below, just after the event and a full game
      // frame later. They must show the same frame, or the held pose would depend on when the
      // pause happened to catch the clip.
      const float aim = EventTime(shoot, "OnAim");
      // The aim pause freezes the animator within a game frame of OnAim: that frame is the aim.
      EXPECT_EQ(FrameAtTime(shoot, aim + 1e-3f), FrameAtTime(shoot, aim + kGameFrame));
      // A flash here would hang at the muzzle for the whole pause, before the shot is fired.
      EXPECT_EQ(FlashPixels(FrameAtTime(shoot, aim + 1e-3f)), 0);
    }
  }
  // The rifleman works his bolt between the shot and the end of the reload.
  const AnimationClip& rifle = Clip(*SoldierAnimations("aldmark", "rifleman"), "Shoot");
  EXPECT_GE(EventTime(rifle, "OnReloadFinished") - EventTime(rifle, "OnShoot"), 0.4f);
}

TEST(SoldierArt, BurstsOutlastAMagazineAndTimedClipsTakeTime) {
  // A magazine holds up to 30 rounds: the gun reloads before its clip loops back to the set-up.
  const AnimationClip& mg = Clip(*SoldierAnimations("verenne", "machinegunner"), "Shoot");
  // Counts the shots in one pass of the clip. The state table asks for 35, which leaves five to
  // spare over the largest magazine.
  EXPECT_GE(std::count_if(mg.events.begin(), mg.events.end(), [](auto& e) { return e.function == "OnShoot"; }), 30);
  // The throw and reload timers run for these clips' lengths.
  const std::pair<const char*, const char*> timed[] = {{"assault", "Throw"}, {"assault", "Reload"},
                                                       {"machinegunner", "Reload"}};
  for (auto [kind, state] : timed) {
    const float length = Clip(*SoldierAnimations("carrow", kind), state).Length();
    // The clip's length is the time the soldier is busy, so repainting it with more frames or
    // another rate changes play as well as looks. The limits keep the action visible without
    // taking him out of the fight for long.
    EXPECT_GT(length, 0.6f) << kind << " " << state;
    EXPECT_LT(length, 3.0f) << kind << " " << state;
  }
}

TEST(SoldierArt, PaintsACountryAndKindOnFirstUseAndNeverAgain) {
  GameRun run;
  // The counter keeps what earlier tests painted, so only differences from this value mean
  // anything.
  const int before = PaintedSoldierFrames();
  RegisterArtGalleryScenes();
  SoldierPoints("rifleman");
  EXPECT_EQ(PaintedSoldierFrames(), before) << "registering scenes or asking for points painted frames";

  // An unknown country falls back to a neutral look; nothing else has asked for it. Its frames
  // are painted when first drawn, each once.
  auto first = SoldierAnimations("nowhere", "rifleman");
  EXPECT_EQ(PaintedSoldierFrames(), before);
  // Keyed by slot because several clips or frames may share one painting. If two frames point to
  // the same slot, the set holds it once and the counter should rise by one, not two.
  std::set<const SpriteSlot*> distinct;
  for (const auto& state : first->States())
    for (const Sprite& s : state.clip->frames) {
      s.Resolve();
      distinct.insert(s.slot.get());
    }
  EXPECT_EQ(PaintedSoldierFrames() - before, static_cast<int>(distinct.size()));

  const int afterFirst = PaintedSoldierFrames();
  // Asking again must hand back the very same controller, not an equal one, and the counter must
  // stand still.
  EXPECT_EQ(SoldierAnimations("nowhere", "rifleman"), first);
  EXPECT_EQ(PaintedSoldierFrames(), afterFirst);
}

struct Measure {
  Color mean;
  // Row by row from the top, so pixel (x, y) is at y * width + x. Two masks can be compared index
  // by index only when their frames are the same size.
  std::vector<bool> opaque;
  int count = 0;
};

// Averages colour over the solid pixels only, so the empty space around a figure does not wash out
// his uniform. The frame needs at least one solid pixel, as the sums are divided by their count.
Measure Measured(const Sprite& s) {
  Measure m;
  const Image pixels = PixelsOf(s);
  float r = 0, g = 0, b = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) {
      const Color32 c = pixels.Pixel(x, y);
      // Pixels at half alpha or less count as empty, which keeps soft edges out of both colour and
      // outline.
      const bool solid = c.a > 128;
      m.opaque.push_back(solid);
      if (!solid) continue;
      r += c.r / 255.0f, g += c.g / 255.0f, b += c.b / 255.0f;
      ++m.count;
    }
  m.mean = Color(r / m.count, g / m.count, b / m.count, 1);
  return m;
}

TEST(SoldierArt, OpposingCountriesDifferInHueAndInOutline) {
  const std::pair<const char*, const char*> foes[] = {{"aldmark", "ostvald"}, {"verenne", "ostvald"},
                                                       {"carrow", "sarkan"}, {"liria", "ostvald"}};
  for (auto [a, b] : foes) {
    SCOPED_TRACE(std::string(a) + " against " + b);
    const Measure ma = Measured(Clip(*SoldierAnimations(a, "rifleman"), "Idle").frames[0]);
    const Measure mb = Measured(Clip(*SoldierAnimations(b, "rifleman"), "Idle").frames[0]);
    const float dr = ma.mean.r - mb.mean.r, dg = ma.mean.g - mb.mean.g, db = ma.mean.b - mb.mean.b;
    // Straight distance between the mean colours, with channels from 0 to 1. Differences of 0.04,
    // 0.04 and 0.03 give about 0.064 and pass, while 0.03 in each gives about 0.052 and fails.
    EXPECT_GT(std::sqrt(dr * dr + dg * dg + db * db), 0.06f) << "uniforms too alike";
    // Stops the test on a mismatch, since the loop below reads both masks with one index.
    ASSERT_EQ(ma.opaque.size(), mb.opaque.size());
    int differing = 0;
    for (size_t i = 0; i < ma.opaque.size(); ++i) differing += ma.opaque[i] != mb.opaque[i];
    EXPECT_GT(differing, 30) << "the same silhouette: headgear and cut should differ";
  }
}

TEST(SoldierArt, StandsAboutOneUnitTallWithTheMuzzleAheadAtTheShoulder) {
  const Measure m = Measured(Clip(*SoldierAnimations("aldmark", "rifleman"), "Idle").frames[0]);
  const Sprite& s = Clip(*SoldierAnimations("aldmark", "rifleman"), "Idle").frames[0];
  // Starts at the frame's height, meaning no solid row found yet. The break leaves only the inner
  // loop, and the outer one ends because top has changed. With 64 pixels to the unit, a frame 80
  // high whose first solid row is 16 gives (80 - 16) / 64 = 1 unit.
  int top = s.size.height;
  for (int y = 0; y < s.size.height && top == s.size.height; ++y)
    for (int x = 0; x < s.size.width; ++x)
      if (m.opaque[static_cast<size_t>(y * s.size.width + x)]) {
        top = y;
        break;
      }
  // The bayonet rises above the helmet; the man himself is a little under a unit.
  const float height = (s.size.height - top) / s.pixelsPerUnit;
  EXPECT_GT(height, 0.85f);
  EXPECT_LT(height, 1.12f);

  const SoldierArtPoints p = SoldierPoints("rifleman");
  EXPECT_GT(p.muzzle.x, 0.35f);
  EXPECT_GT(p.muzzle.y, 0.5f);
  // The same 0.85 is the least height allowed above, so the muzzle stays below the top of the
  // figure.
  EXPECT_LT(p.muzzle.y, 0.85f);
}

TEST(SoldierArt, GrenadesAndFlamesLeaveFromTheHandAndTheNozzle) {
  const SoldierArtPoints assault = SoldierPoints("assault");
  EXPECT_GT(assault.grenadeSpawn.x, 0.15f) << "the hand is forward at the release";
  EXPECT_GT(assault.grenadeSpawn.y, 0.55f) << "and up, overarm";

  const SoldierArtPoints flame = SoldierPoints("flamethrower");
  EXPECT_GT(flame.flameShoot.x, 0.4f);
  // Started at opposite ends so that the first point replaces both. With no points at all the
  // spread would be -1 and the last check would fail.
  float low = 1, high = 0;
  for (Vector2 p : flame.flameMove) {
    EXPECT_GT(p.x, 0.35f);
    EXPECT_GT(p.y, 0.2f);
    EXPECT_LT(p.y, 0.6f);
    low = std::min(low, p.y), high = std::max(high, p.y);
  }
  // A small bob is enough: 0.005 units is about a third of a pixel at 64 to the unit.
  EXPECT_GT(high - low, 0.005f) << "the nozzle bobs with the stride, and the flame with it";
}

}  // namespace
}  // namespace kw
