#include "battle/trench_template.h"

#include "battle/trench.h"
#include "combat/trigger_layer_filter.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "world/terrain_layout.h"

namespace kw {

namespace {

constexpr int PixelsPerUnit = 64;
// The ditch runs from below the view's bottom to the far edge of the ground.
constexpr float DitchBottomY = -5.5f;
constexpr float DitchTopY = terrain::FarEdgeY;

void PaintSandbagColumn(Painter& p, float x, float width, float height, uint32_t seed) {
  const float bag = 15;
  for (float y = 0, row = 0; y < height; y += bag - 3, ++row) {
    const float shift = static_cast<int>(row) % 2 ? 2.0f : -2.0f;
    p.FillRoundedRect({x + shift, y, width, bag}, 6, Color::Hex(0x7E7150));
    p.StrokeRoundedRect({x + shift, y, width, bag}, 6, Color::Hex(0x3A3222), 1.5f);
    p.Line({x + shift + 4, y + bag * 0.55f}, {x + shift + width - 4, y + bag * 0.55f}, Color::Hex(0x968761, 0.8f), 1);
  }
  p.SetComposite(Composite::Atop);
  p.FillNoise({x - 3, 0, width + 6, height}, Color::Hex(0x000000, 0.0f), Color::Hex(0x000000, 0.22f), 6, seed);
  p.SetComposite(Composite::Over);
}

// A ditch seen from above at a slant: dark earth walls, a duckboard floor, sandbags on both lips.
void PaintTrench(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float lip = 18;
  p.FillRect({lip - 4, 0, w - 2 * lip + 8, h}, Color::Hex(0x2E241A));
  p.FillNoise({lip - 4, 0, w - 2 * lip + 8, h}, Color::Hex(0x2A2017), Color::Hex(0x47382A), 5, 91);
  const float floorX = w * 0.5f - 9;
  p.FillRect({floorX, 0, 18, h}, Color::Hex(0x3B2E20));
  for (float y = 3; y < h; y += 11) p.FillRect({floorX + 1, y, 16, 6}, Color::Hex(0x6E5A3E));
  PaintSandbagColumn(p, 0, lip + 2, h, 17);
  PaintSandbagColumn(p, w - lip - 2, lip + 2, h, 29);
}

const Sprite& TrenchSprite() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder builder;
    const int width = static_cast<int>(TrenchSize.x * PixelsPerUnit);
    const int height = static_cast<int>((DitchTopY - DitchBottomY) * PixelsPerUnit);
    builder.Add("trench", {width, height}, PaintTrench, {{0.5f, 0}, static_cast<float>(PixelsPerUnit), {}});
    return builder.Build();
  }();
  static const Sprite sprite = atlas.Get("trench");
  return sprite;
}

// The ditch stays put whatever y the trench's centre has.
class TrenchDitch final : public Component {
 protected:
  void Start() override {
    const Vector3 p = transform().Position();
    transform().SetPosition({p.x, DitchBottomY, p.z});
  }
};

}  // namespace

void BuildTrenchTemplate(GameObject& root) {
  root.AddComponent<BoxCollider2D>(TrenchSize, Vector2{}, true);
  root.AddComponent<TriggerLayerFilter>().LayerMasks =
      LayerMask::Layer(GameManager::PlayerLayer) | LayerMask::Layer(GameManager::EnemyLayer);
  root.AddComponent<Trench>();
  GameObject& ditch = CreateObject("Ditch", &root.transform());
  auto& sr = ditch.AddComponent<SpriteRenderer>();
  sr.SetSprite(TrenchSprite());
  sr.SetSortingOrder(terrain::order::GroundShade + 5);
  ditch.AddComponent<TrenchDitch>();
}

}  // namespace kw
