// What shows above the field's far edge: the sky, the far land and the horizon's props.
#include <cmath>
#include <vector>

#include "util/art_random.h"
#include "world/terrain_paint.h"

namespace kw::terrain_paint {
namespace {

constexpr float Tau = 6.2831853f;
// Pixel sizes of the far and near strips. They must equal the 1024 by 96 and 768 by 96 given to
// the atlas, because the ridges join up with themselves at exactly these widths.
constexpr float FarW = 1024, NearW = 768, H = 96;

Color A(Color c, float alpha) { return c.WithAlpha(alpha); }
// Scales the colour and leaves alpha alone; k below 1 darkens, and k above 1, such as the 1.4 for
// distant pines, brightens.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A ridge across the whole width: whole waves only, so it repeats without a seam.
std::vector<Vector2> Ridge(float width, float base, std::initializer_list<std::pair<int, float>> waves, float phase) {
  std::vector<Vector2> pts;
  // Both widths are multiples of 8, so the last sample lands on the right border: 1024 gives 129
  // points, 768 gives 97.
  for (float x = 0; x <= width; x += 8) {
    float y = base;
    // Between x = 0 and x = width the angle grows by k full turns, so both ends get the same
    // height. y grows downward: a smaller base is a higher ridge.
    for (auto [k, a] : waves) y += a * std::sin(Tau * k * x / width + phase * k);
    pts.push_back({x, y});
  }
  // The two bottom corners close the outline for filling. Callers that stroke the crest alone must
  // drop these last two points first.
  pts.push_back({width, H});
  pts.push_back({0, H});
  return pts;
}

// Draws a bare trunk from its foot up to a top shifted sideways by lean. It takes its random
// numbers from the caller's generator and moves it on, so a caller that draws the same trunk twice
// has to hand in equal copies.
void Trunk(Painter& p, float x, float foot, float height, float lean, Color c, float width, ArtRandom& r) {
  const Vector2 top{x + lean, foot - height};
  p.Line({x, foot}, top, c, width, LineCap::Butt);
  // Shell-stripped stubs of branches and a splintered top.
  for (int i = 0; i < 2; ++i) {
    float t = r.Range(0.35f, 0.8f);
    // Scaling the lean by t keeps the stub on the slanted trunk: with height 40, lean 4 and t 0.5
    // it starts 2 pixels across and 20 up.
    Vector2 at{x + lean * t, foot - height * t};
    float dir = i % 2 ? 1.0f : -1.0f;
    p.Line(at, {at.x + dir * r.Range(4, 9), at.y - r.Range(3, 7)}, c, width * 0.45f, LineCap::Round);
  }
  const Vector2 splinter[] = {{top.x - width / 2, top.y + 3}, {top.x - 1, top.y - 3}, {top.x + 1, top.y + 1},
                              {top.x + width / 2, top.y - 2}, {top.x + width / 2, top.y + 4}};
  p.FillPolygon(splinter, c);
}

// Stacks three narrowing triangles that overlap. For height 10 the tiers run from 0 to 4.5, 2.7 to
// 7.2 and 5.3 to 9.8 above the foot, with half-widths 4.2, 3.2 and 2.2.
void Pine(Painter& p, float x, float foot, float height, Color c, Color snow) {
  for (int i = 0; i < 3; ++i) {
    float t = i / 3.0f, w = height * (0.42f - 0.1f * i);
    float y0 = foot - height * t * 0.8f, y1 = y0 - height * 0.45f;
    const Vector2 tri[] = {{x - w, y0}, {x + w, y0}, {x, y1}};
    p.FillPolygon(tri, c);
    // A snow colour with zero alpha means a bare tree. The cap reaches farther left than right, so
    // it looks blown to one side.
    if (snow.a > 0) {
      const Vector2 cap[] = {{x - w * 0.55f, y1 + height * 0.22f}, {x + w * 0.3f, y1 + height * 0.2f}, {x, y1}};
      p.FillPolygon(cap, snow);
    }
  }
  // The stem lies inside the lowest tier, 0.15 of the height against 0.45, so it has to come last
  // to be seen.
  p.Line({x, foot}, {x, foot - height * 0.15f}, Shade(c, 0.7f), 2, LineCap::Butt);
}

// Stands a house on foot, with h the height of the walls alone. A ruin ignores roof: its broken
// top is more wall, up to half of h higher, with a dark hole below; an intact roof adds 0.7 of h
// and overhangs 2 pixels each side.
void House(Painter& p, float x, float foot, float w, float h, bool ruined, Color wall, Color roof) {
  p.FillRect({x, foot - h, w, h}, wall);
  if (ruined) {
    const Vector2 broken[] = {{x - 1, foot - h}, {x + w * 0.3f, foot - h - h * 0.5f}, {x + w * 0.45f, foot - h - h * 0.2f},
                              {x + w * 0.6f, foot - h - h * 0.35f}, {x + w + 1, foot - h}};
    p.FillPolygon(broken, wall);
    p.FillRect({x + w * 0.55f, foot - h * 0.8f, w * 0.18f, h * 0.35f}, Shade(wall, 0.55f));
  } else {
    const Vector2 top[] = {{x - 2, foot - h}, {x + w / 2, foot - h - h * 0.7f}, {x + w + 2, foot - h}};
    p.FillPolygon(top, roof);
  }
}

void MudFar(Painter& p, const TerrainStyle& s) {
  // The seed is fixed for each picture, so a strip has the same layout whenever it is painted.
  // Adding or removing a draw from r shifts everything drawn from it afterwards.
  ArtRandom r(101);
  // The back ridge goes first, and is mixed towards the horizon's colour so that it looks farther
  // off than the one painted over it.
  p.FillPolygon(Ridge(FarW, 58, {{2, 7}, {5, 4}, {11, 2}}, 0.7f), Mix(s.farLand, s.skyHorizon, 0.35f));
  p.FillPolygon(Ridge(FarW, 70, {{3, 5}, {7, 3}}, 2.1f), s.farLand);
  // A shelled village and its smoke.
  for (float x0 : {180.0f, 610.0f}) {
    // Houses stand 22 pixels apart and are at most 20 wide, so their walls never meet. Even ones
    // are ruins.
    for (int i = 0; i < 4; ++i)
      House(p, x0 + i * 22, 74, r.Range(14, 20), r.Range(10, 18), i % 2 == 0, Shade(s.farLand, 0.78f), Shade(s.farLand, 0.7f));
    for (int k = 0; k < 6; ++k)
      Wrapped(FarW, [&](float dx) {
        // Puffs climb and swell to the right: the first has radius 6 at y 52, the sixth 18.5 at y
        // 17. Wrapped may run the shape more than once, so each x in it must include dx.
        p.FillCircle({x0 + 30 + dx + k * 9, 52.0f - k * 7}, 6.0f + k * 2.5f, Color::Hex(0x9A9690, 0.2f));
      });
  }
}

void GrassFar(Painter& p, const TerrainStyle& s) {
  ArtRandom r(103);
  p.FillPolygon(Ridge(FarW, 56, {{1, 6}, {3, 6}, {8, 2}}, 0.3f), Mix(s.farLand, s.skyHorizon, 0.3f));
  p.FillPolygon(Ridge(FarW, 68, {{2, 6}, {5, 3}}, 1.4f), s.farLand);
  // Poplar rows, a farm and a church spire.
  for (int i = 0; i < 14; ++i) {
    // Two rows of seven: x runs from 60 to 138, then jumps by 300 and runs from 451 to 529. The
    // farm at 520 is painted later and covers the end of the second row.
    float x = 60 + i * 13 + (i > 6 ? 300 : 0);
    p.FillEllipse({x, 58}, {4, r.Range(10, 14)}, Shade(s.farLand, 0.72f));
  }
  House(p, 520, 72, 26, 12, false, Color::Hex(0xC9C0AA), Color::Hex(0x8C4A3A));
  House(p, 552, 72, 16, 9, false, Color::Hex(0xBDB39C), Color::Hex(0x7E4436));
  p.FillRect({820, 50, 8, 22}, Color::Hex(0xA9A696));
  // The spire's base overhangs the 8-pixel tower by 2 on each side, and its tip stands over the
  // tower's middle at 824.
  const Vector2 spire[] = {{818, 50}, {830, 50}, {824, 30}};
  p.FillPolygon(spire, Color::Hex(0x7C7E78));
}

void SnowFar(Painter& p, const TerrainStyle& s) {
  // Mountains with snowy caps, then a lower wooded ridge.
  std::vector<Vector2> peaks;
  ArtRandom r(107);
  for (float x = 0; x <= FarW; x += 64) peaks.push_back({x, 0});
  // Odd points are summits and even ones valleys, with a step of 0, 5 or 10 to vary them: the
  // heights begin 52, 35, 62, 30, 57, 40.
  for (size_t i = 0; i < peaks.size(); ++i) peaks[i].y = (i % 2 ? 30.0f : 52.0f) + (i % 3) * 5.0f;
  // The seventeenth point would come out at 57 and the first is 52; copying it closes the seam
  // where the strip repeats.
  peaks.back().y = peaks.front().y;
  std::vector<Vector2> body = peaks;
  body.push_back({FarW, H});
  body.push_back({0, H});
  p.FillPolygon(body, Mix(s.farLand, s.skyHorizon, 0.2f));
  for (size_t i = 1; i + 1 < peaks.size(); ++i) {
    // Skips valleys: y grows downward, so a point below either neighbour is no summit. The two end
    // points are left out of the loop because they have a neighbour on one side only.
    if (peaks[i].y > peaks[i - 1].y || peaks[i].y > peaks[i + 1].y) continue;
    // The cap follows both flanks for 35% of the way to the next valley, and the two points
    // between them make its lower edge ragged.
    const Vector2 cap[] = {peaks[i], Vector2::Lerp(peaks[i], peaks[i + 1], 0.35f), {peaks[i].x + 6, peaks[i].y + 14},
                           {peaks[i].x - 5, peaks[i].y + 11}, Vector2::Lerp(peaks[i], peaks[i - 1], 0.35f)};
    p.FillPolygon(cap, Color::Hex(0xF6F9FB));
  }
  p.FillPolygon(Ridge(FarW, 70, {{3, 4}, {7, 2}}, 0.9f), Mix(s.farLand, Color::white(), 0.35f));
  for (int i = 0; i < 40; ++i) {
    float x = r.Range(0, FarW);
    // Position and height are drawn outside the lambda, so each copy Wrapped makes is the same
    // tree.
    const float h = r.Range(9, 14);
    Wrapped(FarW, [&](float dx) { Pine(p, x + dx, 76, h, Shade(s.nearLand, 1.4f), Color(0, 0, 0, 0)); });
  }
}

void SandFar(Painter& p, const TerrainStyle& s) {
  p.FillPolygon(Ridge(FarW, 60, {{1, 8}, {2, 5}, {5, 3}}, 0.2f), Mix(s.farLand, s.skyHorizon, 0.45f));
  // A flat-topped rock far off.
  const Vector2 mesa[] = {{300, 76}, {318, 46}, {372, 44}, {392, 76}};
  // Painted before the dunes, whose crest passes at about y 66 here and hides the rock's foot at
  // 76.
  p.FillPolygon(mesa, Mix(s.accent, s.skyHorizon, 0.45f));
  std::vector<Vector2> dunes = Ridge(FarW, 70, {{3, 6}, {4, 3}}, 1.7f);
  p.FillPolygon(dunes, s.farLand);
  // Sunlit crests.
  dunes.resize(dunes.size() - 2);
  p.StrokePolyline(dunes, A(s.groundLight, 0.8f), {2, LineCap::Round, LineJoin::Round}, false);
}

void SwampFar(Painter& p, const TerrainStyle& s) {
  ArtRandom r(109);
  // A dark, ragged treeline in the murk.
  std::vector<Vector2> canopy;
  for (float x = 0; x <= FarW; x += 12) canopy.push_back({x, 0});
  // Four slow waves of 6 pixels carry up to 5 pixels of jitter, so the treetops stay between y 39
  // and 61.
  for (size_t i = 0; i < canopy.size(); ++i) canopy[i].y = 50 + 6 * std::sin(Tau * 4 * canopy[i].x / FarW) + r.Range(-5, 5);
  canopy.back().y = canopy.front().y;
  canopy.push_back({FarW, H});
  canopy.push_back({0, H});
  p.FillPolygon(canopy, Mix(s.farLand, s.skyHorizon, 0.25f));
  for (int i = 0; i < 16; ++i) {
    float x = r.Range(0, FarW);
    const float h = r.Range(14, 26), lean = r.Range(-3, 3);
    // Trunk draws random numbers itself, so the state is saved and each copy starts from it;
    // otherwise the two halves of a trunk cut by the seam would have different stubs.
    const ArtRandom branches = r;
    Wrapped(FarW, [&](float dx) {
      ArtRandom same = branches;
      Trunk(p, x + dx, 60, h, lean, Shade(s.farLand, 0.8f), 3, same);
    });
    // Only the copies moved on while the stubs were drawn. This step keeps the next trunk's x from
    // reusing the number that set this one's first stub.
    r.NextU32();
  }
  // Mist over the trunks' feet. It fades in from the haze colour at zero alpha at y 58 to 0.65 at
  // y 80, so no hard edge shows.
  p.FillRect({0, 58, FarW, 38}, Paint::Linear({0, 58}, {0, 80}, A(s.haze, 0), A(s.haze, 0.65f)));
}

void BeachFar(Painter& p, const TerrainStyle& s) {
  // The sea to the horizon, a headland and a distant ship.
  const float horizon = 50;
  p.FillRect({0, horizon, FarW, H - horizon},
             Paint::Linear({0, horizon}, {0, H}, Mix(s.nearLand, s.skyHorizon, 0.35f), Shade(s.nearLand, 0.85f)));
  // The foot sits one pixel below the horizon line, so no sky shows between land and sea.
  const Vector2 headland[] = {{640, horizon + 1}, {662, 36}, {700, 30}, {760, 34}, {800, horizon + 1}};
  p.FillPolygon(headland, s.farLand);
  p.FillRect({230, 44, 26, 5}, Color::Hex(0x3A4650));
  p.FillRect({238, 38, 4, 6}, Color::Hex(0x3A4650));
  p.FillRect({246, 40, 3, 4}, Color::Hex(0x3A4650));
  ArtRandom r(113);
  for (int i = 0; i < 40; ++i) {
    float x = r.Range(0, FarW), y = r.Range(horizon + 4, H - 6), len = r.Range(6, 16);
    Wrapped(FarW, [&](float dx) { p.Line({x + dx, y}, {x + dx + len, y}, A(Color::white(), 0.35f), 1); });
  }
}

void MudNear(Painter& p, const TerrainStyle& s) {
  ArtRandom r(201);
  p.FillPolygon(Ridge(NearW, 80, {{2, 3}, {5, 2}}, 0.5f), Mix(s.ground, s.farLand, 0.4f));
  for (int i = 0; i < 9; ++i) {
    float x = 30 + i * 84 + r.Range(-20, 20);
    // These trunks are not wrapped, so r itself goes in and the stubs move it on for the next
    // trunk.
    Trunk(p, x, 84, r.Range(30, 58), r.Range(-6, 6), s.nearLand, r.Range(4, 6.5f), r);
  }
  // Pickets with a sagging wire between them.
  for (int i = 0; i < 6; ++i) p.Line({400.0f + i * 22, 86}, {401.0f + i * 22, 74}, s.nearLand, 2, LineCap::Butt);
  // Six pickets leave five spans, each ending at the x where the next begins.
  for (int i = 0; i < 5; ++i)
    p.Line({400.0f + i * 22, 76}, {422.0f + i * 22, 78}, A(Color::Hex(0x8A8A86), 0.9f), 0.8f);
}

void GrassNear(Painter& p, const TerrainStyle& s) {
  ArtRandom r(203);
  p.FillPolygon(Ridge(NearW, 80, {{1, 3}, {4, 2}}, 1.1f), Mix(s.ground, s.farLand, 0.25f));
  // Hedgerows and two broad trees.
  for (int i = 0; i < 70; ++i) {
    float x = r.Range(0, NearW);
    // Leaves gaps in the hedge: 768 is three times 256, so bushes start at x 0 to 170, 256 to 426
    // and 512 to 682. Because the strip holds a whole number of periods, the pattern also carries
    // on across the seam.
    if (std::fmod(x, 256.0f) > 170) continue;
    const float y = r.Range(74, 80), rad = r.Range(5, 8);
    Wrapped(NearW, [&](float dx) { p.FillCircle({x + dx, y}, rad, i % 3 ? s.nearLand : Shade(s.nearLand, 0.8f)); });
  }
  for (float x : {200.0f, 560.0f}) {
    p.Line({x, 84}, {x + 1, 56}, Color::Hex(0x3A2E22), 4, LineCap::Butt);
    // Seven overlapping circles around the trunk's top at y 56 merge into one crown; the
    // alternating shades keep it from looking flat.
    for (int k = 0; k < 7; ++k)
      p.FillCircle({x + r.Range(-16, 16), r.Range(36, 56)}, r.Range(9, 13), k % 2 ? s.nearLand : Shade(s.nearLand, 1.15f));
  }
}

void SnowNear(Painter& p, const TerrainStyle& s) {
  ArtRandom r(207);
  std::vector<Vector2> drift = Ridge(NearW, 78, {{2, 4}, {5, 2}}, 0.4f);
  p.FillPolygon(drift, s.groundDark);
  // Painting the same outline again 2 pixels lower leaves a thin dark line along the crest. The
  // bottom corners move to 98 as well, which is past the picture's last row.
  for (auto& v : drift) v.y += 2;
  p.FillPolygon(drift, s.ground);
  for (int i = 0; i < 16; ++i) {
    float x = r.Range(0, NearW);
    // Two woods with a clearing after each: 768 is twice 384, so trees stand at x 0 to 200 and 384
    // to 584.
    if (std::fmod(x, 384.0f) > 200) continue;
    const float h = r.Range(26, 44);
    Wrapped(NearW, [&](float dx) { Pine(p, x + dx, 82, h, s.nearLand, Color::Hex(0xF2F6F9)); });
  }
}

void SandNear(Painter& p, const TerrainStyle& s) {
  ArtRandom r(209);
  std::vector<Vector2> dune = Ridge(NearW, 76, {{2, 7}, {3, 3}}, 0.9f);
  p.FillPolygon(dune, s.nearLand);
  // The lit face of each dune and its crest.
  std::vector<Vector2> crest(dune.begin(), dune.end() - 2);
  p.StrokePolyline(crest, s.groundLight, {2.5f, LineCap::Round, LineJoin::Round}, false);
  for (int i = 0; i < 5; ++i) {
    float x = r.Range(40, NearW - 40);
    const Vector2 rock[] = {{x - 12, 86}, {x - 8, 74}, {x + 3, 70}, {x + 12, 86}};
    p.FillPolygon(rock, s.accent);
  }
  // A lone palm.
  p.StrokePolyline(std::vector<Vector2>{{600, 84}, {604, 66}, {610, 50}}, Color::Hex(0x6E5434),
                   {3, LineCap::Butt, LineJoin::Round}, false);
  // Frond angles in degrees, turned to radians by 0.01745. Since y grows downward, negative angles
  // point up, and the added 6 makes the tips droop: -110 ends near (604.5, 46.6).
  for (float a : {-150.0f, -110.0f, -60.0f, -20.0f, 20.0f})
    p.Line({610, 50}, {610 + 16 * std::cos(a * 0.01745f), 50 + 10 * std::sin(a * 0.01745f) + 6}, Color::Hex(0x5A6A2C), 3);
}

void SwampNear(Painter& p, const TerrainStyle& s) {
  ArtRandom r(211);
  // Water first, from y 80 to the bottom; the reeds and trunks are rooted at 86 and so stand in
  // it.
  p.FillRect({0, 80, NearW, 16}, s.accent);
  for (int i = 0; i < 120; ++i) {
    float x = r.Range(0, NearW), h = r.Range(10, 26), lean = r.Range(-3, 3);
    Wrapped(NearW, [&](float dx) {
      p.Line({x + dx, 86}, {x + dx + lean, 86 - h}, i % 3 ? s.nearLand : Color::Hex(0x6A6A38), 1.5f);
    });
  }
  for (float x : {150.0f, 470.0f, 690.0f}) {
    Trunk(p, x, 86, r.Range(40, 60), r.Range(-8, 8), Color::Hex(0x26261C), 6, r);
    for (int k = 0; k < 3; ++k)
      p.Line({x + r.Range(-4, 4), r.Range(46, 60)}, {x + r.Range(-6, 6), r.Range(60, 70)}, A(Color::Hex(0x6A7A4A), 0.8f), 1.5f);
  }
}

void BeachNear(Painter& p, const TerrainStyle& s) {
  ArtRandom r(213);
  // Breakers rolling in just beyond the water's edge.
  for (int row = 0; row < 3; ++row) {
    // Each row has its own wave count (6, 7, 8) and phase, so the crests do not line up. Lower
    // rows are nearer and get thicker, denser strokes: width 2, 3, 4 and alpha 0.55, 0.7, 0.85.
    std::vector<Vector2> wave = Ridge(NearW, 66.0f + row * 7, {{6 + row, 1.5f}, {13, 0.8f}}, row * 1.3f);
    wave.resize(wave.size() - 2);
    p.StrokePolyline(wave, A(s.accent, 0.55f + 0.15f * row), {2.0f + row, LineCap::Round, LineJoin::Round}, false);
  }
  // Wooden groynes and rocks at the surf.
  for (float x : {120.0f, 420.0f}) {
    // Five posts to a groyne, 9 pixels apart, each top one pixel lower than the last.
    for (int k = 0; k < 5; ++k) p.Line({x + k * 9, 88}, {x + k * 9, 70.0f + k}, Color::Hex(0x4A3C2C), 3, LineCap::Butt);
  }
  for (int i = 0; i < 4; ++i) {
    float x = r.Range(200, 700);
    p.FillEllipse({x, 80}, {r.Range(8, 14), 5}, Color::Hex(0x5A5E5C));
    p.Line({x - 10, 84}, {x + 10, 84}, A(s.accent, 0.8f), 1.5f);
  }
}

}  // namespace

// The colour changes only from top to bottom, so 8 pixels of width are enough for a picture that
// gets stretched sideways.
void Sky(Painter& p, TERRAIN terrain) {
  const TerrainStyle& s = StyleOf(terrain);
  p.FillRect({0, 0, 8, 128}, Paint::Linear({0, 0}, {0, 128}, s.skyTop, s.skyHorizon));
}

// Picks the far strip's painter by terrain. There is no default, so a new terrain without a case
// here would get an empty, see-through strip; the same holds for the horizon below.
void FarLand(Painter& p, TERRAIN terrain) {
  const TerrainStyle& s = StyleOf(terrain);
  switch (terrain) {
    case TERRAIN::Mud: MudFar(p, s); break;
    case TERRAIN::Grass: GrassFar(p, s); break;
    case TERRAIN::Snow: SnowFar(p, s); break;
    case TERRAIN::Sand: SandFar(p, s); break;
    case TERRAIN::Swamp: SwampFar(p, s); break;
    case TERRAIN::Beach: BeachFar(p, s); break;
  }
}

void Horizon(Painter& p, TERRAIN terrain) {
  const TerrainStyle& s = StyleOf(terrain);
  switch (terrain) {
    case TERRAIN::Mud: MudNear(p, s); break;
    case TERRAIN::Grass: GrassNear(p, s); break;
    case TERRAIN::Snow: SnowNear(p, s); break;
    case TERRAIN::Sand: SandNear(p, s); break;
    case TERRAIN::Swamp: SwampNear(p, s); break;
    case TERRAIN::Beach: BeachNear(p, s); break;
  }
}

}  // namespace kw::terrain_paint
