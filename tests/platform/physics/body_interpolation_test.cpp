// Bodies moved in fixed steps, as drawn at 60 frames a second with 0.02 s steps: five steps
// fall on six frames, so what a frame draws must come from between the steps, not from the
// last one, or a walking soldier stands still one frame in six.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"

namespace kw {
namespace {

// Walks along x through its body in the fixed step, as units do.
class Walker : public Component {
 public:
  float speed = 3;

 protected:
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody2D>();
    body->MovePosition(body->Position() + Vector2{speed * Time::DeltaTime(), 0});
  }
};

// A 200 x 100 view at 10 pixels per unit; the soldier's picture sits on a child, as art does.
class BodyInterpolationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AtlasBuilder builder;
    builder.Add("dot", Image(4, 4, Color32(255, 0, 0)), {{0.5f, 0.5f}, 10, {}});
    atlas = builder.Build();
    CreateObject("Main Camera").AddComponent<Camera>();
    device.SetRecording(true);
    Renderer().SetDevice(&device);
    soldier = &CreateObject("soldier");
    soldier->AddComponent<Rigidbody2D>();
    walker = &soldier->AddComponent<Walker>();
    GameObject& art = CreateObject("art", &soldier->transform());
    art.AddComponent<SpriteRenderer>().SetSprite(atlas.Get("dot"));
  }
  void TearDown() override { Renderer().SetDevice(nullptr); }

  // World x of the picture's centre as the last frame drew it.
  float DrawnX() const {
    const auto& v = device.Draws().at(0).vertices;
    float sum = 0;
    for (const Vertex& p : v) sum += p.position.x;
    return (sum / static_cast<float>(v.size()) - 100) / 10;
  }

  GameHarness harness;
  NullRenderDevice device{{200, 100}};
  SpriteAtlas atlas;
  GameObject* soldier = nullptr;
  Walker* walker = nullptr;
};

TEST_F(BodyInterpolationTest, WalkingIsDrawnEvenlyWhileLogicKeepsTheStepPositions) {
  harness.Step(3);
  std::vector<float> moves;
  float last = DrawnX();
  for (int frame = 0; frame < 30; ++frame) {
    harness.Step();
    const float drawn = DrawnX();
    moves.push_back(drawn - last);
    last = drawn;
    // Logic sees where the last step put the body (a whole number of steps of 0.06), never
    // the drawn place, which is at most one step behind it.
    const float x = soldier->transform().Position().x;
    ASSERT_NEAR(x / 0.06f, std::round(x / 0.06f), 1e-3f) << frame;
    ASSERT_LE(drawn, x + 1e-4f) << frame;
    ASSERT_GE(drawn, x - 0.06f - 1e-4f) << frame;
  }
  // 3 units a second at 60 frames: 0.05 a frame, every frame (drawn from the fixed steps alone,
  // the moves run 0.06, 0.06, 0.06, 0.06, 0.06, 0).
  for (size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(moves[i], 0.05f, 2e-3f) << "frame " << i;
}

TEST_F(BodyInterpolationTest, BodiesPlacedOutsideTheStepsAreDrawnWhereTheyAre) {
  harness.Step(10);
  // Moved at once in the middle of a frame's logic: drawn there that same frame.
  soldier->GetComponent<Rigidbody2D>()->SetPosition({-4, 0});
  walker->speed = 0;
  Renderer().DrawFrame();
  EXPECT_NEAR(DrawnX(), -4, 1e-4f);
  harness.Step(2);
  EXPECT_NEAR(DrawnX(), -4, 1e-4f);

  // A body that opts out is drawn at its step positions.
  walker->speed = 3;
  soldier->GetComponent<Rigidbody2D>()->SetInterpolation(RigidbodyInterpolation2D::None);
  for (int i = 0; i < 6; ++i) {
    harness.Step();
    EXPECT_NEAR(DrawnX(), soldier->transform().Position().x, 1e-4f) << i;
  }
}

}  // namespace
}  // namespace kw
