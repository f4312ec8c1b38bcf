// Night and fog dim and veil the field, yet each army still reads as itself: its uniform keeps
// a hue of its own against the army it fights, and the fog in front of the men leaves them most
// of their contrast. Measured on the colours the renderer produces: each sprite desaturated as
// the sprite batch does, then the grade's multiply and added light, then what is laid over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "platform/render/image.h"
#include "platform/render/screen_grade.h"
#include "platform/sprite/sprite_batch.h"
#include "units/art/figure.h"
#include "units/art/soldier_look.h"
#include "world/parallax_layers.h"
#include "world/terrain_layout.h"
#include "world/terrain_art.h"
#include "world/terrain_style.h"
#include "world/weather_system.h"

namespace kw {
namespace {

struct Lab {
  float L, a, b;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// Perceptual lightness and the two colour axes (green-red, blue-yellow).
Lab OkLab(Color c) {
  const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
  const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
  const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
          1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
          0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

// How far apart two colours are in hue and colourfulness, lightness left out.
float HueDistance(Color x, Color y) {
  const Lab p = OkLab(x), q = OkLab(y);
  return std::hypot(p.a - q.a, p.b - q.b);
}

Color Graded(Color c, const ScreenGrade& g) {
  const Color d = Desaturate(c, g.desaturation);
  auto one = [](float v, float mul, float add) { return std::min(1.0f, v * mul + add); };
  return Color(one(d.r, g.multiply.r, g.add.r * g.add.a), one(d.g, g.multiply.g, g.add.g * g.add.a),
               one(d.b, g.multiply.b, g.add.b * g.add.a));
}

// The armies that meet in the campaigns: the player's country, then the enemy's.
const std::pair<const char*, const char*> kMatchups[] = {
    {"aldmark", "ostvald"}, {"verenne", "ostvald"}, {"liria", "ostvald"}, {"carrow", "sarkan"}};

class WeatherReadability : public ::testing::Test {
 protected:
  void SetUp() override {
    weather = &BuildWeatherSystem();
    h.Step();
  }
  GameHarness h;
  WeatherSystem* weather = nullptr;
};

TEST_F(WeatherReadability, UnderNightAndFogEachArmyKeepsAUniformHueOfItsOwn) {
  const WeatherSystem::Content& c = weather->GetContent();
  for (const auto& [name, grade] : {std::pair{"night", c.nightVolumeProfile}, std::pair{"fog", c.fogVolumeProfile}}) {
    ASSERT_TRUE(grade) << name;
    for (const auto& [player, enemy] : kMatchups) {
      SCOPED_TRACE(std::string(name) + ": " + player + " against " + enemy);
      const Color ours = art::CountryLook(player).tunic, theirs = art::CountryLook(enemy).tunic;
      const float daylight = HueDistance(ours, theirs);
      const float graded = HueDistance(Graded(ours, *grade), Graded(theirs, *grade));
      // Half of the daylight difference still tells the sides apart at phone size; a grade
      // that pulls every colour to one tint leaves a quarter or less.
      EXPECT_GE(graded, 0.5f * daylight) << "daylight " << daylight << ", graded " << graded;
      // And the warmer uniform stays the warmer one.
      const bool oursWarmer = OkLab(ours).b > OkLab(theirs).b;
      EXPECT_EQ(OkLab(Graded(ours, *grade)).b > OkLab(Graded(theirs, *grade)).b, oursWarmer);
    }
  }
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

TEST_F(WeatherReadability, UnderNightAndFogTheSilhouettesEdgeStillStandsOffEveryGround) {
  // The dark edge round every figure is what shows a helmet's shape and a soldier's kind; a
  // grade that dims too far sinks it into a dark ground (mud, swamp) first.
  const WeatherSystem::Content& c = weather->GetContent();
  for (const auto& [name, grade] : {std::pair{"night", c.nightVolumeProfile}, std::pair{"fog", c.fogVolumeProfile}}) {
    for (int t = 0; t < TerrainCount; ++t) {
      const auto terrain = static_cast<SandboxLevelData::TERRAIN>(t);
      SCOPED_TRACE(std::string(name) + " on " + ToString(terrain));
      const Color ground = StyleOf(terrain).ground;
      const float daylight = Luma(ground) - Luma(art::OutlineInk);
      const float graded = Luma(Graded(ground, *grade)) - Luma(Graded(art::OutlineInk, *grade));
      EXPECT_GE(graded, 0.6f * daylight) << "daylight " << daylight << ", graded " << graded;
    }
  }
}

float MaxAlpha(const Sprite& s) {
  const SpriteSlot* slot = s.Resolve();
  const Image pixels = slot->page->Pixels().Crop(slot->rect);
  int most = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) most = std::max<int>(most, pixels.Pixel(x, y).a);
  return most / 255.0f;
}

TEST_F(WeatherReadability, FogInFrontOfTheMenLeavesThemMostOfTheirContrast) {
  const GameObject* fog = weather->GetContent().fogShader;
  ASSERT_NE(fog, nullptr);
  const auto* layers = fog->GetComponent<ParallaxLayers>();
  ASSERT_NE(layers, nullptr);
  // Whatever is laid over a man at a height fades him towards the fog's colour by its cover;
  // what is left of him (and of his contrast with the ground) is the product of what each
  // layer lets through, at the thickest point of each.
  bool thickOnTheGround = false;
  float least = 1, leastAt = 0;
  for (float y = -5; y <= 5; y += 0.1f) {
    float through = 1;
    for (const ParallaxLayer& l : layers->Layers()) {
      if (y < l.bottomY || y > l.topY) continue;
      const float cover = l.color.a * MaxAlpha(l.sprite);
      if (l.sortingOrder >= terrain::order::WeatherParticles) through *= 1 - cover;
      else if (l.sortingOrder > terrain::order::Ground && cover > 0.4f) thickOnTheGround = true;
    }
    if (through < least) least = through, leastAt = y;
  }
  EXPECT_GE(least, 0.55f) << "at y " << leastAt;
  EXPECT_TRUE(thickOnTheGround) << "the fog still lies thick somewhere on the field";
}

}  // namespace
}  // namespace kw
