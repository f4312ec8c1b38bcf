// The pictures a blast strews (debris, crater) are kept by the scene's litter and shown again:
// a piece shown again looks as a new one, and a battle that ends with pieces out goes cleanly.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "battle/battle_fixture.h"
#include "combat/art/explosives_art.h"
#include "combat/blast_litter.h"
#include "combat/debris_flight.h"
#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw::test {
namespace {

struct BlastLitterTest : BattleFixture {
  void SetUp() override {
    BattleFixture::SetUp();
    OpenTestField({});
  }
};

// Everything a piece shows and where it hangs.
auto Look(GameObject& piece) {
  const Transform& t = piece.transform();
  const SpriteRenderer& sr = *piece.GetComponent<SpriteRenderer>();
  return std::make_tuple(piece.Name(), t.Parent(), t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale(),
                         piece.ActiveSelf(), sr.Enabled(), sr.Sprite() == kw::Sprite{}, sr.GetColor(), sr.FlipX(),
                         sr.FlipY(), sr.SortingOrder(), sr.Material().GetKind(), sr.Material().FlashAmount(),
                         piece.GetComponents<Component>().size());
}

TEST_F(BlastLitterTest, APieceTakenAgainLooksAsANewOne) {
  BlastLitter& litter = BlastLitter::Get();
  GameObject& parent = CreateObject("Blast");
  GameObject& other = CreateObject("OtherBlast");
  other.transform().SetPosition({4, 1, 0});
  GameObject& used = litter.Take("Debris0", parent.transform());
  // Shown, flown, turned, faded and flashed, as a blast leaves it.
  used.SetActive(true);
  used.transform().SetLocalPosition({1, 2, 0});
  used.transform().SetLocalEulerAngles({0, 180, -300});
  used.transform().SetLocalScale({1.2f, 1.2f, 1});
  auto& sr = *used.GetComponent<SpriteRenderer>();
  sr.SetSprite(DebrisSprite(1));
  sr.SetColor({0.5f, 0.4f, 0.3f, 0});
  sr.SetFlipX(true);
  sr.SetFlipY(true);
  sr.SetSortingOrder(7);
  sr.SetMaterial(Material::Flash(Color::white(), 0.5f));
  sr.SetEnabled(false);
  h.Step();
  litter.Give(used);
  EXPECT_EQ(litter.SpareCount(), 1u);

  GameObject& again = litter.Take("Crater2", other.transform());
  EXPECT_EQ(&again, &used) << "kept, not made again";
  EXPECT_EQ(litter.SpareCount(), 0u);
  GameObject& fresh = litter.Take("Crater2", other.transform());
  EXPECT_NE(&fresh, &used);
  EXPECT_EQ(Look(again), Look(fresh));
  EXPECT_EQ(again.transform().Position(), fresh.transform().Position());
}

// A blast set off after an earlier one's debris and crater went back shows the very same
// pictures, frame for frame, from the kept pieces.
TEST_F(BlastLitterTest, ABlastFromKeptPiecesFliesAndShowsAsTheFirstDid) {
  using Frame = std::vector<std::tuple<std::string, Vector3, Vector3, float, int, bool>>;
  auto record = [&](Explosion& e) {
    std::vector<Frame> frames;
    for (int i = 0; i < 70; ++i) {
      h.Step();
      Frame f;
      for (Transform* child : e.transform().Children()) {
        GameObject& o = child->gameObject();
        const SpriteRenderer& sr = *o.GetComponent<SpriteRenderer>();
        f.emplace_back(o.Name(), child->LocalPosition(), child->LocalEulerAngles(), sr.Alpha(), sr.SortingOrder(),
                       o.ActiveSelf());
      }
      frames.push_back(std::move(f));
    }
    return frames;
  };
  Explosion& first = SpawnExplosion(ShellExplosionTemplateName, {0, 0}, {});
  Ref<GameObject> firstObject(first.gameObject());
  const std::vector<Frame> seen = record(first);
  ASSERT_GE(seen.front().size(), 2u) << "debris and crater out";
  ASSERT_EQ(seen.back().size(), 1u) << "only the crater once the debris faded";
  h.RunFor(Explosion::CraterHoldSeconds + Explosion::CraterFadeSeconds);
  ASSERT_FALSE(firstObject);
  const size_t kept = BlastLitter::Get().SpareCount();
  EXPECT_EQ(kept, seen.front().size()) << "every piece kept, the crater too";

  // The crater is chosen at random: blasts until one shows the first one's.
  for (int tries = 0; tries < 20; ++tries) {
    Explosion& next = SpawnExplosion(ShellExplosionTemplateName, {0, 0}, {});
    Ref<GameObject> nextObject(next.gameObject());
    const std::vector<Frame> shown = record(next);
    if (std::get<0>(shown.back().front()) == std::get<0>(seen.back().front())) {
      EXPECT_EQ(shown, seen);
      return;
    }
    h.RunFor(Explosion::CraterHoldSeconds + Explosion::CraterFadeSeconds);
    ASSERT_FALSE(nextObject);
    EXPECT_EQ(BlastLitter::Get().SpareCount(), kept) << "nothing made anew";
  }
  FAIL() << "never the same crater";
}

// The scene goes with debris in the air and craters on the ground, whichever goes first.
TEST_F(BlastLitterTest, ABattleEndingWithPiecesOutGoesCleanly) {
  for (int order = 0; order < 3; ++order) {
    SCOPED_TRACE(order);
    Explosion& spent = SpawnExplosion(ShellExplosionTemplateName, {-5, 0}, {});
    h.RunFor(1);  // its debris back in the litter, its crater out
    Explosion& flying = SpawnExplosion(ShellExplosionTemplateName, {5, 0}, {});
    h.Step(3);
    ASSERT_TRUE(flying.GetComponent<DebrisFlight>()->IsFlying());
    GameObject& litter = BlastLitter::Get().gameObject();
    std::vector<GameObject*> gone = {&litter, &flying.gameObject(), &spent.gameObject()};
    if (order == 1) std::swap(gone[0], gone[1]);
    if (order == 2) std::swap(gone[0], gone[2]);
    for (GameObject* o : gone) {
      Destroy(*o);
      if (order == 0) h.Step();  // one a frame
    }
    h.RunFor(Explosion::CraterHoldSeconds + Explosion::CraterFadeSeconds);
    EXPECT_EQ(BlastLitter::Instance, nullptr);
  }
}

}  // namespace
}  // namespace kw::test
