// The title screen: dawn over the front, seen from behind our own parapet as the first wave goes
// over. Light comes from the horizon on the right; everything near is a dark shape with a warm
// rim, everything far is lighter and bluer, so the layers read apart at any size.
#include <cmath>
#include <vector>

#include "menus/menu_art.h"
#include "menus/menu_art_recipes.h"

namespace kw::menu_paint {

namespace {

constexpr int LayerWidth = 2000;  // with the packing margin, one to an atlas page of 2048
const Color Silhouette = Color::Hex(0x16110D);
const Color Rim = Color::Hex(0xC39A62);

void PaintSky(Painter& p) {
  p.FillRect({0, 0, 32, 540}, Paint::Linear({0, 0}, {0, 540},
                                            {{0, Color::Hex(0x1C232D)},
                                             {0.42f, Color::Hex(0x434852)},
                                             {0.74f, Color::Hex(0x8E7659)},
                                             {1, Color::Hex(0xD09A5E)}}));
}

void PaintGlow(Painter& p) {
  SoftBlot(p, {256, 256}, 252, Color(1, 0.82f, 0.55f, 0.016f), 44);
  SoftBlot(p, {256, 256}, 100, Color(1, 0.9f, 0.7f, 0.04f), 20);
  p.FillCircle({256, 256}, 34, Color::Hex(0xF6E2B8).WithAlpha(0.92f));
}

// A tree broken by shellfire: a leaning trunk with snapped limbs.
void DeadTree(Painter& p, Vector2 foot, float height, float lean, Color color, ArtRandom& rnd) {
  Vector2 top = foot + Vector2{lean * height, -height};
  float w = height * 0.06f;
  const Vector2 trunk[] = {foot + Vector2{-w, 0}, top + Vector2{-w * 0.3f, 0}, top + Vector2{w * 0.4f, height * 0.04f},
                           foot + Vector2{w, 0}};
  p.FillPolygon(trunk, color);
  for (int i = 0; i < 3; ++i) {
    float t = rnd.Range(0.35f, 0.85f);
    Vector2 at = Vector2::Lerp(foot, top, t);
    float side = i % 2 ? 1.0f : -1.0f;
    p.Line(at, at + Vector2{side * height * rnd.Range(0.12f, 0.25f), -height * rnd.Range(0.08f, 0.2f)}, color,
           w * 0.55f);
  }
}

std::vector<Vector2> Ridge(float base, float a1, float f1, float a2, float f2, float phase, float bottom) {
  std::vector<Vector2> pts;
  for (int x = 0; x <= LayerWidth; x += 16) {
    float fx = static_cast<float>(x);
    pts.push_back({fx, base + a1 * std::sin(fx * f1 + phase) + a2 * std::sin(fx * f2 + phase * 2.3f)});
  }
  pts.push_back({static_cast<float>(LayerWidth), bottom});
  pts.push_back({0, bottom});
  return pts;
}

void PaintFar(Painter& p) {
  ArtRandom rnd(7);
  const Color haze = Color::Hex(0x6A625A), nearer = Color::Hex(0x4D453F);
  auto far = Ridge(210, 22, 0.004f, 9, 0.017f, 0.8f, 360);
  p.FillPolygon(far, haze);
  // A ruined church on the far ridge, its tower split by a shell.
  const Vector2 nave[] = {{1380, 240}, {1380, 168}, {1420, 150}, {1446, 170}, {1470, 158}, {1500, 176}, {1500, 240}};
  p.FillPolygon(nave, haze);
  const Vector2 tower[] = {{1342, 240}, {1342, 96}, {1352, 82}, {1358, 100}, {1366, 78}, {1374, 104}, {1374, 240}};
  p.FillPolygon(tower, haze);
  for (float x : {180.0f, 236.0f, 610.0f, 640.0f, 1010.0f, 1780.0f, 1830.0f})
    DeadTree(p, {x, 212 + 10 * std::sin(x * 0.004f + 0.8f)}, rnd.Range(50, 90), rnd.Range(-0.12f, 0.12f), haze, rnd);
  auto near = Ridge(268, 16, 0.006f, 7, 0.023f, 2.1f, 360);
  p.FillPolygon(near, nearer);
  for (float x : {90.0f, 420.0f, 470.0f, 880.0f, 1230.0f, 1610.0f, 1940.0f})
    DeadTree(p, {x, 270 + 14 * std::sin(x * 0.006f + 2.1f)}, rnd.Range(80, 130), rnd.Range(-0.15f, 0.15f), nearer,
             rnd);
  // Telegraph poles, leaning, their wires down.
  for (float x : {720.0f, 800.0f}) p.Line({x, 272}, {x + 6, 200}, nearer, 4, LineCap::Butt);
  p.Line({726, 208}, {806, 206}, nearer.WithAlpha(0.8f), 1.5f);
}

void PaintSmoke(Painter& p) {
  ArtRandom rnd(31);
  // Three plumes leaning with the wind, thinning as they rise.
  const float plumes[][2] = {{180, 370}, {520, 380}, {850, 360}};
  for (const auto& plume : plumes) {
    Vector2 base{plume[0], plume[1]};
    for (int i = 0; i < 16; ++i) {
      float t = i / 15.0f;
      Vector2 at = base + Vector2{t * 150 + rnd.Range(-20, 20), -t * 300};
      SoftBlot(p, at, 40 + t * 70, Color(0.55f, 0.53f, 0.5f, 0.022f * (1 - t * 0.6f)), 18);
    }
  }
  for (int i = 0; i < 10; ++i)
    SoftBlot(p, {rnd.Range(0, 1024), rnd.Range(280, 370)}, rnd.Range(60, 110), Color(0.6f, 0.57f, 0.52f, 0.014f), 14);
}

// Pickets and a loose coil of wire.
void Wire(Painter& p, float x0, float x1, float ground, Color color, float scale) {
  for (float x = x0; x <= x1; x += 70 * scale) {
    p.Line({x, ground}, {x + 6 * scale, ground - 46 * scale}, color, 4 * scale, LineCap::Butt);
    p.Line({x + 3 * scale, ground - 24 * scale}, {x + 38 * scale, ground - 40 * scale}, color.WithAlpha(0.8f),
           1.2f * scale);
  }
  for (float x = x0; x <= x1; x += 17 * scale)
    p.StrokeEllipse({x, ground - 22 * scale}, {11 * scale, 20 * scale}, color.WithAlpha(0.75f), 1.3f * scale);
}

// A soldier going forward, seen from the side: facing right, flat helmet, pack on his back,
// rifle at the port with the bayonet fixed. Sizes are fractions of his height, feet to helmet.
struct Pose {
  float stride = 0.6f;    // leg spread, 0..1
  float lean = 12;        // forward lean of the body, degrees
  bool officer = false;   // pistol raised instead of a rifle
  bool climbing = false;  // one knee up, stepping over the parapet
};

void Figure(Painter& p, Vector2 feet, float h, const Pose& pose, Color color) {
  auto at = [h](float x, float y) { return Vector2{x * h, y * h}; };
  const Vector2 hip = feet + at(0, -0.48f);
  Vector2 frontFoot = feet + at(pose.stride * 0.17f, 0), backFoot = feet + at(-pose.stride * 0.17f, 0);
  Vector2 frontKnee = hip + at(0.05f + pose.stride * 0.08f, 0.24f), backKnee = hip + at(-pose.stride * 0.05f, 0.25f);
  if (pose.climbing) {
    frontKnee = hip + at(0.2f, 0.06f);
    frontFoot = frontKnee + at(0.02f, 0.22f);
  }
  const StrokeStyle leg{0.062f * h, LineCap::Round, LineJoin::Round};
  const Vector2 back[] = {hip, backKnee, backFoot};
  const Vector2 front[] = {hip, frontKnee, frontFoot};
  p.StrokePolyline(back, color, leg, false);
  p.StrokePolyline(front, color, leg, false);
  p.FillEllipse(frontFoot + at(0.035f, -0.005f), at(0.055f, 0.022f), color);
  p.FillEllipse(backFoot + at(0.035f, -0.005f), at(0.055f, 0.022f), color);

  p.Save();
  p.Translate(hip);
  p.Rotate(pose.lean);
  const Vector2 skirt[] = {at(-0.075f, -0.03f), at(0.07f, -0.03f), at(0.095f, 0.14f), at(-0.085f, 0.13f)};
  p.FillPolygon(skirt, color);
  const Vector2 torso[] = {at(-0.068f, -0.33f), at(0.055f, -0.33f), at(0.08f, -0.16f), at(0.075f, 0.01f),
                           at(-0.075f, 0.01f)};
  p.FillPolygon(torso, color);
  p.FillRoundedRect({-0.14f * h, -0.32f * h, 0.08f * h, 0.18f * h}, 0.02f * h, color);  // pack
  p.FillRoundedRect({-0.105f * h, -0.13f * h, 0.05f * h, 0.09f * h}, 0.015f * h, color);  // entrenching tool
  p.FillRect({-0.02f * h, -0.38f * h, 0.045f * h, 0.07f * h}, color);                   // neck
  p.FillCircle(at(0.012f, -0.405f), 0.05f * h, color);
  p.FillEllipse(at(0.01f, -0.435f), at(0.105f, 0.017f), color);  // brim
  p.FillEllipse(at(0.008f, -0.452f), at(0.062f, 0.04f), color);  // crown
  const Vector2 shoulder = at(0.0f, -0.29f);
  const StrokeStyle arm{0.048f * h, LineCap::Round, LineJoin::Round};
  if (pose.officer) {
    const Vector2 raised[] = {shoulder, at(0.11f, -0.4f), at(0.2f, -0.5f)};
    p.StrokePolyline(raised, color, arm, false);
    p.FillRect({0.18f * h, -0.535f * h, 0.06f * h, 0.02f * h}, color);  // pistol
    const Vector2 hang[] = {shoulder + at(-0.02f, 0), at(-0.03f, -0.15f), at(0.02f, -0.05f)};
    p.StrokePolyline(hang, color, arm, false);
  } else {
    const Vector2 butt = at(-0.13f, 0.02f), muzzle = at(0.25f, -0.5f);
    p.Line(butt, muzzle, color, 0.026f * h, LineCap::Butt);
    p.Line(muzzle, muzzle + (muzzle - butt).Normalized() * 0.11f * h, color, 0.009f * h, LineCap::Butt);
    const Vector2 near[] = {shoulder, at(0.09f, -0.18f), Vector2::Lerp(butt, muzzle, 0.62f)};
    const Vector2 far[] = {shoulder + at(-0.02f, 0.01f), at(-0.04f, -0.12f), Vector2::Lerp(butt, muzzle, 0.25f)};
    p.StrokePolyline(far, color, arm, false);
    p.StrokePolyline(near, color, arm, false);
  }
  p.Restore();
}

// The figure twice: a warm copy nudged towards the light, then the dark shape over it.
void RimLitFigure(Painter& p, Vector2 feet, float h, const Pose& pose) {
  Figure(p, feet + Vector2{h * 0.012f, -h * 0.01f}, h, pose, Rim.WithAlpha(0.85f));
  Figure(p, feet, h, pose, Silhouette);
}

void PaintMid(Painter& p) {
  ArtRandom rnd(53);
  const float top = 200, bottom = 500;  // room above the ground for what a shell throws up
  std::vector<Vector2> ground;
  for (int x = 0; x <= LayerWidth; x += 25) {
    float fx = static_cast<float>(x);
    ground.push_back({fx, top + 10 * std::sin(fx * 0.011f) + 6 * std::sin(fx * 0.047f + 1.3f)});
  }
  ground.push_back({static_cast<float>(LayerWidth), bottom});
  ground.push_back({0, bottom});
  p.FillPolygon(ground, Paint::Linear({0, top}, {0, bottom}, Color::Hex(0x5E4D38), Color::Hex(0x2E241B)));
  p.SetComposite(Composite::Atop);
  p.FillNoise({0, 0, static_cast<float>(LayerWidth), bottom}, Color(0, 0, 0, 0.28f), Color(1, 0.9f, 0.7f, 0.12f), 14, 5);
  p.SetComposite(Composite::Over);
  // Shell holes, some holding water that catches the sky.
  for (int i = 0; i < 15; ++i) {
    Vector2 c{rnd.Range(0, LayerWidth), rnd.Range(top + 40, bottom - 40)};
    float r = rnd.Range(30, 90) * (0.6f + (c.y - top) / 300);
    p.FillEllipse(c + Vector2{0, -r * 0.08f}, {r * 1.08f, r * 0.3f}, Color::Hex(0x7A664C).WithAlpha(0.7f));
    p.FillEllipse(c, {r, r * 0.26f}, Color::Hex(0x231B14));
    if (i % 3 == 0) p.FillEllipse(c + Vector2{0, r * 0.05f}, {r * 0.6f, r * 0.1f}, Color::Hex(0xA58A66).WithAlpha(0.55f));
  }
  Wire(p, 60, 760, top + 46, Color::Hex(0x2C241C), 1);
  Wire(p, 1120, 1900, top + 52, Color::Hex(0x2C241C), 1);
  for (float x : {340.0f, 980.0f, 1500.0f}) {
    ArtRandom tree(static_cast<uint32_t>(x));
    DeadTree(p, {x, top + 30}, rnd.Range(110, 170), rnd.Range(-0.1f, 0.1f), Color::Hex(0x2A221B), tree);
  }
  // A shell bursting in the enemy's wire: a column of earth thrown up, clods flying, smoke
  // drifting off with the wind.
  const Vector2 burst{1620, top + 40};
  const Color earth = Color::Hex(0x2B2118);
  for (int i = 0; i < 7; ++i)
    SoftBlot(p, burst + Vector2{30.0f + i * 26 + rnd.Range(-8, 8), -90.0f - i * 14}, 46.0f + i * 8,
             Color(0.36f, 0.33f, 0.3f, 0.025f), 14);
  // The spray: earth flung up and out, fanning from the hole, heavy clods at the ends.
  for (int k = 0; k < 16; ++k) {
    float a = -Mathf::PI / 2 + rnd.Range(-0.75f, 0.75f);
    float len = rnd.Range(50, 150) * (1.2f - std::fabs(a + Mathf::PI / 2));
    Vector2 end = burst + Vector2{std::cos(a) * len, std::sin(a) * len};
    p.Line(burst, end, earth.WithAlpha(0.8f), rnd.Range(3, 7));
    p.FillCircle(end, rnd.Range(4, 9), earth);
  }
  const Vector2 column[] = {burst + Vector2{-12, 0}, burst + Vector2{-26, -70}, burst + Vector2{-6, -104},
                            burst + Vector2{16, -96}, burst + Vector2{30, -60}, burst + Vector2{14, 0}};
  p.FillPolygon(column, earth);
  SoftBlot(p, burst + Vector2{2, -6}, 40, Color(1, 0.72f, 0.38f, 0.05f), 16);
  // Far off, the rest of the wave already across.
  const Pose walk{0.5f, 14};
  for (float x : {540.0f, 600.0f, 690.0f, 1240.0f, 1320.0f}) Figure(p, {x, top + 60}, 46, walk, Color::Hex(0x1F1914));
}

void PaintFront(Painter& p) {
  ArtRandom rnd(97);
  const float parapet = 270;
  // Two courses of sandbags along the parapet, then the dark wall of the trench.
  p.FillRect({0, parapet + 14, static_cast<float>(LayerWidth), 480 - parapet}, Silhouette);
  for (int row = 0; row < 2; ++row) {
    float y = parapet + row * 34;
    for (float x = row * -40.0f; x < LayerWidth; x += 84) {
      float w = 84 + rnd.Range(-6, 6), hgt = 40 + rnd.Range(-4, 4);
      p.FillRoundedRect({x - 2, y - 3, w + 2, hgt}, 16, Rim.WithAlpha(0.35f));
      p.FillRoundedRect({x, y, w, hgt}, 16, Color::Hex(0x211A14));
    }
  }
  // Scaling ladders against the parapet.
  for (float x : {520.0f, 1380.0f}) {
    const float foot = 480, top = parapet - 30;
    p.Line({x, foot}, {x + 50, top}, Silhouette, 9, LineCap::Butt);
    p.Line({x + 56, foot}, {x + 106, top}, Silhouette, 9, LineCap::Butt);
    for (int r = 1; r < 8; ++r) {
      float t = r / 8.0f;
      p.Line({x + 50 * t, foot - (foot - top) * t}, {x + 56 + 50 * t, foot - (foot - top) * t}, Silhouette, 6);
    }
  }
  // The men going over, rim-lit against the dawn.
  RimLitFigure(p, {330, parapet + 8}, 205, Pose{0.8f, 16});
  RimLitFigure(p, {600, parapet + 2}, 220, Pose{0.3f, 8, false, true});
  RimLitFigure(p, {900, parapet + 4}, 232, Pose{0.55f, 4, true});
  RimLitFigure(p, {1170, parapet + 10}, 210, Pose{0.9f, 18});
  RimLitFigure(p, {1470, parapet + 2}, 214, Pose{0.35f, 10, false, true});
  RimLitFigure(p, {1740, parapet + 6}, 198, Pose{0.7f, 14});
  // Our own wire, already cut through, in the very front.
  Wire(p, 0, 200, parapet + 70, Silhouette, 1.6f);
  Wire(p, 1860, 2000, parapet + 70, Silhouette, 1.6f);
}

void PaintFlare(Painter& p) {
  p.Line({64, 64}, {40, 128}, Color(1, 0.95f, 0.8f, 0.25f), 3);
  SoftBlot(p, {64, 64}, 62, Color(1, 0.93f, 0.75f, 0.025f), 24);
  p.FillCircle({64, 64}, 9, Color::Hex(0xFFF6DC));
}

}  // namespace

std::vector<Recipe> TitleRecipes() {
  const SpriteSettings bottom{{0.5f, 0}, 100, {}};
  return {
      {std::string(menu_art::TitleSky), {32, 540}, PaintSky, {}},
      {std::string(menu_art::TitleGlow), {512, 512}, PaintGlow, {}},
      {std::string(menu_art::TitleFar), {LayerWidth, 360}, PaintFar, bottom},
      {std::string(menu_art::TitleSmoke), {1024, 384}, PaintSmoke, bottom},
      {std::string(menu_art::TitleMid), {LayerWidth, 500}, PaintMid, bottom},
      {std::string(menu_art::TitleFront), {LayerWidth, 480}, PaintFront, bottom},
      {std::string(menu_art::TitleFlare), {128, 128}, PaintFlare, {}},
  };
}

}  // namespace kw::menu_paint
