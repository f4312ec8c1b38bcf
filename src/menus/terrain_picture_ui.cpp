/*
 * Builds a layered picture out of UI images once, then changes terrain by swapping sprites alone.
 * CreateTerrainPicture lays out the backdrop and a grid of ground cells, measured up from the
 * frame's bottom-left corner, and keeps a Ref to each image. It calls Show last, because Show can
 * only give sprites to images already stored. The layout is worked out from the size given at
 * creation, and Show leaves it as it is.
 */
#include "menus/terrain_picture_ui.h"

#include <cmath>

#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_factory.h"
#include "world/terrain_art.h"

namespace kw {

namespace {

// Of the picture's height: the ground's top edge, and one cell.
constexpr float GroundTop = 0.46f;
constexpr float CellShare = 0.16f;

ui::Image& Part(const std::string& name, Transform& parent, Vector2 anchor, Vector2 size, Vector2 position) {
  ui::Image& image = ui::CreateImage(name, parent, {}, Color::white(), size);
  image.rectTransform().Place(anchor, size, position, Vector2{0, 0});
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

void TerrainPictureUI::Show(SandboxLevelData::TERRAIN terrain) {
  _terrain = terrain;
  const SpriteAtlas& atlas = TerrainAtlas(terrain);
  auto set = [](const Ref<ui::Image>& image, const Sprite& sprite) {
    if (ui::Image* i = image.Get()) i->SetSprite(sprite);
  };
  set(_sky, atlas.Get(terrain_sprite::Sky));
  set(_farLand, atlas.Get(terrain_sprite::FarLand));
  set(_horizon, atlas.Get(terrain_sprite::Horizon));
  // The i / 3 term moves the sequence on by one more variant after every third cell, which breaks
  // up a plain repeat.
  for (size_t i = 0; i < _fills.size(); ++i)
    set(_fills[i], atlas.Get(terrain_sprite::Fill(static_cast<int>((i * 7 + i / 3) % terrain_sprite::FillVariants))));
  for (size_t i = 0; i < _edges.size(); ++i)
    set(_edges[i], atlas.Get(terrain_sprite::Edge(static_cast<int>(i % terrain_sprite::EdgeVariants))));
}

TerrainPictureUI& CreateTerrainPicture(const std::string& name, Transform& parent, Vector2 size) {
  ui::RectTransform& frame = ui::CreateRect(name, parent, size);
  frame.Place({0.5f, 0.5f}, size);
  frame.gameObject().AddComponent<ui::RectMask>();
  auto& picture = frame.gameObject().AddComponent<TerrainPictureUI>();
  Transform& t = frame.transform();

  const float groundTop = size.y * GroundTop, cell = size.y * CellShare;
  picture._sky = Part("Sky", t, {0, 0}, size, {0, 0});
  picture._farLand = Part("FarLand", t, {0, 0}, {size.x, size.y * 0.3f}, {0, groundTop - size.y * 0.03f});
  picture._horizon = Part("Horizon", t, {0, 0}, {size.x, size.y * 0.22f}, {0, groundTop - size.y * 0.03f});
  // Rounded up so that part cells still fill the frame, whose mask cuts off the excess. At 300 x
  // 200 a cell is 32, giving 10 columns, and ground 92 high needs 3 rows.
  const int columns = static_cast<int>(std::ceil(size.x / cell));
  const int rows = static_cast<int>(std::ceil(groundTop / cell));
  // The top row is the surface edge, which stands half a cell above its own cell.
  for (int r = 0; r < rows - 1; ++r)
    for (int c = 0; c < columns; ++c)
      picture._fills.emplace_back(Part("Fill", t, {0, 0}, {cell, cell}, {c * cell, groundTop - cell * (r + 2)}));
  for (int c = 0; c < columns; ++c)
    picture._edges.emplace_back(Part("Edge", t, {0, 0}, {cell, cell * 1.5f}, {c * cell, groundTop - cell}));
  picture.Show(SandboxLevelData::TERRAIN::Mud);
  return picture;
}

}  // namespace kw
