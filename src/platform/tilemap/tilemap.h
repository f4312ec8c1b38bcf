#pragma once
// A grid of painted cells on its object (a ground, say), drawn with the sprites
// of its tiles, each centred in its cell. Switch it on and off with its object's active flag.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/world_drawable.h"
#include "platform/tilemap/tile_grid.h"

namespace kw {

class Tilemap final : public Component, public WorldDrawable {
 public:
  void SetTile(CellPosition cell, std::shared_ptr<const Tile> tile) { _grid.SetTile(cell, std::move(tile)); }
  const Tile* GetTile(CellPosition cell) const { return _grid.GetTile(cell); }
  bool HasTile(CellPosition cell) const { return _grid.HasTile(cell); }
  void ClearAllTiles() { _grid.ClearAllTiles(); }
  // Shrinks the bounds to the cells actually painted.
  void CompressBounds() { _grid.CompressBounds(); }
  const kw::CellBounds& CellBounds() const { return _grid.Bounds(); }
  // The bounds in the tilemap's own space: centre and extents.
  Bounds LocalBounds() const { return _grid.LocalBounds(); }
  Vector2 CellSize() const { return _grid.CellSize(); }
  void SetCellSize(Vector2 size) { _grid.SetCellSize(size); }
  Vector3 CellToWorld(CellPosition cell) const;
  CellPosition WorldToCell(Vector3 world) const;
  const TileGrid& Grid() const { return _grid; }

  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  void SubmitDraws(SpriteBatch& batch, const OrthoView& view) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TileGrid _grid;
  Color _color = Color::white();
  int _sortingOrder = 0;
};

}  // namespace kw
