/*
 * Checks the helpers of MyExtensions: layer masks, random positions, shuffling, clip lengths, the
 * view size and the pointer over the interface. The random tests draw from seeded streams, so a
 * run repeats the same values. Position clamping depends on the static LevelBounds hook and on the
 * loaded scene, so the tests set both up and the fixture clears the hook again. The animation and
 * view tests build their own small objects under a harness.
 */
#include "util/my_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace kw {
namespace {

TEST(MyExtensionsTest, ContainsTestsTheLayersBitModulo32) {
  const LayerMask mask = LayerMask::Layer(8) | LayerMask::Layer(9);
  struct Case {
    int layer;
    bool contained;
  };
  // The layer is taken modulo 32: 40 falls on bit 8 and 41 on bit 9, both in the mask, while 42
  // falls on bit 10, which is not.
  for (Case c : {Case{8, true}, Case{9, true}, Case{10, false}, Case{0, false}, Case{40, true}, Case{41, true},
                 Case{42, false}}) {
    SCOPED_TRACE(c.layer);
    EXPECT_EQ(MyExtensions::Contains(mask, c.layer), c.contained);
  }
  EXPECT_TRUE(MyExtensions::Contains(LayerMask::Layer(31), -1));  // -1 is bit 31, as a shift by -1 & 31
  EXPECT_EQ(MyExtensions::UILayerMask, LayerMask::Layer(LayerMask::NameToLayer("UI")));
}

std::optional<VerticalBounds> TestLevelBounds() { return VerticalBounds{-3.0f, 9.5f}; }

class RandomPositionTest : public ::testing::Test {
 protected:
  // LevelBounds is static and outlives the fixture; left set, it would clamp positions in whatever
  // test runs next.
  void TearDown() override { MyExtensions::LevelBounds = nullptr; }
  GameHarness harness;
  RandomStream random{3};
};

TEST_F(RandomPositionTest, YIsClampedIntoTheLevelsBoundsAndXIsNot) {
  MyExtensions::LevelBounds = TestLevelBounds;
  float minX = 1e9f, maxX = -1e9f;
  bool sawClampedTop = false;
  for (int i = 0; i < 400; ++i) {
    // The draw gives y from 9 to 11 and the upper bound cuts it to 9.5, so results lie in 9 to
    // 9.5. The x of -1 to 1 has no bound to meet.
    Vector2 p = MyExtensions::RandomPositionNearTarget({0, 10}, {1, 1}, random);
    ASSERT_LE(p.y, 9.5f);
    ASSERT_GE(p.y, 9.0f);
    ASSERT_GE(p.x, -1.0f);
    ASSERT_LE(p.x, 1.0f);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    sawClampedTop |= p.y == 9.5f;
  }
  EXPECT_LT(minX, -0.9f);
  EXPECT_GT(maxX, 0.9f);
  EXPECT_TRUE(sawClampedTop);
  // Here y is drawn from -9 to -7, below the lower bound throughout, so the result is exactly -3.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(MyExtensions::RandomPositionNearTarget({4, -8}, {0, 1}, random).y, -3.0f);
}

TEST_F(RandomPositionTest, TheTutorialUsesItsOwnBoundsAndNoLevelMeansNoClamp) {
  MyExtensions::LevelBounds = TestLevelBounds;
  // The scene is registered with an empty builder, as only its name matters here. LevelBounds
  // stays set on purpose, to show that the tutorial passes it over.
  SceneManager::RegisterScene(GameManager::TutorialSceneName, [] {});
  harness.LoadScene(GameManager::TutorialSceneName);
  bool above = false;
  for (int i = 0; i < 200; ++i) {
    Vector2 p = MyExtensions::RandomPositionNearTarget({0, 10}, {1, 1}, random);
    EXPECT_LE(p.y, 11.0f);
    above |= p.y > 9.5f;
  }
  EXPECT_TRUE(above);  // the level's 9.5 does not apply here
  // A spread of zero returns the target itself, so 30 and -30 show the tutorial's bounds of 20 and
  // -20 without any chance in it.
  EXPECT_EQ(MyExtensions::RandomPositionNearTarget({0, 30}, {0, 0}, random).y, 20.0f);
  EXPECT_EQ(MyExtensions::RandomPositionNearTarget({0, -30}, {0, 0}, random).y, -20.0f);

  SceneManager::RegisterScene("Elsewhere", [] {});
  harness.LoadScene("Elsewhere");
  MyExtensions::LevelBounds = nullptr;
  EXPECT_EQ(MyExtensions::RandomPositionNearTarget({0, 30}, {0, 0}, random).y, 30.0f);
}

TEST_F(RandomPositionTest, ShuffleKeepsTheElementsAndFollowsTheSeed) {
  std::vector<int> empty;
  // Zero and one element are the edge cases of a shuffle: a last index computed as size minus one
  // would wrap around for the empty vector.
  MyExtensions::Shuffle(empty, random);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{7};
  MyExtensions::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{7});

  auto shuffled = [](uint64_t seed) {
    // A new stream for each call makes the order depend on the seed alone; a shared stream would
    // have moved on between the two calls with seed 5.
    RandomStream random(seed);
    std::vector<int> v(20);
    std::iota(v.begin(), v.end(), 0);
    MyExtensions::Shuffle(v, random);
    return v;
  };
  std::vector<int> a = shuffled(5);
  EXPECT_EQ(a, shuffled(5));
  EXPECT_NE(a, shuffled(6));
  // Sorted, the result must be 0 to 19 again, which shows that nothing was lost or doubled.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
}

// A clip made here lasts frames divided by rate seconds: 6 frames at a rate of 12 give 0.5. The
// sprites have no page, since nothing is drawn.
std::shared_ptr<AnimationClip> Clip(const std::string& name, int frames, float rate) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  for (int i = 0; i < frames; ++i) clip->frames.push_back(Sprite{nullptr, {i + 1, 1}, {0.5f, 0.5f}, 100, {}});
  clip->frameRate = rate;
  return clip;
}

TEST(MyExtensionsAnimationTest, ClipLengthsByExactNameAndThePlayingClip) {
  GameHarness harness;
  GameObject& soldier = CreateObject("Soldier");
  soldier.AddComponent<SpriteRenderer>();
  Animator& animator = soldier.AddComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", Clip("rifleman_idle", 4, 8));
  controller->AddState("Shoot", Clip("rifleman_shoot", 6, 12));
  controller->AddState("ShootAgain", Clip("rifleman_shoot", 12, 12));  // the first of the name counts
  animator.SetController(controller);

  // Two clips bear this name, with 6 and 12 frames at rate 12; taking the second would give 1.0
  // instead of 0.5.
  EXPECT_FLOAT_EQ(MyExtensions::GetAnimationLength("rifleman_shoot", animator), 0.5f);
  // Nothing has been played yet, so this is the clip of the state added first. The answer is the
  // clip's name, not the state's name "Idle".
  EXPECT_EQ(MyExtensions::GetPlayingAnimationName(animator), "rifleman_idle");
  animator.Play("Shoot");
  EXPECT_EQ(MyExtensions::GetPlayingAnimationName(animator), "rifleman_shoot");
  LogCapture log;
  // The name differs in case alone, and the match is exact: the length is 0 and the log says so.
  EXPECT_EQ(MyExtensions::GetAnimationLength("Rifleman_Shoot", animator), 0.0f);
  EXPECT_TRUE(log.Contains("animation clip not found"));
}

TEST(MyExtensionsViewTest, ScreenSizeAndThePointerOverTheInterface) {
  GameHarness harness;
  harness.engine().System<RenderSystem>().SetDefaultOutputSize({1920, 1080});
  Camera& camera = CreateObject("Main Camera").AddComponent<Camera>();
  // The orthographic size is half the view's height, so 4 gives 8 units of height and, at 1920 by
  // 1080, about 14.22 of width.
  camera.SetOrthographicSize(4);
  Vector2 size = MyExtensions::ScreenSizeToWorldSpace(camera);
  EXPECT_FLOAT_EQ(size.x, 8.0f * 1920.0f / 1080.0f);
  EXPECT_FLOAT_EQ(size.y, 8.0f);

  // The interface: a panel whose centre is at screen (500, 250); canvas units are output pixels here.
  GameObject& canvas = ui::CreateCanvas("Canvas");
  ui::Image& panel = ui::CreateImage("Panel", canvas.transform());
  auto* rect = panel.GetComponent<ui::RectTransform>();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({200, 200});
  // The canvas counts y upwards and the pointer counts it downwards, so screen y 250 becomes 830.
  // The panel then covers 400 to 600 across and 150 to 350 down, which leaves the pointer at x 900
  // outside.
  rect->transform().SetPosition({500, 1080 - 250, 0});
  harness.MoveTo({500, 250});
  harness.Step();
  EXPECT_TRUE(MyExtensions::TouchesScreenSpaceUI());
  harness.MoveTo({900, 250});
  harness.Step();
  EXPECT_FALSE(MyExtensions::TouchesScreenSpaceUI());
  // The pointer goes back over the panel first, so that the last answer can change through the
  // layer alone. No step follows SetLayer, so the layer has to be read at the call.
  harness.MoveTo({500, 250});
  harness.Step();
  panel.gameObject().SetLayer(0);  // under the pointer, but not on the interface's layer
  EXPECT_FALSE(MyExtensions::TouchesScreenSpaceUI());
}

}  // namespace
}  // namespace kw
