// Blasts, craters, wire, barrel and mine: what each frame must show for the code that switches
// them on and off.
#include <gtest/gtest.h>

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
