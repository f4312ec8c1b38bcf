#include "battle/trench_template.h"

#include <cstdint>
#include <vector>

#include "battle/level_manager_ui.h"
#include "battle/trench.h"
#include "battle/trench_garrison_ui.h"
#include "battle/trench_ui.h"
#include "combat/trigger_layer_filter.h"
#include "content/battlefield_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "world/terrain_layout.h"

namespace kw {

// Content keeps emplacements out of the ditch by this width.
static_assert(TrenchSize.x / 2 == BattlefieldData::TrenchHalfWidth);

namespace {

constexpr int PixelsPerUnit = 64;
// The ditch runs from below the view's bottom to the far edge of the ground.
constexpr float DitchBottomY = TrenchDitchBottomY;
constexpr float DitchTopY = terrain::FarEdgeY;

// A fixed sequence, so the recipe paints the same picture every time it runs.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : _state(seed) {}
  float Next(float lo, float hi) {
    _state = _state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t _state;
};

// An earth bank along one lip of the ditch, its inner edge ragged, with sandbags in clumps.
void PaintBank(Painter& p, float x0, float x1, float innerX, bool left, uint32_t seed) {
  const float h = static_cast<float>(p.Height());
  Scatter r(seed);
  std::vector<Vector2> bank;
  const float outer = left ? x0 : x1;
  bank.push_back({outer, 0});
  for (float y = 0; y <= h; y += 10) bank.push_back({innerX + r.Next(-3, 3), y});
  bank.push_back({outer, h});
  p.FillPolygon(bank, Color::Hex(0x6A5A41));
  p.SetComposite(Composite::Atop);
  p.FillNoise({x0, 0, x1 - x0, h}, Color::Hex(0x4E4030, 0.5f), Color::Hex(0x8A7656, 0.45f), 5, seed);
  p.SetComposite(Composite::Over);
  for (float y = r.Next(0, 30); y < h - 12;) {
    const int clump = static_cast<int>(r.Next(2, 6));
    for (int b = 0; b < clump && y < h - 12; ++b, y += 11) {
      const float w = r.Next(13, 17);
      const float bx = (left ? x0 + 2 : x1 - 2 - w) + r.Next(-1.5f, 1.5f);
      const Rect bag{bx, y, w, 10};
      p.FillRoundedRect(bag, 4.5f, Color::Hex(0x9C8B63));
      p.FillRoundedRect({bx + 1, y + 5.5f, w - 2, 3.5f}, 1.5f, Color::Hex(0x7C6C4A));
      p.StrokeRoundedRect(bag, 4.5f, Color::Hex(0x3B3222, 0.9f), 1.2f);
    }
    y += r.Next(18, 60);
  }
}

// A ditch seen from above at a slant: a dark muddy floor between two walls (the light comes
// from the left), earth banks with sandbags on both lips, a few loose planks and puddles.
void PaintTrench(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float bank = 20, wall = 7;
  p.FillRect({bank - 2, 0, w - 2 * bank + 4, h}, Color::Hex(0x2B2219));
  p.FillRect({bank - 2, 0, wall, h}, Color::Hex(0x4A3B2B));           // the lit wall
  p.FillRect({w - bank - wall + 2, 0, wall, h}, Color::Hex(0x1E1812));  // the wall in shade
  p.SetComposite(Composite::Atop);
  p.FillNoise({0, 0, w, h}, Color::Hex(0x000000, 0.25f), Color::Hex(0x5A4834, 0.2f), 4, 53);
  p.SetComposite(Composite::Over);
  Scatter r(7);
  const float floorL = bank + wall, floorR = w - bank - wall;
  for (float y = r.Next(10, 40); y < h - 20; y += r.Next(40, 110)) {
    if (r.Next(0, 1) < 0.45f) {
      p.FillEllipse({r.Next(floorL + 6, floorR - 6), y}, {r.Next(5, 9), r.Next(3, 6)}, Color::Hex(0x4C5A5E, 0.7f));
    } else {
      const float cx = (floorL + floorR) / 2 + r.Next(-3, 3), tilt = r.Next(-4, 4);
      p.Line({cx - 11, y - tilt}, {cx + 11, y + tilt}, Color::Hex(0x6B5638), 5, LineCap::Butt);
    }
  }
  PaintBank(p, 0, bank + 1, bank - 1, true, 17);
  PaintBank(p, w - bank - 1, w, w - bank + 1, false, 29);
}

}  // namespace

const Sprite& TrenchDitchSprite() {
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

namespace {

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
  sr.SetSprite(TrenchDitchSprite());
  sr.SetSortingOrder(terrain::order::GroundShade + 5);
  ditch.AddComponent<TrenchDitch>();
  BuildTrenchUI(root.transform(), LevelManagerUI::UnitButtonCount);
  BuildTrenchGarrisonUI(root.transform());
}

}  // namespace kw
