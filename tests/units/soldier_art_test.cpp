// The painted soldiers: the states and events the controllers rely on, lazy painting, and sides
// that differ in more than colour.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/render/image.h"
#include "platform/sprite/sprite_atlas.h"
#include "showcase/art_gallery_scene.h"
#include "units/art/soldier_art.h"

namespace kw {
namespace {

constexpr float kGameFrame = 1.0f / 60;

const AnimationClip& Clip(const AnimatorController& c, const std::string& state) {
  const AnimatorController::State* s = c.FindState(state);
  EXPECT_NE(s, nullptr) << state;
  static const AnimationClip empty;
  return s && s->clip ? *s->clip : empty;
}

float EventTime(const AnimationClip& clip, const std::string& name) {
  for (const AnimationEvent& e : clip.events)
    if (e.function == name) return e.time;
  ADD_FAILURE() << clip.name << " has no " << name;
  return -1;
}

const Sprite& FrameAtTime(const AnimationClip& clip, float t) {
  return clip.frames[static_cast<size_t>(clip.FrameAt(t))];
}

// Pixels of a muzzle flash's hot colours in a frame.
int FlashPixels(const Sprite& s) {
  int n = 0;
  const Image& page = s.page->Pixels();
  for (int y = s.rect.y; y < s.rect.yMax(); ++y)
    for (int x = s.rect.x; x < s.rect.xMax(); ++x) {
      Color32 c = page.Pixel(x, y);
      if (c.a > 200 && c.r > 240 && c.g > 140 && c.b < 130) ++n;
    }
  return n;
}

struct ClipNeed {
  std::string state;
  bool loops;
  std::vector<std::string> events;  // in time order
};

struct KindNeeds {
  std::string kind;
  std::vector<ClipNeed> clips;
};

std::vector<ClipNeed> Common() {
  return {{"Idle", true, {}},          {"Move", true, {}},      {"Death", false, {}},
          {"DeathRetreat", false, {}}, {"DeathGas", false, {}}, {"DeathFire", false, {}}};
}

std::vector<KindNeeds> Needs() {
  std::vector<KindNeeds> needs;
  auto kind = [&](std::string name, std::vector<ClipNeed> extra) {
    std::vector<ClipNeed> clips = Common();
    clips.insert(clips.end(), extra.begin(), extra.end());
    needs.push_back({std::move(name), std::move(clips)});
  };
  kind("rifleman", {{"Shoot", true, {"OnAim", "OnShoot", "OnReloadFinished"}}});
  return needs;
}

TEST(SoldierArt, EveryKindHasTheStatesAndEventsItsControllerUses) {
  for (const KindNeeds& need : Needs()) {
    for (const std::string& country : SoldierArtCountries()) {
      SCOPED_TRACE(country + " " + need.kind);
      auto controller = SoldierAnimations(country, need.kind);
      ASSERT_NE(controller, nullptr);
      EXPECT_EQ(controller->States().front().name, "Idle");
      for (const ClipNeed& c : need.clips) {
        SCOPED_TRACE(c.state);
        const AnimationClip& clip = Clip(*controller, c.state);
        ASSERT_FALSE(clip.frames.empty());
        // The game finds clip lengths by the state's name.
        EXPECT_EQ(clip.name, c.state);
        EXPECT_EQ(clip.loop, c.loops);
        ASSERT_EQ(clip.events.size(), c.events.size());
        float previous = -1;
        for (const std::string& name : c.events) {
          const float t = EventTime(clip, name);
          EXPECT_GT(t, previous) << name << " out of order";
          EXPECT_LT(t, clip.Length()) << name << " at the clip's very end would fire with the next loop";
          EXPECT_NEAR(t * clip.frameRate, std::round(t * clip.frameRate), 1e-4) << name << " between frames";
          previous = t;
        }
        for (const Sprite& s : clip.frames) {
          ASSERT_TRUE(s);
          EXPECT_EQ(s.pivot, (Vector2{0.5f, 0}));
          EXPECT_EQ(s.pixelsPerUnit, 64);
        }
      }
    }
  }
}

TEST(SoldierArt, RiflemanAimsFiresAndReloadsOnTheRightFrames) {
  for (const std::string& country : SoldierArtCountries()) {
    SCOPED_TRACE(country);
    const AnimationClip& shoot = Clip(*SoldierAnimations(country, "rifleman"), "Shoot");
    const float aim = EventTime(shoot, "OnAim"), fire = EventTime(shoot, "OnShoot");
    const float reloaded = EventTime(shoot, "OnReloadFinished");
    // The aim pause freezes the animator within a game frame of OnAim: that frame is the aim.
    EXPECT_EQ(FrameAtTime(shoot, aim + 1e-3f), FrameAtTime(shoot, aim + kGameFrame));
    EXPECT_EQ(FlashPixels(FrameAtTime(shoot, aim + 1e-3f)), 0);
    // The flash shows with the shot, and not before it.
    EXPECT_GT(FlashPixels(FrameAtTime(shoot, fire + 1e-3f)), 12);
    EXPECT_EQ(FlashPixels(FrameAtTime(shoot, fire - 1e-3f)), 0);
    // The bolt is worked between the shot and the end of the reload.
    EXPECT_GE(reloaded - fire, 0.4f);
  }
}

TEST(SoldierArt, PaintsACountryAndKindOnFirstUseAndNeverAgain) {
  const int before = PaintedSoldierFrames();
  RegisterArtGalleryScenes();
  SoldierPoints("rifleman");
  EXPECT_EQ(PaintedSoldierFrames(), before) << "registering scenes or asking for points painted frames";

  // An unknown country falls back to a neutral look; nothing else has asked for it.
  auto first = SoldierAnimations("nowhere", "rifleman");
  std::set<std::pair<const void*, int>> distinct;
  for (const auto& state : first->States())
    for (const Sprite& s : state.clip->frames) distinct.insert({s.page.get(), s.rect.x * 100000 + s.rect.y});
  EXPECT_EQ(PaintedSoldierFrames() - before, static_cast<int>(distinct.size()));

  const int afterFirst = PaintedSoldierFrames();
  EXPECT_EQ(SoldierAnimations("nowhere", "rifleman"), first);
  EXPECT_EQ(PaintedSoldierFrames(), afterFirst);
}

struct Measure {
  Color mean;
  std::vector<bool> opaque;
  int count = 0;
};

Measure Measured(const Sprite& s) {
  Measure m;
  const Image& page = s.page->Pixels();
  float r = 0, g = 0, b = 0;
  for (int y = s.rect.y; y < s.rect.yMax(); ++y)
    for (int x = s.rect.x; x < s.rect.xMax(); ++x) {
      const Color32 c = page.Pixel(x, y);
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
    EXPECT_GT(std::sqrt(dr * dr + dg * dg + db * db), 0.06f) << "uniforms too alike";
    ASSERT_EQ(ma.opaque.size(), mb.opaque.size());
    int differing = 0;
    for (size_t i = 0; i < ma.opaque.size(); ++i) differing += ma.opaque[i] != mb.opaque[i];
    EXPECT_GT(differing, 30) << "the same silhouette: headgear and cut should differ";
  }
}

TEST(SoldierArt, StandsAboutOneUnitTallWithTheMuzzleAheadAtTheShoulder) {
  const Measure m = Measured(Clip(*SoldierAnimations("aldmark", "rifleman"), "Idle").frames[0]);
  const Sprite& s = Clip(*SoldierAnimations("aldmark", "rifleman"), "Idle").frames[0];
  int top = s.rect.height;
  for (int y = 0; y < s.rect.height && top == s.rect.height; ++y)
    for (int x = 0; x < s.rect.width; ++x)
      if (m.opaque[static_cast<size_t>(y * s.rect.width + x)]) {
        top = y;
        break;
      }
  // The bayonet rises above the helmet; the man himself is a little under a unit.
  const float height = (s.rect.height - top) / s.pixelsPerUnit;
  EXPECT_GT(height, 0.85f);
  EXPECT_LT(height, 1.12f);

  const SoldierArtPoints p = SoldierPoints("rifleman");
  EXPECT_GT(p.muzzle.x, 0.35f);
  EXPECT_GT(p.muzzle.y, 0.5f);
  EXPECT_LT(p.muzzle.y, 0.85f);
}

}  // namespace
}  // namespace kw
