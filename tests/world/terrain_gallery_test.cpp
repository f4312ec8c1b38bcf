// Every terrain paints and dresses its field, and every weather runs over it, in the gallery
// scene the art is judged in.
#include <gtest/gtest.h>

#include <string>

#include "core/game_run.h"
#include "harness/game_harness.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/tilemap/tilemap.h"
#include "showcase/terrain_gallery_scene.h"
#include "world/parallax_layers.h"
#include "world/terrain_art.h"
#include "world/terrain_ground.h"

namespace kw {
namespace {

TEST(TerrainGallery, EveryTerrainIsPaintedAndDressedUnderEveryWeather) {
  GameRun run;
  RegisterTerrainGalleryScenes();
  const char* terrains[] = {"Mud", "Grass", "Snow", "Sand", "Swamp", "Beach"};
  const char* weathers[] = {"Cloudy", "Night", "Fog", "Rain", "Thunderstorm", "Snow", "Snowstorm", "Sandstorm"};
  for (int t = 0; t < 6; ++t) {
    GameHarness h;
    for (int w = 0; w < 8; ++w) {
      const std::string name = std::string("TerrainGallery:") + terrains[t] + ":" + weathers[(w + t) % 8];
      SCOPED_TRACE(name);
      h.LoadScene(name);
      h.Step(3);
      auto grounds = FindObjectsOfType<TerrainGround>();
      ASSERT_EQ(grounds.size(), 1u);
      EXPECT_EQ(static_cast<int>(grounds[0]->Terrain()), t);
      EXPECT_GT(grounds[0]->DecalCount(), 50u);
      EXPECT_TRUE(IsTerrainAtlasPainted(grounds[0]->Terrain()));
      // Sky, far land, horizon and the field's shade, every one painted.
      ParallaxLayers* backdrop = grounds[0]->gameObject().GetComponentInChildren<ParallaxLayers>();
      ASSERT_NE(backdrop, nullptr);
      ASSERT_EQ(backdrop->Layers().size(), 4u);
      for (const ParallaxLayer& layer : backdrop->Layers()) EXPECT_TRUE(layer.sprite);
    }
  }
}

}  // namespace
}  // namespace kw
