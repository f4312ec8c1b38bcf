// The ground tilemaps of every terrain and map size: laid out switched off, the right width,
// painted only when first switched on.
#include <gtest/gtest.h>

#include "content/battlefield_data.h"
#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/terrain_art.h"
#include "world/terrain_layout.h"

namespace kw {
namespace {

using TERRAIN = SandboxLevelData::TERRAIN;
using MAP_SIZE = SandboxLevelData::MAP_SIZE;

TEST(SandboxTilemapsDB, HoldsEveryTerrainAndSizeSwitchedOffWithBoundsOfTheMapWidth) {
  GameHarness harness;
  GameObject& parent = CreateObject("Level");
  SandboxTilemapsDB& db = BuildSandboxTilemapsDB(&parent.transform());
  EXPECT_EQ(db.transform().Parent(), &parent.transform());
  const float halfWidths[] = {14, 20, 28, 36};
  for (int t = 0; t < 6; ++t) {
    for (int s = 0; s < 4; ++s) {
      SCOPED_TRACE(std::string(ToString(TERRAIN(t))) + " " + ToString(MAP_SIZE(s)));
      Tilemap* map = db.TilemapsDB()[t].Tilemaps[s];
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map, &db.Get(TERRAIN(t), MAP_SIZE(s)));
      EXPECT_FALSE(map->gameObject().ActiveSelf());
      EXPECT_EQ(map->transform().Parent(), &db.transform());
      Bounds b = map->LocalBounds();
      EXPECT_FLOAT_EQ(b.center.x, 0);
      EXPECT_FLOAT_EQ(b.extents.x, halfWidths[s]);
      EXPECT_FLOAT_EQ(b.extents.x, MapHalfWidth(MAP_SIZE(s)));
      // The ground reaches its far edge and below the bottom of the view.
      EXPECT_FLOAT_EQ(b.center.y + b.extents.y, terrain::FarEdgeY);
      EXPECT_LT(b.center.y - b.extents.y, terrain::CameraY - 5);
    }
  }
  // Nothing is found by the battle's lookups while switched off.
  EXPECT_TRUE(FindObjectsOfType<Tilemap>().empty());
  harness.Step();
  EXPECT_TRUE(FindObjectsOfType<Tilemap>().empty());
}

TEST(SandboxTilemapsDB, PaintsATerrainOnlyWhenOneOfItsGroundsIsSwitchedOn) {
  GameHarness harness;
  SandboxTilemapsDB& db = BuildSandboxTilemapsDB();
  harness.Step();
  // ctest runs each test in its own process; a whole-binary run may have painted it already.
  if (IsTerrainAtlasPainted(TERRAIN::Beach)) GTEST_SKIP() << "Beach was painted by an earlier test";
  Tilemap& map = db.Get(TERRAIN::Beach, MAP_SIZE::Large);
  map.gameObject().SetActive(true);
  harness.Step();
  EXPECT_TRUE(IsTerrainAtlasPainted(TERRAIN::Beach));
  auto active = FindObjectsOfType<Tilemap>();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0], &map);
  // Every cell shows art now, and painting kept the bounds.
  const CellBounds cells = map.CellBounds();
  EXPECT_EQ(cells.xMin(), -28);
  EXPECT_EQ(cells.xMax(), 28);
  for (int y = cells.yMin(); y < cells.yMax(); ++y)
    for (int x = cells.xMin(); x < cells.xMax(); ++x) ASSERT_TRUE(map.GetTile({x, y})->sprite) << x << "," << y;
  map.CompressBounds();
  EXPECT_FLOAT_EQ(map.LocalBounds().extents.x, 28);
}

}  // namespace
}  // namespace kw
