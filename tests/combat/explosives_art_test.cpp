// Blasts, craters, wire, barrel and mine: what each frame must show for the code that switches
// them on and off.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/art/explosives_art.h"
#include "platform/render/image.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {
namespace {

struct Count {
  int opaque = 0, fire = 0;
};

Count Counted(const Sprite& s) {
  Count c;
  // The picture's pixels, painted now if they were not (tests paint at the art's own size).
  const SpriteSlot* slot = s.Resolve();
  const Image pixels = slot->page->Pixels().Crop(slot->rect);
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) {
      const Color32 px = pixels.Pixel(x, y);
      c.opaque += px.a > 8;
      c.fire += px.a > 200 && px.r > 230 && px.g > 120 && px.b < 120;
    }
  return c;
}

const AnimationClip& Explode(const std::shared_ptr<const AnimatorController>& c) {
  const AnimatorController::State* s = c->FindState("Explode");
  EXPECT_NE(s, nullptr);
  return *s->clip;
}

TEST(ExplosivesArt, BlastsFlareThenLeaveNothingBehind) {
  for (BlastSize size : {BlastSize::Small, BlastSize::Large}) {
    const AnimationClip& blast = Explode(ExplosionAnimations(size));
    EXPECT_FALSE(blast.loop);
    // The explosion's clean-up waits for this length before it switches the blast off.
    EXPECT_GT(blast.Length(), 0.5f);
    EXPECT_LT(blast.Length(), 1.5f);
    EXPECT_GT(Counted(blast.frames[1]).fire, 100) << "a fireball early on";
    EXPECT_EQ(Counted(blast.frames[blast.frames.size() - 2]).fire, 0) << "only smoke at the end";
    EXPECT_EQ(Counted(blast.frames.back()).opaque, 0);
  }
}

// What makes a blast read as one when it is small on a phone: a white flash, a fire that still
// burns white in the middle (with no dark specks on it), a ring pushed out along the ground, and
// then smoke. Fractions of the picture's pixels, so both sizes are held to the same rule.
struct BlastReading {
  float white = 0, fire = 0, ring = 0, specksOnFire = 0, smoke = 0;
};

BlastReading Read(const Sprite& s) {
  const SpriteSlot* slot = s.Resolve();
  const Image pixels = slot->page->Pixels().Crop(slot->rect);
  const int w = pixels.Width(), h = pixels.Height();
  // The point of the blast on the ground (the pivot), and the radius the blast is painted to.
  const float gx = w * s.pivot.x, gy = h * (1 - s.pivot.y), r = w * 0.46f;
  BlastReading b;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color32 px = pixels.Pixel(x, y);
      if (px.a < 200) continue;
      const float lum = (0.299f * px.r + 0.587f * px.g + 0.114f * px.b) / 255;
      const bool white = px.r > 240 && px.g > 230 && px.b > 190;
      b.white += white;
      b.fire += px.r > 230 && px.g > 120 && px.b < 120;
      const float dx = x - gx, dy = y - gy;
      b.ring += lum > 0.75f && std::abs(dy) < 0.12f * r && std::abs(dx) > 0.5f * r;
      b.specksOnFire += lum < 0.3f && std::hypot(dx, dy + 0.3f * r) < 0.25f * r;
      b.smoke += std::abs(px.r - px.b) < 24 && lum < 0.5f;
    }
  const float n = static_cast<float>(w * h);
  b.white /= n, b.fire /= n, b.ring /= n, b.specksOnFire /= n, b.smoke /= n;
  return b;
}

TEST(ExplosivesArt, BlastsFlashWhiteBurnWithAHotCoreRingTheGroundThenSmoke) {
  for (BlastSize size : {BlastSize::Small, BlastSize::Large}) {
    SCOPED_TRACE(size == BlastSize::Small ? "small" : "large");
    const AnimationClip& blast = Explode(ExplosionAnimations(size));
    const BlastReading flash = Read(blast.frames[0]), fire = Read(blast.frames[1]), later = Read(blast.frames[6]);
    EXPECT_GT(flash.white, 0.06f) << "a big white flash first";
    EXPECT_GT(fire.white, 0.005f) << "the fireball still white-hot in the middle";
    EXPECT_GT(fire.fire, 0.06f) << "and large";
    EXPECT_EQ(fire.specksOnFire, 0) << "nothing dark in front of the fire";
    EXPECT_GT(flash.ring + fire.ring, 0.002f) << "a ring pushed out along the ground";
    EXPECT_EQ(later.fire, 0);
    EXPECT_GT(later.smoke, 0.03f) << "smoke where the fire was";
  }
}

TEST(ExplosivesArt, BarrelAndMineShowThemselvesUntilTheyBlow) {
  struct Case {
    const char* what;
    std::shared_ptr<const AnimatorController> controller;
    bool wreckStays;
  };
  for (const Case& c : {Case{"barrel", ExplosiveBarrelAnimations(), true}, Case{"mine", MineAnimations(), false}}) {
    SCOPED_TRACE(c.what);
    const AnimationClip& clip = Explode(c.controller);
    EXPECT_FALSE(clip.loop);
    // The first frame is what shows while the animator is switched off: the thing itself.
    const Count intact = Counted(clip.frames.front());
    EXPECT_GT(intact.opaque, 100);
    EXPECT_EQ(intact.fire, 0);
    EXPECT_GT(Counted(clip.frames[2]).fire, 50);
    EXPECT_EQ(Counted(clip.frames.back()).opaque > 0, c.wreckStays);
    // Every frame shares the pivot, so the object does not jump when it blows.
    for (const Sprite& s : clip.frames) EXPECT_EQ(s.pivot, clip.frames.front().pivot);
  }
}

TEST(ExplosivesArt, ObstaclePicturesAndTheirVariants) {
  EXPECT_GT(Counted(BarbedWireSprite()).opaque, 300);
  EXPECT_GT(Counted(BarbedWireCutSprite()).opaque, 200);
  EXPECT_LT(Counted(BarbedWireCutSprite()).opaque, Counted(BarbedWireSprite()).opaque) << "cut wire has gaps";
  EXPECT_EQ(BarbedWireSprite().pivot.x, 0.5f);
  for (int i = 0; i < 3; ++i) EXPECT_GT(Counted(CraterSprite(i)).opaque, 500);
  EXPECT_FALSE(CraterSprite(0) == CraterSprite(1));
  EXPECT_TRUE(CraterSprite(-1) == CraterSprite(2)) << "variants wrap";
  for (int i = 0; i < 4; ++i) EXPECT_GT(Counted(DebrisSprite(i)).opaque, 10);
  EXPECT_GT(Counted(GrenadeSprite()).opaque, 50);
}

}  // namespace
}  // namespace kw
