// Shot and fire effects: clips that end showing nothing, and pictures pointing the way the shot
// code turns them.
#include <gtest/gtest.h>

#include <string>

#include "combat/art/effects_art.h"
#include "platform/render/image.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {
namespace {

// A picture's pixels, painted now if they were not (tests paint at the art's own size).
Image PixelsOf(const Sprite& s) {
  const SpriteSlot* slot = s.Resolve();
  return slot->page->Pixels().Crop(slot->rect);
}

int OpaquePixels(const Sprite& s) {
  const Image pixels = PixelsOf(s);
  int n = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) n += pixels.Pixel(x, y).a > 8;
  return n;
}

// The mean x of the visible pixels, relative to the pivot, in pixels.
float MeanXFromPivot(const Sprite& s) {
  const Image pixels = PixelsOf(s);
  double sum = 0, weight = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) {
      const float a = pixels.Pixel(x, y).a / 255.0f;
      sum += a * (x - s.pivot.x * pixels.Width());
      weight += a;
    }
  return weight > 0 ? static_cast<float>(sum / weight) : 0;
}

TEST(EffectsArt, EachEffectHasItsClipAndTheOnceOnlyOnesEndEmpty) {
  struct Case {
    const char* what;
    std::shared_ptr<const AnimatorController> controller;
    const char* state;
    bool loops;
  };
  const Case cases[] = {{"muzzle flash", MuzzleFlashAnimations(), "Flash", false},
                        {"impact dust", ImpactDustAnimations(), "Ricochet", false},
                        {"hit mark", HitMarkAnimations(), "Hit", false},
                        {"burning body", BurningAnimations(), "Burn", true},
                        {"flame jet", FlameJetAnimations(), "Burn", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AnimatorController::State* s = c.controller->FindState(c.state);
    ASSERT_NE(s, nullptr);
    const AnimationClip& clip = *s->clip;
    EXPECT_EQ(clip.name, c.state);
    EXPECT_EQ(clip.loop, c.loops);
    EXPECT_GT(clip.Length(), 0.1f);
    EXPECT_LE(clip.Length(), 0.6f) << "effects are short";
    for (size_t i = 0; i + 1 < clip.frames.size(); ++i) EXPECT_GT(OpaquePixels(clip.frames[i]), 20) << "frame " << i;
    // A spent effect left in the scene shows nothing; a looping one never goes blank.
    EXPECT_EQ(OpaquePixels(clip.frames.back()) == 0, !c.loops);
  }
}

TEST(EffectsArt, TheTraceFliesHeadFirstAndDustFollowsTheShot) {
  const Sprite trace = BulletTraceSprite();
  ASSERT_TRUE(trace);
  EXPECT_EQ(trace.pivot, (Vector2{0, 0.5f}));
  EXPECT_NEAR(trace.WorldSize().x, 1.0f, 0.05f);
  const Image pixels = PixelsOf(trace);
  const int mid = pixels.Height() / 2;
  EXPECT_GT(pixels.Pixel(pixels.Width() - 3, mid).a, 200) << "the head, away from the pivot, is bright";
  EXPECT_LT(pixels.Pixel(3, mid).a, 40) << "the tail fades out";

  // Drawn for a shot travelling toward -x: the dirt flies on that way. The flame jet leaves its
  // pivot toward +x.
  const AnimationClip& dust = *ImpactDustAnimations()->FindState("Ricochet")->clip;
  EXPECT_LT(MeanXFromPivot(dust.frames[2]), -2.0f);
  EXPECT_GT(MeanXFromPivot(FlameJetAnimations()->FindState("Burn")->clip->frames[0]), 40.0f);
}

}  // namespace
}  // namespace kw
