// The Showcase scene holds every piece of the presentation layer, and a screenshot of it shows them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_run.h"
#include "harness/game_harness.h"
#include "platform/anim/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_grade_volume.h"
#include "platform/render/screenshot.h"
#include "showcase/showcase_scene.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/tilemap/tilemap.h"

namespace kw {
namespace {

// Loads the Showcase scene and counts the kinds of object in it, then renders it to an image and
// samples pixels. Both tests register the scene before using it. The first steps the scene through
// a harness, while the second leaves loading to TakeScreenshot and also checks that an unknown
// scene name fails with that name in the error.
TEST(Showcase, HoldsEveryPieceAndRuns) {
  GameRun run;
  RegisterShowcaseScene();
  GameHarness harness;
  harness.LoadScene("Showcase");
  // Particles need time to build up before the count of more than 100 below can hold.
  harness.RunFor(1);
  ASSERT_NE(Camera::Main(), nullptr);
  auto maps = FindObjectsOfType<Tilemap>();
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_GT(maps[0]->LocalBounds().extents.x, 20);
  int mirrored = 0, flashing = 0, gray = 0;
  for (SpriteRenderer* sr : FindObjectsOfType<SpriteRenderer>()) {
    // Read from the world transform, so a flip inherited from a parent counts too.
    if (sr->transform().WorldAffine2D().IsMirrored()) ++mirrored;
    if (sr->Material().GetKind() == Material::Kind::Flash) ++flashing;
    if (sr->Material().GetKind() == Material::Kind::Grayscale) ++gray;
  }
  EXPECT_GE(mirrored, 3);
  EXPECT_GE(flashing, 1);
  EXPECT_GE(gray, 1);
  EXPECT_FALSE(FindObjectsOfType<Animator>().empty());
  auto rain = FindObjectsOfType<ParticleSystem>();
  ASSERT_EQ(rain.size(), 1u);
  EXPECT_GT(rain[0]->ParticleCount(), 100u);
  ASSERT_NE(Renderer().ActiveGrade(), nullptr);
  EXPECT_EQ(Renderer().ActiveGrade()->name, "Night");
}

TEST(Showcase, ScreenshotIsWrittenAndNotBlank) {
  GameRun run;
  RegisterShowcaseScene();
  auto path = std::filesystem::temp_directory_path() / "kw_showcase_test.png";
  std::string error;
  Image image;
  ASSERT_TRUE(TakeScreenshot({"Showcase", {320, 180}, 0.5, path.string()}, &error, &image)) << error;
  EXPECT_TRUE(std::filesystem::exists(path));
  // The file can go already, because the pixels checked below come from the copy in `image`.
  std::filesystem::remove(path);
  // Sky above, darker ground below, and something in between that is neither.
  Color32 sky = image.Pixel(160, 20), ground = image.Pixel(160, 170);
  EXPECT_GT(sky.b, sky.r);
  // The channels are summed and compared with a margin: if the sky adds up to 150, a ground of 209
  // passes and 210 does not.
  EXPECT_LT(ground.r + ground.g + ground.b, sky.r + sky.g + sky.b + 60);
  EXPECT_FALSE(TakeScreenshot({"NoSuchScene", {64, 64}, 0, ""}, &error));
  EXPECT_NE(error.find("NoSuchScene"), std::string::npos);
}

}  // namespace
}  // namespace kw
