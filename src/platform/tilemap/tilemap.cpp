/*
 * Draws painted cells as sprites and converts between cells and world positions. Enabling the
 * component registers it with the engine's RenderSystem and disabling it unregisters it;
 * SubmitDraws turns the grid's tiles into draw items for the batch. Conversions pass through the
 * grid's local space and the object's transform.
 */
#include "platform/tilemap/tilemap.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {

void Tilemap::OnEnable() { gameObject().engine().System<RenderSystem>().Register(*this); }
void Tilemap::OnDisable() { gameObject().engine().System<RenderSystem>().Unregister(*this); }

// Gives the cell's corner, not its centre: with cells 2 wide, cell 3 is at local x 6.
Vector3 Tilemap::CellToWorld(CellPosition cell) const { return transform().TransformPoint(Vector3(_grid.CellToLocal(cell))); }

CellPosition Tilemap::WorldToCell(Vector3 world) const {
  Vector3 local = transform().InverseTransformPoint(world);
  return _grid.LocalToCell({local.x, local.y});
}

void Tilemap::SubmitDraws(SpriteBatch& batch, const OrthoView& view) {
  if (_color.a <= 0) return;
  Affine2D m = transform().WorldAffine2D();
  const Vector2 offset = batch.DrawOffset(transform());
  m.tx += offset.x;
  m.ty += offset.y;
  const float y = transform().Position().y;
  // Only cells whose centre is within a cell of the view: the strip is much wider than the screen.
  Rect visible = view.WorldRect();
  Vector2 cs = _grid.CellSize();
  // fabs keeps the margin positive for a negative cell size. With cells 1 wide and a view ending
  // at x = 10, a centre at 12 is kept and one at 12.5 skipped.
  float marginX = std::fabs(cs.x) * 2, marginY = std::fabs(cs.y) * 2;
  // A rotated or sheared map skips the culling and submits every tile that has a sprite.
  bool axisAligned = m.b == 0 && m.c == 0;
  for (const auto& [cell, tile] : _grid.Cells()) {
    if (!tile->sprite) continue;
    Vector2 centre = m.Apply(_grid.CellCenterLocal(cell));
    if (axisAligned && (centre.x < visible.xMin() - marginX || centre.x > visible.xMax() + marginX ||
                        centre.y < visible.yMin() - marginY || centre.y > visible.yMax() + marginY))
      continue;
    Rect r = tile->sprite.LocalRect();
    Vector2 c = _grid.CellCenterLocal(cell);
    SpriteDrawItem item;
    item.sprite = &tile->sprite;
    item.corners[0] = m.Apply({c.x + r.xMin(), c.y + r.yMax()});
    item.corners[1] = m.Apply({c.x + r.xMax(), c.y + r.yMax()});
    item.corners[2] = m.Apply({c.x + r.xMax(), c.y + r.yMin()});
    item.corners[3] = m.Apply({c.x + r.xMin(), c.y + r.yMin()});
    item.color = tile->color * _color;
    item.sortingOrder = _sortingOrder;
    item.sortY = y;  // the whole map sorts as one
    batch.Add(item);
  }
}

}  // namespace kw
