/*
 * Stores tiles sparsely by cell and keeps a rectangle of cells around them. SetTile can only grow
 * that rectangle; removing tiles leaves it alone until CompressBounds measures the remaining cells
 * again.
 */
#include "platform/tilemap/tile_grid.h"

#include <algorithm>
#include <cmath>

namespace kw {

void TileGrid::SetTile(CellPosition cell, std::shared_ptr<const Tile> tile) {
  if (!tile) {
    _cells.erase(cell);
    return;
  }
  _cells[cell] = std::move(tile);
  if (_boundsEmpty) {
    _bounds = {cell, {1, 1}};
    _boundsEmpty = false;
    return;
  }
  int x0 = std::min(_bounds.xMin(), cell.x), y0 = std::min(_bounds.yMin(), cell.y);
  // The maximum is one past the last cell. Adding (-2, 3) to a single cell at (0, 0) gives
  // position (-2, 0) and size 3 by 4.
  int x1 = std::max(_bounds.xMax(), cell.x + 1), y1 = std::max(_bounds.yMax(), cell.y + 1);
  _bounds = {{x0, y0}, {x1 - x0, y1 - y0}};
}

const Tile* TileGrid::GetTile(CellPosition cell) const {
  auto it = _cells.find(cell);
  return it == _cells.end() ? nullptr : it->second.get();
}

// The old bounds stay, and a tile set next extends them instead of starting afresh.
void TileGrid::ClearAllTiles() { _cells.clear(); }

void TileGrid::CompressBounds() {
  if (_cells.empty()) {
    _bounds = {};
    _boundsEmpty = true;
    return;
  }
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  for (const auto& [cell, tile] : _cells) {
    x0 = std::min(x0, cell.x);
    y0 = std::min(y0, cell.y);
    x1 = std::max(x1, cell.x + 1);
    y1 = std::max(y1, cell.y + 1);
  }
  _bounds = {{x0, y0}, {x1 - x0, y1 - y0}};
  _boundsEmpty = false;
}

CellPosition TileGrid::LocalToCell(Vector2 local) const {
  // floor keeps negative positions in the right cell: -0.5 with cell size 1 is cell -1, where a
  // plain cast would give 0.
  return {static_cast<int>(std::floor(local.x / _cellSize.x)), static_cast<int>(std::floor(local.y / _cellSize.y))};
}

Bounds TileGrid::LocalBounds() const {
  Vector2 mn = CellToLocal(_bounds.position);
  Vector2 mx = CellToLocal({_bounds.xMax(), _bounds.yMax()});
  return Bounds::FromMinMax(Vector3(mn), Vector3(mx));
}

}  // namespace kw
