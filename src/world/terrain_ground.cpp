/*
 * Builds the field of one terrain and size in two stages. The first lays blank cells on a
 * switched-off object and records which terrain and size it stands for; the second runs in Awake
 * when the object is switched on, replacing the blanks with painted tiles, scattering the decals
 * and adding the backdrop. From then on the component is registered for drawing while it is
 * enabled, and hands its decals to the sprite batch itself. Terrain and size must be set before
 * the first switch-on, since the second stage reads them.
 */
#include "world/terrain_ground.h"

#include <array>
#include <limits>
#include <memory>
#include <string>

#include "content/battlefield_data.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_batch.h"
#include "util/art_random.h"
#include "world/parallax_layers.h"
#include "world/terrain_art.h"
#include "world/terrain_layout.h"
#include "world/terrain_paint.h"

namespace kw {
namespace {

// A fixed scramble of a cell, so the pattern of tile variants is the same in every run.
uint32_t CellHash(int x, int y, uint32_t salt) {
  // Casting to unsigned makes negative cells wrap around, so x = -1 becomes 0xFFFFFFFF and the
  // products cannot overflow in a signed type.
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ salt * 0xCB1AB31Fu;
  // The shifts fold high bits into the low ones, which matter most because the caller keeps only a
  // small remainder.
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

// Decals per square unit of field, and the rows they lie in (the field the camera shows above
// the unit bar, short of the edge).
constexpr float DecalDensity = 0.2f, PatchDensity = 0.06f;
constexpr float DecalBottomY = -4.5f, DecalTopY = terrain::FarEdgeY - 0.55f;

}  // namespace

void TerrainGround::Awake() {
  // The first call for the terrain's atlas paints it, which is the slow part; the two steps after
  // this reuse it.
  PaintCells();
  ScatterDecals();
  BuildBackdrop();
}

void TerrainGround::OnEnable() { gameObject().engine().System<RenderSystem>().Register(*this); }
void TerrainGround::OnDisable() { gameObject().engine().System<RenderSystem>().Unregister(*this); }

void TerrainGround::PaintCells() {
  auto* map = GetComponent<Tilemap>();
  const SpriteAtlas& art = TerrainAtlas(_terrain);
  // One tile object per variant, shared by all the cells that show it.
  std::array<std::shared_ptr<const Tile>, terrain_sprite::FillVariants> fills;
  std::array<std::shared_ptr<const Tile>, terrain_sprite::EdgeVariants> edges;
  for (int v = 0; v < terrain_sprite::FillVariants; ++v)
    fills[v] = std::make_shared<const Tile>(Tile{art.Get(terrain_sprite::Fill(v))});
  for (int v = 0; v < terrain_sprite::EdgeVariants; ++v)
    edges[v] = std::make_shared<const Tile>(Tile{art.Get(terrain_sprite::Edge(v))});
  const CellBounds bounds = map->CellBounds();
  // Gives each terrain its own pattern; the 1 keeps the salt from being zero for the terrain
  // numbered 0.
  const auto salt = static_cast<uint32_t>(_terrain) + 1;
  for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
    for (int x = bounds.xMin(); x < bounds.xMax(); ++x) {
      const uint32_t h = CellHash(x, y, salt);
      map->SetTile({x, y}, y == terrain::TopRow ? edges[h % edges.size()] : fills[h % fills.size()]);
    }
  }
}

void TerrainGround::ScatterDecals() {
  const SpriteAtlas& art = TerrainAtlas(_terrain);
  _decalSprites.clear();
  // The order fixes the indices: decals take 0 to 5 and patches 6 and 7, which is how variant is
  // chosen below and looked up when drawing.
  for (int v = 0; v < terrain_sprite::DecalVariants; ++v) _decalSprites.push_back(art.Get(terrain_sprite::Decal(v)));
  for (int v = 0; v < terrain_sprite::PatchVariants; ++v) _decalSprites.push_back(art.Get(terrain_sprite::Patch(v)));
  const float half = MapHalfWidth(_mapSize);
  // Seeded from terrain and size alone, so a given field gets the same decals each time.
  ArtRandom r(static_cast<uint32_t>(_terrain) * 7919 + static_cast<uint32_t>(_mapSize) * 104729 + 17);
  const float area = 2 * half * (DecalTopY - DecalBottomY);
  // Both counts round down: an area of 203 gives 12 patches and 40 marks, 52 in all.
  const int patches = static_cast<int>(area * PatchDensity), count = patches + static_cast<int>(area * DecalDensity);
  _decals.clear();
  // Patches first, so the marks lie on them.
  for (int i = 0; i < count; ++i) {
    Decal d;
    d.variant = i < patches ? terrain_sprite::DecalVariants + static_cast<int>(r.NextU32() % terrain_sprite::PatchVariants)
                            : static_cast<int>(r.NextU32() % terrain_sprite::DecalVariants);
    d.position = {r.Range(-half + 0.6f, half - 0.6f), r.Range(DecalBottomY, DecalTopY)};
    // Farther marks are smaller: the field is seen at a slant.
    const float depth = (d.position.y - DecalBottomY) / (DecalTopY - DecalBottomY);
    // Depth is 0 at the near row and 1 at the far one, so the base scale falls from 1.1 to 0.65
    // before the random factor.
    d.scale = (1.1f - 0.45f * depth) * r.Range(0.8f, 1.15f);
    d.flip = r.Value() < 0.5f;
    _decals.push_back(d);
  }
}

void TerrainGround::BuildBackdrop() {
  namespace order = terrain::order;
  const SpriteAtlas& art = TerrainAtlas(_terrain);
  const float edge = terrain::FarEdgeY, foot = terrain_paint::BackdropFoot / 64.0f, inf = std::numeric_limits<float>::infinity();
  GameObject& go = CreateObject("Backdrop", &transform());
  auto& layers = go.AddComponent<ParallaxLayers>();
  auto add = [&](const char* sprite, int sortingOrder, float bottom, float top, float tileWidth, float parallax) {
    ParallaxLayer l;
    l.sprite = art.Get(sprite);
    l.sortingOrder = sortingOrder;
    l.bottomY = bottom;
    l.topY = top;
    l.tileWidth = tileWidth;
    l.parallax = parallax;
    layers.Add(l);
  };
  add(terrain_sprite::Sky, order::Sky, edge - 1, inf, 0, 1);
  // Tile widths 16 and 12 and the height 1.5 are the pictures' 1024, 768 and 96 pixels at 64 per
  // unit; other values would stretch the art.
  add(terrain_sprite::FarLand, order::FarLand, edge - foot - 0.05f, edge - foot - 0.05f + 1.5f, 16, 0.85f);
  add(terrain_sprite::Horizon, order::Horizon, edge - foot, edge - foot + 1.5f, 12, 0.6f);
  add(terrain_sprite::GroundShade, order::GroundShade, static_cast<float>(terrain::BottomRow), edge, 0, 1);
}

void TerrainGround::SubmitDraws(SpriteBatch& batch, const OrthoView& view) {
  const Rect visible = view.WorldRect();
  const Vector3 origin = transform().Position();
  for (const Decal& d : _decals) {
    const Sprite& sprite = _decalSprites[d.variant];
    if (!sprite) continue;
    const Vector2 size = sprite.WorldSize() * d.scale;
    const Vector2 c{origin.x + d.position.x, origin.y + d.position.y};
    // Tests with the full width where half would do, so a decal is dropped only when it is well
    // out of view.
    if (c.x + size.x < visible.xMin() || c.x - size.x > visible.xMax()) continue;
    // Swapping left and right mirrors the picture: at centre 5 and width 2 the corners go from 4
    // and 6 to 6 and 4.
    const float l = d.flip ? c.x + size.x / 2 : c.x - size.x / 2, r = d.flip ? c.x - size.x / 2 : c.x + size.x / 2;
    SpriteDrawItem item;
    // The item points into _decalSprites, so that list must not change before the batch is drawn.
    item.sprite = &sprite;
    item.corners[0] = {l, c.y + size.y / 2};
    item.corners[1] = {r, c.y + size.y / 2};
    item.corners[2] = {r, c.y - size.y / 2};
    item.corners[3] = {l, c.y - size.y / 2};
    item.sortingOrder = terrain::order::GroundDecals;
    // All decals share the ground's own sort values, which leaves the order of adding to put marks
    // over patches.
    item.sortY = origin.y;
    batch.Add(item);
  }
}

Tilemap& BuildTerrainTilemap(SandboxLevelData::TERRAIN terrain, SandboxLevelData::MAP_SIZE mapSize,
                             Transform* parent, bool active) {
  GameObject& go = CreateObject(std::string(ToString(terrain)) + " " + ToString(mapSize), parent);
  // Switched off before its components are added, so nothing wakes (and nothing is painted)
  // until the battle picks this ground.
  go.SetActive(false);
  Tilemap& map = go.AddComponent<Tilemap>();
  map.SetSortingOrder(terrain::order::Ground);
  // Laid out with blank cells: the bounds are right at once, the art comes on first use.
  auto blank = std::make_shared<const Tile>();
  const int half = static_cast<int>(MapHalfWidth(mapSize));
  // Rows include both ends but columns stop before half: a half-width of 10 gives the 20 cells
  // from -10 to 9, centred on the object.
  for (int y = terrain::BottomRow; y <= terrain::TopRow; ++y)
    for (int x = -half; x < half; ++x) map.SetTile({x, y}, blank);
  // Fits the bounds to the cells just laid; PaintCells later walks exactly these bounds.
  map.CompressBounds();
  TerrainGround& ground = go.AddComponent<TerrainGround>();
  ground._terrain = terrain;
  ground._mapSize = mapSize;
  // Comes last, because switching on runs Awake, which needs the two fields above.
  if (active) go.SetActive(true);
  return map;
}

}  // namespace kw
