// Camera conversions, aspect from the output, main camera, shake; tilemaps and particle
// systems as components.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_grade_volume.h"
#include "platform/tilemap/tilemap.h"

namespace kw {
namespace {

// The orthographic size is half the view height, so 5 shows 10 units. At 1280 by 720 the half
// width is 5 * 16 / 9, about 8.89, which puts the left edge near -4.89 and the top at 1 + 5 = 6.
TEST(Camera, SizeFiveShowsTenUnitsAndConvertsBothWays) {
  GameHarness harness;
  GameObject& go = CreateObject("Main Camera");
  go.transform().SetPosition({4, 1, -10});
  Camera& cam = go.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &cam);
  EXPECT_FLOAT_EQ(cam.OrthographicSize(), 5);
  EXPECT_NEAR(cam.Aspect(), 1280.0f / 720.0f, 1e-6);  // no device: the default window
  // The top-left pixel is the view's top-left world corner.
  Vector3 tl = cam.ScreenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(tl.x, 4 - 5 * 1280.0f / 720.0f, 1e-4);
  EXPECT_NEAR(tl.y, 6, 1e-4);
  Vector3 centre = cam.WorldToScreenPoint({4, 1, 0});
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  // Goes to pixels and back with a point off the centre, so a wrong sign or scale in just one
  // direction would show.
  Vector3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint({-2.5f, 3.25f, 0}));
  EXPECT_NEAR(back.x, -2.5f, 1e-4);
  EXPECT_NEAR(back.y, 3.25f, 1e-4);

  // The aspect follows the device it draws into.
  NullRenderDevice square({500, 500});
  Renderer().SetDevice(&square);
  EXPECT_FLOAT_EQ(cam.Aspect(), 1);
  // The device is a local destroyed before the harness, so the renderer must let go of it first.
  Renderer().SetDevice(nullptr);
}

TEST(Camera, MainCameraIsTheFirstEnabledOne) {
  GameHarness harness;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = CreateObject("a").AddComponent<Camera>();
  Camera& second = CreateObject("b").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &first);
  // Deactivating the object is enough to pass the role on at once; no step is needed.
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  Destroy(second.gameObject());
  // Destroy is followed by a step before the check, so the test doesn't rely on the object
  // vanishing immediately.
  harness.Step();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, NoiseShakesOnlyWhileTheGainIsUp) {
  GameHarness harness;
  GameObject& go = CreateObject("cam");
  Camera& cam = go.AddComponent<Camera>();
  CameraNoise& noise = go.AddComponent<CameraNoise>();
  noise.SetAmplitude(0.5f);
  harness.Step(10);
  // An amplitude alone moves nothing: the offset stays exactly zero until the gain is raised.
  EXPECT_EQ(cam.View().position, Vector2(0, 0));
  noise.SetAmplitudeGain(2);
  float largest = 0;
  for (int i = 0; i < 60; ++i) {
    harness.Step();
    Vector2 off = cam.View().position;
    largest = std::max(largest, off.Magnitude());
    // Amplitude 0.5 times gain 2 limits each axis to 1 unit; the small extra allows for float
    // rounding. The limit is per axis, so the length of the offset may exceed 1.
    EXPECT_LE(std::fabs(off.x), 1.0f + 1e-5f);
    EXPECT_LE(std::fabs(off.y), 1.0f + 1e-5f);
  }
  // Without this, a camera that never moved would pass the limits above.
  EXPECT_GT(largest, 0.05f);
  noise.SetAmplitudeGain(0);
  // No step runs in between, so the view must follow the gain as soon as it changes.
  EXPECT_EQ(cam.View().position, Vector2(0, 0));
}

TEST(Tilemap, LocalBoundsOfAGroundStripAndTheCameraRange) {
  GameHarness harness;
  GameObject& go = CreateObject("Ground");
  Tilemap& map = go.AddComponent<Tilemap>();
  auto tile = std::make_shared<Tile>();
  for (int x = -20; x < 60; ++x) map.SetTile({x, -5}, tile);
  // A tile is set far to the right and removed again; CompressBounds must then shrink the bounds
  // back to the strip, or the right edge would lie beyond 60.
  map.SetTile({100, 0}, tile);
  map.SetTile({100, 0}, nullptr);
  map.CompressBounds();
  Bounds b = map.LocalBounds();
  // A strip from -20 to 60 seen 16 units wide gives a camera x range of [-12, 52].
  float half = 8;
  // Cells are one unit wide, so tiles -20 to 59 end at 60. That gives centre 20 and extent 40: 20
  // - 40 + 8 = -12, and 20 + 40 - 8 = 52.
  EXPECT_FLOAT_EQ(b.center.x - b.extents.x + half, -12);
  EXPECT_FLOAT_EQ(b.center.x + b.extents.x - half, 52);
  // With the map moved by (1, 2), the world point (1.5, 2.5) is (0.5, 0.5) locally, in cell (0,
  // 0). Cell 3 starts at x = 1 + 3 = 4, its left edge and not its middle.
  go.transform().SetPosition({1, 2, 0});
  EXPECT_EQ(map.WorldToCell({1.5f, 2.5f, 0}), (CellPosition{0, 0}));
  EXPECT_FLOAT_EQ(map.CellToWorld({3, -1}).x, 4);
}

TEST(ParticleSystem, PlaysWhileActiveAndClearsWhenSwitchedOff) {
  GameHarness harness;
  GameObject& go = CreateObject("Rain");
  ParticleSystem& rain = go.AddComponent<ParticleSystem>();
  rain.Settings().emissionRate = 120;
  // A lifetime of 5 seconds outlasts the first run, so nothing expires and 120 per second for one
  // second leaves about 120 particles.
  rain.Settings().lifetimeMin = rain.Settings().lifetimeMax = 5;
  EXPECT_TRUE(rain.IsPlaying());
  harness.RunFor(1);
  EXPECT_NEAR(static_cast<double>(rain.ParticleCount()), 120, 2);
  go.SetActive(false);
  EXPECT_EQ(rain.ParticleCount(), 0u);
  harness.RunFor(1);
  EXPECT_EQ(rain.ParticleCount(), 0u);
  go.SetActive(true);
  // Half a second emits about 60 again, counted from zero because switching off cleared the old
  // ones.
  harness.RunFor(0.5);
  EXPECT_GT(rain.ParticleCount(), 50u);
  rain.Stop();
  // Stop ends emission, and 6 seconds is longer than the 5 second lifetime, so the last particles
  // have expired by then.
  harness.RunFor(6);
  EXPECT_EQ(rain.ParticleCount(), 0u);
}

TEST(ScreenGradeVolume, OneActiveProfileAtATime) {
  GameHarness harness;
  ScreenGradeVolume& volume = CreateObject("Global Volume").AddComponent<ScreenGradeVolume>();
  // A volume without a profile contributes no grade.
  EXPECT_EQ(Renderer().ActiveGrade(), nullptr);
  auto night = std::make_shared<ScreenGrade>(ScreenGrade{"night", Color(0.4f, 0.45f, 0.7f), {}, 0.3f});
  auto fog = std::make_shared<ScreenGrade>(ScreenGrade{"fog"});
  volume.SetProfile(night);
  EXPECT_EQ(Renderer().ActiveGrade()->name, "night");
  // Setting a second profile replaces the first, so no clear is needed in between.
  volume.SetProfile(fog);
  EXPECT_EQ(Renderer().ActiveGrade()->name, "fog");
  volume.ClearProfile();
  EXPECT_EQ(Renderer().ActiveGrade(), nullptr);
}

}  // namespace
}  // namespace kw

#include "platform/render/sdl_render_device.h"

namespace kw {
namespace {

TEST(ScreenGradeVolume, GradePassesChangeThePicture) {
  GameHarness harness;
  Camera& cam = CreateObject("cam").AddComponent<Camera>();
  // Nothing else is in the scene, so the pixels read below are this colour after grading.
  cam.SetBackgroundColor(Color::Rgba8(200, 100, 0));
  ScreenGradeVolume& volume = CreateObject("Global Volume").AddComponent<ScreenGradeVolume>();
  SdlSurfaceDevice device({160, 90});
  Renderer().SetDevice(&device);

  ScreenGrade grade;
  // Red becomes 200 * 0.5 = 100, green stays 100, and blue becomes 0 + 0.2 * 255 = 51. The
  // tolerance of 2 covers rounding to bytes.
  grade.multiply = Color(0.5f, 1, 1);
  grade.add = Color(0, 0, 0.2f, 1);
  volume.SetProfile(std::make_shared<ScreenGrade>(grade));
  Renderer().DrawFrame();
  Color32 c = device.PixelAt(80, 45);
  EXPECT_NEAR(c.r, 100, 2);
  EXPECT_NEAR(c.g, 100, 2);
  EXPECT_NEAR(c.b, 51, 2);

  ScreenGrade gray;
  gray.desaturation = 1;
  // The vignette darkens towards the edges: the middle pixel must keep its full gray of about 119,
  // while the corner falls below a quarter of it.
  gray.vignette = 1;
  volume.SetProfile(std::make_shared<ScreenGrade>(gray));
  Renderer().DrawFrame();
  Color32 centre = device.PixelAt(80, 45), corner = device.PixelAt(0, 0);
  EXPECT_NEAR(centre.r, centre.g, 2);  // 0.299 * 200 + 0.587 * 100 = 118.5
  EXPECT_NEAR(centre.r, 119, 2);
  EXPECT_LT(corner.r, centre.r / 4);
  Renderer().SetDevice(nullptr);
}

}  // namespace
}  // namespace kw
