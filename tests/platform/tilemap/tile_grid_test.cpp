/*
 * Paints and erases cells, then checks the grid's bounds in cells and its geometry in local units.
 */
#include <gtest/gtest.h>

#include "platform/tilemap/tile_grid.h"

namespace kw {
namespace {

TEST(TileGrid, BoundsGrowWithPaintAndShrinkOnlyOnCompress) {
  TileGrid grid;
  auto tile = std::make_shared<Tile>();
  for (int x = -20; x < 60; ++x) grid.SetTile({x, -3}, tile);
  grid.SetTile({70, 5}, tile);
  // Cells -20 to 70 across and -3 to 5 up, both ends counted, give a size of 91 by 9.
  EXPECT_EQ(grid.Bounds(), (CellBounds{{-20, -3}, {91, 9}}));
  grid.SetTile({70, 5}, nullptr);  // erase: the bounds stay until compressed
  EXPECT_EQ(grid.Bounds().size.x, 91);
  grid.CompressBounds();
  EXPECT_EQ(grid.Bounds(), (CellBounds{{-20, -3}, {80, 1}}));
  Bounds local = grid.LocalBounds();
  EXPECT_FLOAT_EQ(local.center.x, 20);
  EXPECT_FLOAT_EQ(local.extents.x, 40);
  EXPECT_FLOAT_EQ(local.center.y, -2.5f);
  EXPECT_FLOAT_EQ(local.extents.y, 0.5f);
  grid.ClearAllTiles();
  grid.CompressBounds();
  EXPECT_EQ(grid.Bounds(), CellBounds{});
}

TEST(TileGrid, CellSizeScalesGeometry) {
  TileGrid grid;
  grid.SetCellSize({0.5f, 0.5f});
  grid.SetTile({2, 1}, std::make_shared<Tile>());
  EXPECT_EQ(grid.CellCenterLocal({2, 1}), Vector2(1.25f, 0.75f));
  // 1.2 / 0.5 = 2.4 falls in cell 2; -0.1 / 0.5 = -0.2 must round down to -1, not towards zero.
  EXPECT_EQ(grid.LocalToCell({1.2f, -0.1f}), (CellPosition{2, -1}));
  EXPECT_FLOAT_EQ(grid.LocalBounds().extents.x, 0.25f);
}

}  // namespace
}  // namespace kw
