/*
 * Paints the battle interface's icons in code and serves them as sprites from one shared atlas.
 * HudSprite asks HudAtlas, which on its first call runs every Paint function and keeps the result
 * for the rest of the run. The painters draw in a square of side S with y growing downwards, and
 * rely on paint order: the dark rim goes first and the lighter shape covers its middle.
 */
#include "battle/battle_hud_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {

namespace {

// Side of every icon's canvas. The painters' coordinates are written for 128, so changing S alone
// would not rescale the drawings.
constexpr int S = 128;
const Color Light = Color::Hex(0xF3EBD6);
const Color Rim = Color::Hex(0x1E1A14);
const Color Brass = Color::Hex(0xE2B33F);
const Color BrassDark = Color::Hex(0x8A6A1E);
const Color BrassLight = Color::Hex(0xF8DA7A);
const Color Steel = Color::Hex(0xC9CCCF);

// A light shape with a dark rim around it.
void RimmedPolygon(Painter& p, const std::vector<Vector2>& points, Color fill = Light) {
  // The stroke is centred on the outline, so the fill hides its inner half and 5 units of rim stay
  // visible.
  p.StrokePolyline(points, Rim, {10, LineCap::Round, LineJoin::Round}, true);
  p.FillPolygon(points, fill);
}

// A thick light stroke with a dark rim.
void RimmedStroke(Painter& p, const std::vector<Vector2>& points, float width, Color fill = Light) {
  // Ten units wider than the light stroke, leaving a rim of 5 on each side.
  p.StrokePolyline(points, Rim, {width + 10, LineCap::Round, LineJoin::Round}, false);
  p.StrokePolyline(points, fill, {width, LineCap::Round, LineJoin::Round}, false);
}

// Returns steps + 1 points with both ends included, so steps must be above zero. As y points down,
// angles from 180 to 360 pass over the top.
std::vector<Vector2> Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, int steps = 24) {
  std::vector<Vector2> points;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * 3.14159265f / 180;
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return points;
}

// Forward: a broad arrow to the right, the way the attack goes.
void PaintAttack(Painter& p) {
  RimmedPolygon(p, {{16, 48}, {64, 48}, {64, 22}, {112, 64}, {64, 106}, {64, 80}, {16, 80}});
}

// PaintAttack mirrored: each x becomes 128 - x, so the tip moves from 112 to 16. Change both
// together.
void PaintRetreat(Painter& p) {
  RimmedPolygon(p, {{112, 48}, {64, 48}, {64, 22}, {16, 64}, {64, 106}, {64, 80}, {112, 80}});
}

// Calling back those out on the field: an arrow that goes forward, turns over and comes home.
void PaintRecall(Painter& p) {
  std::vector<Vector2> hook{{100, 104}, {100, 60}};
  // Going from 0 to -180 carries the line from (100, 60) over the top at (68, 28) to (36, 60),
  // where the arrowhead drawn next covers its end.
  for (const Vector2& v : Arc({68, 60}, 32, 0, -180)) hook.push_back(v);
  RimmedStroke(p, hook, 18);
  RimmedPolygon(p, {{12, 58}, {60, 58}, {36, 96}});
}

// Shared by both padlocks and painted after the shackle, so that it hides any leg reaching below y
// = 56.
void PadlockBody(Painter& p) {
  p.FillRoundedRect({24, 56, 80, 60}, 12, Rim);
  p.FillRoundedRect({29, 61, 70, 50}, 9, Paint::Linear({0, 61}, {0, 111}, BrassLight, Brass));
  p.FillCircle({64, 80}, 8, Rim);
  p.FillRect({60, 82, 8, 18}, Rim);
}

void PaintLocked(Painter& p) {
  std::vector<Vector2> shackle{{40, 62}, {40, 44}};
  for (const Vector2& v : Arc({64, 44}, 24, 180, 360)) shackle.push_back(v);
  shackle.push_back({88, 62});
  RimmedStroke(p, shackle, 12, Steel);
  PadlockBody(p);
}

// The shackle lifted clear of the body on its left leg.
void PaintUnlocked(Painter& p) {
  // The left leg stops at y = 36, 20 units above the body, while the right one still runs down
  // into it at y = 62.
  std::vector<Vector2> shackle{{40, 36}, {40, 28}};
  for (const Vector2& v : Arc({64, 28}, 24, 180, 360)) shackle.push_back(v);
  shackle.push_back({88, 62});
  RimmedStroke(p, shackle, 12, Steel);
  PadlockBody(p);
}

void PaintMenuExpand(Painter& p) { RimmedStroke(p, {{28, 86}, {64, 46}, {100, 86}}, 20); }

void PaintMenuRetract(Painter& p) { RimmedStroke(p, {{28, 46}, {64, 86}, {100, 46}}, 20); }

void PaintPause(Painter& p) {
  // Both rims are painted first; the light bars are inset by 5 on every side, so 26 wide becomes
  // 16.
  p.FillRoundedRect({30, 22, 26, 84}, 7, Rim);
  p.FillRoundedRect({72, 22, 26, 84}, 7, Rim);
  p.FillRoundedRect({35, 27, 16, 74}, 4, Light);
  p.FillRoundedRect({77, 27, 16, 74}, 4, Light);
}

// Coins seen edge on, stacked, and one standing in front of them.
void PaintMoney(Painter& p) {
  // Stacks from the bottom, at y = 100, 87, 74 and 61, so each coin overlaps the one beneath. The
  // dark ellipse 5 lower forms the coin's edge.
  for (int i = 0; i < 4; ++i) {
    const float y = 100 - 13.0f * static_cast<float>(i);
    p.FillEllipse({50, y + 5}, {36, 13}, BrassDark);
    p.FillEllipse({50, y}, {36, 13}, Brass);
    p.StrokeEllipse({50, y}, {36, 13}, BrassDark, 3);
  }
  p.FillCircle({88, 82}, 34, Rim);
  p.FillCircle({88, 82}, 30, Paint::Linear({64, 56}, {112, 108}, BrassLight, Brass));
  p.StrokeCircle({88, 82}, 22, BrassDark, 4);
  p.FillRect({84, 66, 8, 32}, BrassDark);
}

const SpriteAtlas& HudAtlas() {
  // A function-local static: the lambda runs once, on first use, and later calls return the same
  // atlas. A new icon needs its name in hud_art and an Add here.
  static const SpriteAtlas atlas = [] {
    AtlasBuilder b(1024, 2);
    const SpriteSettings settings{{0.5f, 0.5f}, 100, {}};
    b.Add(std::string(hud_art::Attack), {S, S}, PaintAttack, settings);
    b.Add(std::string(hud_art::RetreatFromTrench), {S, S}, PaintRetreat, settings);
    b.Add(std::string(hud_art::RetreatFromBattlefield), {S, S}, PaintRecall, settings);
    b.Add(std::string(hud_art::Locked), {S, S}, PaintLocked, settings);
    b.Add(std::string(hud_art::Unlocked), {S, S}, PaintUnlocked, settings);
    b.Add(std::string(hud_art::MenuExpand), {S, S}, PaintMenuExpand, settings);
    b.Add(std::string(hud_art::MenuRetract), {S, S}, PaintMenuRetract, settings);
    b.Add(std::string(hud_art::Pause), {S, S}, PaintPause, settings);
    b.Add(std::string(hud_art::Money), {S, S}, PaintMoney, settings);
    return b.Build();
  }();
  return atlas;
}

}  // namespace

Sprite HudSprite(std::string_view name) { return HudAtlas().Get(std::string(name)); }

}  // namespace kw
