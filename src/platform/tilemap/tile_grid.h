#pragma once
// The cells of a tilemap and their bounds. Bounds grow as cells are painted and shrink only on
// CompressBounds, which fits them to the cells actually painted.
#include <map>
#include <memory>
#include <utility>

#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

struct CellPosition {
  int x = 0, y = 0;
  constexpr bool operator==(const CellPosition&) const = default;
  constexpr auto operator<=>(const CellPosition& o) const {
    return y != o.y ? y <=> o.y : x <=> o.x;  // row by row, bottom to top, left to right
  }
};

// Integer cell bounds: position is the minimum cell, size counts cells.
struct CellBounds {
  CellPosition position;
  CellPosition size;
  constexpr int xMin() const { return position.x; }
  constexpr int yMin() const { return position.y; }
  constexpr int xMax() const { return position.x + size.x; }  // exclusive
  constexpr int yMax() const { return position.y + size.y; }
  constexpr bool operator==(const CellBounds&) const = default;
};

// What a painted cell shows.
struct Tile {
  Sprite sprite;
  Color color = Color::white();
};

class TileGrid {
 public:
  // tile may be null, which erases the cell (the bounds stay until CompressBounds).
  void SetTile(CellPosition cell, std::shared_ptr<const Tile> tile);
  const Tile* GetTile(CellPosition cell) const;
  bool HasTile(CellPosition cell) const { return _cells.count(cell) != 0; }
  void ClearAllTiles();
  size_t PaintedCount() const { return _cells.size(); }
  const std::map<CellPosition, std::shared_ptr<const Tile>>& Cells() const { return _cells; }

  const CellBounds& Bounds() const { return _bounds; }
  void CompressBounds();

  // Cell geometry in the grid's local space: cell (x, y) spans [x, x + 1) * cellSize.
  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size; }
  Vector2 CellToLocal(CellPosition cell) const { return {cell.x * _cellSize.x, cell.y * _cellSize.y}; }
  Vector2 CellCenterLocal(CellPosition cell) const {
    return {(cell.x + 0.5f) * _cellSize.x, (cell.y + 0.5f) * _cellSize.y};
  }
  CellPosition LocalToCell(Vector2 local) const;
  // The bounds in local units, centre and extents (z is 0).
  kw::Bounds LocalBounds() const;

 private:
  std::map<CellPosition, std::shared_ptr<const Tile>> _cells;
  CellBounds _bounds;
  bool _boundsEmpty = true;
  Vector2 _cellSize{1, 1};
};

}  // namespace kw
