/*
 * Paints the showcase scenes' pictures in code and hands them out as sprites, animation clips and
 * placed objects. The painter functions are registered by name, with size, pivot and scale, in one
 * atlas built on first use. Clips, props and the backdrop then look their sprites up by those
 * names, so a renamed entry must be changed at each lookup too. Painting coordinates run downwards
 * from the top left, while pivots count upwards from the bottom.
 */
#include "showcase/showcase_art.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/painter.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/tilemap/tilemap.h"

namespace kw {
namespace {

// Pixels per world unit, so a 64-pixel ground tile fills exactly one tilemap cell.
constexpr float kPpu = 64;

void GroundTop(Painter& p) {
  p.FillRect({0, 0, 64, 64}, Paint::Linear({0, 0}, {0, 64}, Color::Hex(0x5B4630), Color::Hex(0x43331F)));
  // Atop confines the noise to pixels already painted; Over must be restored afterwards or the
  // shapes that follow would be blended the same way.
  p.SetComposite(Composite::Atop);
  p.FillNoise({0, 0, 64, 64}, Color(0, 0, 0, 0.25f), Color(1, 0.9f, 0.7f, 0.18f), 5, 11);
  p.SetComposite(Composite::Over);
  // Churned mud along the surface, with a few tufts of grass that survived.
  p.FillRect({0, 0, 64, 9}, Paint::Linear({0, 0}, {0, 9}, Color::Hex(0x4E5A2C), Color::Hex(0x5B4630)));
  // Tufts stand at x 6, 18.5, 31, 43.5 and 56, and their tips reach from 4 to 60, so no blade is
  // cut off at a tile seam.
  for (int i = 0; i < 5; ++i) {
    float x = 6.0f + i * 12.5f;
    p.Line({x, 7}, {x - 2, 0}, Color::Hex(0x6B7A3A), 1.6f);
    p.Line({x + 2, 7}, {x + 4, 1}, Color::Hex(0x5F6E33), 1.4f);
  }
  p.FillEllipse({20, 30}, {4, 2.5f}, Color::Hex(0x77664F));
  p.FillEllipse({48, 44}, {3, 2}, Color::Hex(0x6E5E48));
}

void GroundFill(Painter& p) {
  p.FillRect({0, 0, 64, 64}, Color::Hex(0x3A2C1B));
  p.SetComposite(Composite::Atop);
  p.FillNoise({0, 0, 64, 64}, Color(0, 0, 0, 0.3f), Color(0.9f, 0.8f, 0.6f, 0.12f), 7, 23);
  p.SetComposite(Composite::Over);
  p.FillEllipse({14, 18}, {3, 2}, Color::Hex(0x57493A));
  p.FillEllipse({44, 50}, {4, 2.5f}, Color::Hex(0x4E4234));
}

void Sky(Painter& p) {
  p.FillRect({0, 0, 32, 256},
             Paint::Linear({0, 0}, {0, 256},
                           {{0, Color::Hex(0x1B2A44)}, {0.6f, Color::Hex(0x4A5E78)}, {1, Color::Hex(0x8D8A7A)}}));
}

void Hills(Painter& p) {
  std::vector<Vector2> far, near;
  for (int x = 0; x <= 512; x += 16) {
    float fx = static_cast<float>(x);
    far.push_back({fx, 50 + 18 * std::sin(fx * 0.013f) + 10 * std::sin(fx * 0.041f + 1)});
    near.push_back({fx, 84 + 12 * std::sin(fx * 0.021f + 2) + 6 * std::sin(fx * 0.07f)});
  }
  // The two bottom corners close each ridge into a filled shape. Right comes before left because
  // the ridge points end at x 512; swapping them would make the outline cross itself.
  far.push_back({512, 128});
  far.push_back({0, 128});
  near.push_back({512, 128});
  near.push_back({0, 128});
  // The far ridge goes first so that the near one covers its lower part. Its line stays between y
  // 22 and 78, the near one between 66 and 102.
  p.FillPolygon(far, Color::Hex(0x3B4652));
  p.FillPolygon(near, Color::Hex(0x2C3339));
  // Shattered trees on the ridge.
  for (float x : {70.0f, 210.0f, 236.0f, 400.0f}) {
    // The trunk's foot at y 96 lies below the near ridge's line at all four places (about y 74 at
    // x 70, 91 at x 210), so no tree floats. Moving a tree or changing the ridge's waves needs
    // this checked again.
    p.Line({x, 96}, {x + 3, 58}, Color::Hex(0x1E2226), 4, LineCap::Butt);
    p.Line({x + 2, 72}, {x + 14, 64}, Color::Hex(0x1E2226), 2);
  }
}

void Moon(Painter& p) {
  // Six faint discs with radii from 45 down to 22.5 pile up into a glow that strengthens inwards,
  // reaching about 0.19 opacity beside the moon. The largest leaves 3 pixels of margin on the
  // 96-pixel canvas.
  for (int i = 6; i >= 1; --i) p.FillCircle({48, 48}, 18.0f + i * 4.5f, Color(0.9f, 0.9f, 0.8f, 0.035f));
  p.FillCircle({48, 48}, 18, Color::Hex(0xE8E4CF));
  p.FillCircle({42, 44}, 4, Color::Hex(0xCFCAB2));
  p.FillCircle({55, 54}, 3, Color::Hex(0xD6D1BA));
}

struct Uniform {
  Color tunic, trousers, helmet, skin, kit;
  bool brodie;  // the flat helmet; otherwise the deep one
};

// One soldier frame on a 48 x 64 canvas, feet at the bottom centre, facing right.
// stride: leg swing in [-1, 1]; aim: the rifle raised to the shoulder; flash: muzzle flash.
void Soldier(Painter& p, const Uniform& u, float stride, bool aim, bool flash) {
  const Color outline = Color(0.08f, 0.07f, 0.06f, 1);
  // Legs: thick lines from the hip, swung by the stride.
  Vector2 hip{22, 40};
  // The feet swing in opposite directions: stride 0.9 puts them at x 28.3 and 15.7, and -0.9 swaps
  // them. Leg B is darker and drawn first, so it reads as the far leg.
  Vector2 footA{22 + 7 * stride, 62}, footB{22 - 7 * stride, 62};
  p.Line(hip, footB, u.trousers * Color(0.8f, 0.8f, 0.8f, 1), 6);
  p.Line(hip, footA, u.trousers, 6);
  p.FillEllipse({footA.x + 2, 62}, {4, 2}, outline);
  p.FillEllipse({footB.x + 2, 62}, {4, 2}, outline);
  // Pack on the back and the body.
  p.FillRoundedRect({9, 22, 8, 14}, 2, u.kit);
  p.FillRoundedRect({14, 20, 16, 23}, 4, u.tunic);
  p.StrokeRoundedRect({14, 20, 16, 23}, 4, outline.WithAlpha(0.6f), 1);
  p.Line({15, 37}, {29, 37}, u.kit, 2.5f, LineCap::Butt);  // belt
  // Head and helmet.
  p.FillCircle({23, 15}, 5.5f, u.skin);
  if (u.brodie) {
    p.FillEllipse({23, 11}, {10, 2.2f}, u.helmet);
    p.FillEllipse({23, 9.5f}, {6, 4}, u.helmet);
  } else {
    const Vector2 shell[] = {{16, 13}, {16.5f, 7}, {21, 4}, {27, 5}, {30, 9}, {30, 13}, {26, 12}, {20, 12}};
    p.FillPolygon(shell, u.helmet);
  }
  // Rifle and arm.
  Vector2 butt = aim ? Vector2{18, 24} : Vector2{16, 38};
  Vector2 muzzle = aim ? Vector2{47, 22} : Vector2{40, 16};
  p.Line(butt, muzzle, Color::Hex(0x4A3520), 3, LineCap::Butt);
  p.Line(Vector2::Lerp(butt, muzzle, 0.55f), muzzle, Color::Hex(0x2B2B2B), 1.6f, LineCap::Butt);
  // The hand is placed 0.4 of the way along the rifle, so the arm follows either pose by itself:
  // about {29.6, 23.2} when aiming and {25.6, 29.2} when carrying.
  p.Line({22, 25}, Vector2::Lerp(butt, muzzle, 0.4f), u.tunic, 4);
  // The star is fixed around the aimed muzzle at {47, 22}, so flash only fits together with aim.
  // It already touches the canvas's right edge at x 48.
  if (flash) {
    const Vector2 star[] = {{44, 22}, {48, 17}, {47, 21.5f}, {48, 27}};
    p.FillPolygon(star, Color(1, 0.85f, 0.3f, 0.95f));
  }
}

void Sandbags(Painter& p) {
  const Color bag = Color::Hex(0x9C8B62), seam = Color::Hex(0x6C5F42);
  for (int row = 0; row < 3; ++row) {
    int count = 4 - row;
    float w = 24, y = 36.0f - row * 12;
    // Centring each row shifts it by half a bag: 4, 3 and 2 bags start at x 0, 12 and 24, which
    // staggers the joints like brickwork.
    float x0 = (96 - count * w) / 2;
    for (int i = 0; i < count; ++i) {
      Rect r{x0 + i * w + 1, y, w - 2, 11};
      p.FillRoundedRect(r, 5, Paint::Linear({0, y}, {0, y + 11}, bag, bag * Color(0.75f, 0.75f, 0.75f, 1)));
      p.StrokeRoundedRect(r, 5, seam, 1);
    }
  }
}

void Wire(Painter& p) {
  const Color wood = Color::Hex(0x4F3B25), wire = Color::Hex(0x8A8A86);
  for (float x : {10.0f, 64.0f, 118.0f}) p.Line({x, 46}, {x + 2, 8}, wood, 4, LineCap::Butt);
  std::vector<Vector2> zig;
  for (int i = 0; i <= 16; ++i) zig.push_back({4.0f + i * 7.5f, i % 2 ? 14.0f : 36.0f});
  p.StrokePolyline(zig, wire, {1.2f, LineCap::Round, LineJoin::Miter}, false);
  // Coils of radius 7 spaced 13 apart overlap by one pixel, so they read as a continuous roll from
  // x 5 to 123.
  for (int i = 0; i < 9; ++i) p.StrokeEllipse({12.0f + i * 13, 26}, {7, 11}, wire.WithAlpha(0.8f), 1);
}

void Crater(Painter& p) {
  p.FillEllipse({48, 14}, {46, 10}, Color::Hex(0x2A1F14));
  // The floor sits 3 pixels higher than the rim's centre, leaving 1 pixel of slope above it and 7
  // below, as if seen from the front.
  p.FillEllipse({48, 11}, {38, 6}, Color::Hex(0x1C150E));
  p.StrokeEllipse({48, 14}, {46, 10}, Color::Hex(0x5B4630), 2);
}

SpriteAtlas DefineAtlas() {
  AtlasBuilder b;
  b.Add("ground_top", {64, 64}, GroundTop, {{0.5f, 0.5f}, kPpu, {}});
  b.Add("ground_fill", {64, 64}, GroundFill, {{0.5f, 0.5f}, kPpu, {}});
  // At 8 pixels per unit this small gradient covers 4 x 32 units, and the backdrop's scale of {8,
  // 1.2} stretches it to 32 x 38.4.
  b.Add("sky", {32, 256}, Sky, {{0.5f, 0.5f}, 32 / 4.0f, {}});
  b.Add("hills", {512, 128}, Hills, {{0.5f, 0}, kPpu, {}});
  b.Add("moon", {96, 96}, Moon, {{0.5f, 0.5f}, kPpu, {}});
  b.Add("sandbags", {96, 48}, Sandbags, {{0.5f, 0}, kPpu, {}});
  b.Add("wire", {128, 48}, Wire, {{0.5f, 0}, kPpu, {}});
  b.Add("crater", {96, 24}, Crater, {{0.5f, 0.6f}, kPpu, {}});
  const Uniform player{Color::Hex(0x8A7F4E), Color::Hex(0x7A6F44), Color::Hex(0x5E6140), Color::Hex(0xD9B38C),
                       Color::Hex(0x5C5238), true};
  const Uniform enemy{Color::Hex(0x6F7A72), Color::Hex(0x5E6862), Color::Hex(0x4F5753), Color::Hex(0xD4AE88),
                      Color::Hex(0x4A4438), false};
  for (auto [side, u] : {std::pair{"player", player}, std::pair{"enemy", enemy}}) {
    // Wide, closing, wide with the legs swapped, closing: played in a loop, the four frames make
    // one full pair of steps. The recipes copy the uniform and stride because painting happens
    // after these locals are gone.
    const float strides[] = {0.9f, 0.3f, -0.9f, -0.3f};
    for (int i = 0; i < 4; ++i)
      b.Add(std::string(side) + "_walk_" + std::to_string(i), {48, 64},
            [u, stride = strides[i]](Painter& p) { Soldier(p, u, stride, false, false); }, {{0.5f, 0}, kPpu, {}});
    for (int i = 0; i < 3; ++i)
      b.Add(std::string(side) + "_fire_" + std::to_string(i), {48, 64},
            [u, i](Painter& p) { Soldier(p, u, 0.5f, true, i == 1); }, {{0.5f, 0}, kPpu, {}});
  }
  return b.Build();
}

}  // namespace

const SpriteAtlas& ShowcaseAtlas() {
  static const SpriteAtlas atlas = DefineAtlas();
  return atlas;
}

std::shared_ptr<AnimatorController> ShowcaseSoldierClips(const std::string& side) {
  const SpriteAtlas& art = ShowcaseAtlas();
  auto walk = std::make_shared<AnimationClip>();
  walk->name = side + "_walk";
  walk->frameRate = 8;
  for (int i = 0; i < 4; ++i) walk->frames.push_back(art.Get(side + "_walk_" + std::to_string(i)));
  auto fire = std::make_shared<AnimationClip>();
  fire->name = side + "_fire";
  fire->frameRate = 6;
  // Six entries at 6 frames a second last one second. Entry 2 is the flash frame and starts at 2/6
  // s, the same moment as the OnShoot event below; change the order or the rate and the event time
  // must move too.
  for (int i : {0, 0, 1, 2, 0, 0}) fire->frames.push_back(art.Get(side + "_fire_" + std::to_string(i)));
  fire->events.push_back({2.0f / 6, "OnShoot"});
  auto controller = std::make_shared<AnimatorController>();
  // Callers pass these state names to Animator::Play, so they must match exactly.
  controller->AddState("Move", walk).AddState("Shoot", fire);
  return controller;
}

GameObject& ShowcaseProp(const std::string& sprite, Vector3 position, int order, Vector3 scale) {
  GameObject& go = CreateObject(sprite);
  go.transform().SetPosition(position);
  go.transform().SetLocalScale(scale);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(ShowcaseAtlas().Get(sprite));
  sr.SetSortingOrder(order);
  return go;
}

void ShowcaseBackdrop(Vector3 moonAt, int groundEndX) {
  const SpriteAtlas& art = ShowcaseAtlas();
  ShowcaseProp("sky", {0, 0.5f, 0}, -100, {8, 1.2f, 1});
  ShowcaseProp("moon", moonAt, -90);
  // Each hill is 8 units wide before scaling. The first spans x -10 to 0.8 and the second -0.4 to
  // 10, so they overlap around the middle and leave no gap.
  ShowcaseProp("hills", {-4.6f, -2.4f, 0}, -80, {1.35f, 1.2f, 1});
  ShowcaseProp("hills", {4.8f, -2.5f, 0}, -80, {1.3f, 1.0f, 1});

  // A strip of painted cells, surface detail on top.
  GameObject& ground = CreateObject("Ground");
  Tilemap& map = ground.AddComponent<Tilemap>();
  map.SetSortingOrder(-10);
  auto top = std::make_shared<Tile>(Tile{art.Get("ground_top")});
  auto fill = std::make_shared<Tile>(Tile{art.Get("ground_fill")});
  // groundEndX itself is excluded: 60 gives 80 columns, and -20 or less gives no ground at all.
  for (int x = -20; x < groundEndX; ++x) {
    map.SetTile({x, -3}, top);
    map.SetTile({x, -4}, fill);
    map.SetTile({x, -5}, fill);
  }
}

}  // namespace kw
