/*
 * Checks the coloured flash that marks a held item, on an item of two renderers whose materials
 * and colours differ. Each test builds the item in SetUp, starts or stops the flash by hand and
 * lets the harness run time forward. The flash replaces the materials while it plays, so stopping
 * it has to bring back what each renderer had before.
 */
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/core/object_templates.h"
#include "platform/sprite/sprite_renderer.h"
#include "sandbox/sandbox_item.h"

namespace kw {
namespace {

// An item of two renderers, one tinted, one grey.
struct SandboxItemTest : ::testing::Test {
  GameHarness h;
  SandboxItem* item = nullptr;
  SpriteRenderer* body = nullptr;
  SpriteRenderer* part = nullptr;
  void SetUp() override {
    GameObject& root = Instantiate([](GameObject& o) {
      o.AddComponent<SpriteRenderer>().SetColor(Color(0.5f, 0.4f, 0.3f, 1));
      CreateObject("Part", &o.transform()).AddComponent<SpriteRenderer>().SetMaterial(Material::Grayscale());
      o.AddComponent<SandboxItem>(false, false);
    }, "Item");
    item = root.GetComponent<SandboxItem>();
    body = root.GetComponent<SpriteRenderer>();
    part = root.transform().GetChild(0).gameObject().GetComponent<SpriteRenderer>();
  }
};

TEST_F(SandboxItemTest, TheFlashSwingsBetweenItsRestAndPeakAndGivesEverythingBackWhenStopped) {
  item->StartSelectedEffectGreen(Material::Flash());
  EXPECT_EQ(body->Material().FlashColor(), SandboxItem::Green.color);
  EXPECT_FLOAT_EQ(part->Material().FlashAmount(), SandboxItem::Green.restAmount);
  // One second takes the flash from rest to peak and the next one back, so a full swing lasts two.
  h.RunFor(1.0);
  EXPECT_NEAR(body->Material().FlashAmount(), SandboxItem::Green.peakAmount, 0.02f);
  h.RunFor(1.0);
  EXPECT_NEAR(body->Material().FlashAmount(), SandboxItem::Green.restAmount, 0.02f);

  // Green again changes nothing; red starts from its own rest, over what was saved before.
  h.RunFor(0.5);
  // Half a second into a swing the amount is away from rest, so a restart would show.
  const float amount = body->Material().FlashAmount();
  item->StartSelectedEffectGreen(Material::Flash());
  EXPECT_FLOAT_EQ(body->Material().FlashAmount(), amount);
  item->StartSelectedEffectRed(Material::Flash());
  EXPECT_TRUE(item->IsPlayingRedEffect());
  EXPECT_FALSE(item->IsPlayingGreenEffect());
  EXPECT_EQ(part->Material().FlashColor(), SandboxItem::Red.color);
  EXPECT_FLOAT_EQ(part->Material().FlashAmount(), SandboxItem::Red.restAmount);

  item->StopSelectedEffect();
  EXPECT_EQ(body->Material().GetKind(), Material::Kind::Default);
  EXPECT_EQ(body->GetColor(), Color(0.5f, 0.4f, 0.3f, 1));
  EXPECT_EQ(part->Material().GetKind(), Material::Kind::Grayscale);
  // Time runs on after the stop to show that nothing still playing puts the flash back.
  h.RunFor(0.5);
  EXPECT_EQ(body->Material().GetKind(), Material::Kind::Default);
}

TEST_F(SandboxItemTest, StoppingAnItemThatNeverFlashedLeavesItsRenderersAlone) {
  // The colour changes after the item was built, so a stop that wrote back an earlier colour would
  // show.
  part->SetColor(Color(0, 0, 1, 1));
  item->StopSelectedEffect();
  EXPECT_EQ(part->GetColor(), Color(0, 0, 1, 1));
  EXPECT_EQ(part->Material().GetKind(), Material::Kind::Grayscale);
}

}  // namespace
}  // namespace kw
