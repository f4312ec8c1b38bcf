// The field's own pictures: ground cells, the surface edge, the shade and the decals.
#include <cmath>
#include <vector>

#include "util/art_random.h"
#include "world/terrain_paint.h"

namespace kw::terrain_paint {
namespace {

constexpr float Tau = 6.2831853f;

Color A(Color c, float alpha) { return c.WithAlpha(alpha); }

// A blade of grass or a reed from its root, leaning.
void Blade(Painter& p, Vector2 root, float height, float lean, Color c, float width) {
  p.Line(root, {root.x + lean, root.y - height}, c, width, LineCap::Round);
}

}  // namespace

// Paints one 64 by 64 ground cell: the flat ground colour over the whole square, then a scatter of
// marks that depends on the terrain. The edge picture calls this too, so a change here also shows
// along the field's far side.
void Fill(Painter& p, TERRAIN terrain, int variant) {
  const TerrainStyle& s = StyleOf(terrain);
  p.FillRect({0, 0, 64, 64}, s.ground);
  // Variants are 13 apart and terrains 97, so variants 0 to 3 (at most 39) never reach the next
  // terrain's seeds and each cell has its own layout.
  ArtRandom r(static_cast<uint32_t>(terrain) * 97 + variant * 13 + 1);
  // A random point at least margin pixels in from every side. Match it to the mark's size: grass
  // blotches reach 12 pixels at most and use 14, so the cell's border does not cut them.
  auto at = [&](float margin) { return Vector2{r.Range(margin, 64 - margin), r.Range(margin, 64 - margin)}; };
  switch (terrain) {
    case TERRAIN::Mud:
      for (int i = 0; i < 3; ++i) {
        Vector2 a = at(10);
        p.Line(a, {a.x + r.Range(8, 14), a.y + r.Range(-1.5f, 1.5f)}, A(s.groundDark, 0.55f), 1.6f);
      }
      for (int i = 0; i < 9; ++i) p.FillEllipse(at(6), {r.Range(2, 5), r.Range(1, 2.2f)}, A(s.groundDark, 0.6f));
      // Light specks go over the dark lumps, so they are not lost beneath them.
      for (int i = 0; i < 6; ++i) p.FillEllipse(at(4), {r.Range(1, 2), r.Range(0.7f, 1.3f)}, A(s.groundLight, 0.8f));
      break;
    case TERRAIN::Grass:
      for (int i = 0; i < 2; ++i) p.FillEllipse(at(14), {r.Range(8, 12), r.Range(3, 5)}, A(s.groundDark, 0.3f));
      for (int i = 0; i < 44; ++i) {
        // The root is drawn first and kept in a variable, since the blade's height and lean come
        // from the same generator.
        Vector2 a = at(5);
        // One blade in three is light: of 44, 15 are light and 29 dark.
        Blade(p, a, r.Range(2.5f, 5), r.Range(-1.5f, 1.5f), A(i % 3 ? s.groundDark : s.groundLight, 0.75f), 1.2f);
      }
      break;
    case TERRAIN::Snow:
      for (int i = 0; i < 5; ++i) p.FillEllipse(at(12), {r.Range(6, 10), r.Range(1.3f, 2.6f)}, A(s.groundDark, 0.3f));
      // Light streaks follow the dark ones and partly cover them, which reads as gentle relief
      // rather than as separate spots.
      for (int i = 0; i < 5; ++i) p.FillEllipse(at(10), {r.Range(5, 9), r.Range(1, 2)}, A(s.groundLight, 0.8f));
      for (int i = 0; i < 6; ++i) p.FillCircle(at(4), 0.7f, A(s.groundDark, 0.5f));
      break;
    case TERRAIN::Sand:
      for (int i = 0; i < 4; ++i) {
        Vector2 a = at(12);
        float w = r.Range(8, 11);
        std::vector<Vector2> arc;
        for (int k = 0; k <= 6; ++k) {
          float t = k / 6.0f;
          // Seven points along half a sine wave: the ripple is level at both ends and 2.2 pixels
          // higher in the middle. With w at most 11 and a margin of 12 it stays inside the cell.
          arc.push_back({a.x - w + 2 * w * t, a.y - 2.2f * std::sin(t * 3.14159f)});
        }
        p.StrokePolyline(arc, A(s.groundDark, 0.4f), {1.5f, LineCap::Round, LineJoin::Round}, false);
        // The same curve moved up 1.5 pixels and stroked lighter gives each dark ripple a lit
        // upper side.
        for (auto& v : arc) v.y -= 1.5f;
        p.StrokePolyline(arc, A(s.groundLight, 0.6f), {1.1f, LineCap::Round, LineJoin::Round}, false);
      }
      for (int i = 0; i < 7; ++i) p.FillCircle(at(4), r.Range(0.6f, 1.1f), A(s.groundDark, 0.5f));
      break;
    case TERRAIN::Swamp:
      for (int i = 0; i < 4; ++i) p.FillEllipse(at(9), {r.Range(4, 8), r.Range(1.5f, 3)}, A(s.groundDark, 0.6f));
      // Accent-coloured specks, painted after the dark blotches and before the blades, so blades
      // may cross them.
      for (int i = 0; i < 2; ++i) p.FillEllipse(at(8), {r.Range(2, 4), r.Range(0.8f, 1.4f)}, A(s.accent, 0.9f));
      for (int i = 0; i < 24; ++i) {
        Vector2 a = at(5);
        Blade(p, a, r.Range(2.5f, 5.5f), r.Range(-1.5f, 1.5f), A(i % 2 ? s.groundLight : s.groundDark, 0.7f), 1.1f);
      }
      break;
    case TERRAIN::Beach:
      for (int i = 0; i < 2; ++i) p.FillEllipse(at(12), {r.Range(7, 10), r.Range(2, 3.5f)}, A(s.groundDark, 0.22f));
      for (int i = 0; i < 16; ++i) p.FillCircle(at(3), r.Range(0.5f, 0.9f), A(s.groundDark, 0.5f));
      for (int i = 0; i < 3; ++i) p.FillEllipse(at(5), {1.6f, 1.0f}, A(s.groundLight, 0.95f));
      break;
  }
}

// Paints the far edge of the field: ground below a wavy line, nothing above it. The order matters:
// the ground is filled, the part above the line is erased, the lip is shaded, and only then come
// the details, so that blades, clods and foam may rise above the line without being erased.
void Edge(Painter& p, TERRAIN terrain, int variant) {
  const TerrainStyle& s = StyleOf(terrain);
  ArtRandom r(static_cast<uint32_t>(terrain) * 131 + variant * 7 + 3);
  // The surface line; whole waves of the cell, so it starts and ends at EdgeLineY.
  const float a1 = r.Range(-1.6f, 1.6f), a3 = r.Range(-0.9f, 0.9f);
  // The two waves together stray at most 1.6 + 0.9 = 2.5 pixels from EdgeLineY. Details call this
  // with their own x, so they sit on the surface wherever it goes.
  auto line = [&](float x) { return EdgeLineY + a1 * std::sin(Tau * x / 64) + a3 * std::sin(Tau * 3 * x / 64); };
  // Fills a strip that follows the line; from and to are distances below it, and a negative one
  // lies above. The outline runs right along the top and back left along the bottom. A to of 90 or
  // more means straight down to the picture's last row, 96.
  auto band = [&](float from, float to, const Paint& paint) {
    std::vector<Vector2> pts;
    for (int x = 0; x <= 64; x += 4) pts.push_back({float(x), line(float(x)) + from});
    for (int x = 64; x >= 0; x -= 4) pts.push_back({float(x), to >= 90 ? 96.0f : line(float(x)) + to});
    p.FillPolygon(pts, paint);
  };
  // The ground cell below the edge carries the same marks as the field; above the line is air.
  p.Save();
  // Fill paints at the origin, so the shift puts its cell in the lower 64 of the 96 rows.
  p.Translate({0, 32});
  Fill(p, terrain, variant % 4);
  p.Restore();
  {
    std::vector<Vector2> air{{0, 0}, {64, 0}};
    for (int x = 64; x >= 0; x -= 4) air.push_back({float(x), line(float(x))});
    p.SetComposite(Composite::Erase);
    // When erasing, the colour does not show; an opaque one removes the covered pixels completely.
    p.FillPolygon(air, Color::white());
    // Back to normal painting, or everything after this would cut holes too.
    p.SetComposite(Composite::Over);
  }
  // A lip that fades out 14 pixels below the mean line. Its gradient is straight, while the strip
  // it fills follows the waves.
  band(0, 96, Paint::Linear({0, EdgeLineY}, {0, EdgeLineY + 14}, A(s.lip, 0.9f), A(s.lip, 0)));
  switch (terrain) {
    case TERRAIN::Mud:
      for (int i = 0; i < 7; ++i) {
        float x = r.Range(4, 60);
        p.FillEllipse({x, line(x) + 1}, {r.Range(3, 6), r.Range(1.6f, 3)}, s.groundDark);
        // The highlight sits a pixel up and to the left of the clod, so the clod looks lit from
        // there.
        p.FillEllipse({x - 1, line(x)}, {r.Range(1.5f, 3), 1}, A(s.groundLight, 0.6f));
      }
      // One of the variants has a leaning stake, rooted 2 pixels under the line and reaching 9
      // above it.
      if (variant == 1) p.Line({40, line(40) + 2}, {45, line(40) - 9}, s.nearLand, 2.2f, LineCap::Butt);
      break;
    case TERRAIN::Grass:
      for (int i = 0; i < 46; ++i) {
        float x = r.Range(2, 62);
        // Roots start 2 pixels below the line, so no gap shows between blade and ground where the
        // surface slopes.
        Blade(p, {x, line(x) + 2}, r.Range(3, 9), r.Range(-2.5f, 2.5f), i % 3 ? s.groundDark : s.groundLight, 1.3f);
      }
      // Variant 2 has no accent dots, so they do not turn up in every cell along the edge.
      if (variant != 2)
        for (int i = 0; i < 3; ++i) {
          float x = r.Range(6, 58);
          p.FillCircle({x, line(x) - r.Range(5, 8)}, 1.6f, s.accent);
        }
      break;
    case TERRAIN::Snow:
      // The snow lies from 2 pixels above the line to 4 below. The shadow strip starts at 3,
      // overlapping it by one pixel so that no ground shows between them.
      band(-2, 4, s.groundLight);
      band(3, 9, A(s.groundDark, 0.45f));
      for (int i = 0; i < 4; ++i) {
        float x = r.Range(6, 58);
        p.FillEllipse({x, line(x) - 0.5f}, {r.Range(4, 8), r.Range(1.5f, 2.5f)}, s.groundLight);
      }
      break;
    case TERRAIN::Sand:
      band(-1, 2, s.groundLight);
      band(2, 8, A(s.groundDark, 0.4f));
      for (int i = 0; i < 2; ++i) {
        float x = r.Range(10, 54);
        // Five blades share one root and differ in height and lean, which makes a tuft.
        for (int k = 0; k < 5; ++k) Blade(p, {x, line(x) + 1}, r.Range(3, 6), r.Range(-3, 3), s.nearLand, 1.0f);
      }
      break;
    case TERRAIN::Swamp:
      // A band from 1 pixel above the line to 4 below; the short glints that follow lie 1 pixel
      // under the line, within it.
      band(-1, 4, A(s.accent, 0.95f));
      for (int i = 0; i < 3; ++i) {
        float x = r.Range(6, 56);
        p.Line({x, line(x) + 1}, {x + r.Range(3, 7), line(x) + 1}, A(s.haze, 0.5f), 0.8f);
      }
      for (int i = 0; i < 22; ++i) {
        float x = r.Range(3, 61);
        // Height and lean are kept in variables because the seed head below needs the same values
        // to find the tip.
        float h = r.Range(8, 22), lean = r.Range(-2.5f, 2.5f);
        Blade(p, {x, line(x) + 2}, h, lean, i % 2 ? s.groundLight : s.nearLand, 1.2f);
        // Every fifth reed, 5 of the 22, carries a head centred on its tip at x + lean and h above
        // the root.
        if (i % 5 == 0) p.FillEllipse({x + lean, line(x) + 2 - h}, {1.2f, 2.6f}, Color::Hex(0x4A3520));
      }
      break;
    case TERRAIN::Beach:
      band(2, 10, A(s.lip, 0.55f));
      // Surf from 2.5 pixels above the line to 2 below, where the darker strip painted just before
      // begins.
      band(-2.5f, 2, s.accent);
      for (int i = 0; i < 5; ++i) {
        float x = r.Range(4, 54);
        // Starts at 54 at most and runs up to 10 pixels, so it ends by 64 and is not cut off at
        // the cell's side.
        p.Line({x, line(x) + 3.5f}, {x + r.Range(5, 10), line(x) + 3.8f}, A(s.accent, 0.8f), 1.0f);
      }
      break;
  }
}

void GroundShade(Painter& p, TERRAIN terrain) {
  const TerrainStyle& s = StyleOf(terrain);
  // Stops are fractions of the 256 rows: haze falls from 0.5 at the top to 0.2 at row 15 and is
  // gone by row 56. Rows 56 to 141 are clear, and then black deepens to 0.32 at the bottom.
  p.FillRect({0, 0, 8, 256}, Paint::Linear({0, 0}, {0, 256},
                                           {{0, A(s.haze, 0.5f)},
                                            {0.06f, A(s.haze, 0.2f)},
                                            {0.22f, A(s.haze, 0)},
                                            {0.55f, Color(0, 0, 0, 0)},
                                            {1, Color(0, 0, 0, 0.32f)}}));
}

void Patch(Painter& p, TERRAIN terrain, int variant) {
  const TerrainStyle& s = StyleOf(terrain);
  const Color c = variant == 0 ? s.groundDark : s.groundLight;
  ArtRandom r(static_cast<uint32_t>(terrain) * 29 + variant * 3 + 5);
  // Layered soft lumps: thickest in the middle, fading out well inside the picture.
  for (int i = 0; i < 14; ++i) {
    // Centres and radii are bounded together: x stays within 10 to 246 of 256 and y within 12 to
    // 68 of 80, so no lump is cut by the border.
    Vector2 at{r.Range(70, 186), r.Range(32, 48)};
    Vector2 rad{r.Range(30, 60), r.Range(10, 20)};
    // At 0.07 each, all fourteen lumps on one spot would cover about 64%, so the ground always
    // shows through.
    p.FillEllipse(at, rad, A(c, 0.07f));
  }
}

// The size depends on the variant alone. The atlas and Decal both ask here, which keeps canvas and
// drawing in step. Many shapes below use fixed coordinates, so a changed size means checking those
// shapes in every terrain. The variant must be 0 to 5, as nothing checks it.
PixelSize DecalSize(TERRAIN terrain, int variant) {
  (void)terrain;
  static const PixelSize sizes[terrain_sprite::DecalVariants] = {{104, 32}, {72, 24}, {56, 28}, {64, 36}, {48, 24}, {80, 28}};
  return sizes[variant];
}

void Decal(Painter& p, TERRAIN terrain, int variant) {
  const TerrainStyle& s = StyleOf(terrain);
  const PixelSize size = DecalSize(terrain, variant);
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  const Vector2 c{w / 2, h / 2};
  // Terrain and variant alone decide the seed, so a decal comes out the same on each painting.
  ArtRandom r(static_cast<uint32_t>(terrain) * 17 + variant * 5 + 11);
  // A shell hole as seen from the slant: a rim of thrown earth round a dark bowl.
  auto crater = [&](Color rim, Color bowl, Color inner) {
    // Three nested ellipses, each 1 pixel lower than the last, so more of the far wall shows. At
    // 104 by 32 the radii are 51 by 15, 46 by 12 and 38 by 9; a picture must be wider than 28 and
    // taller than 14 for the innermost to exist.
    p.FillEllipse(c, {w / 2 - 1, h / 2 - 1}, rim);
    p.FillEllipse({c.x, c.y + 1}, {w / 2 - 6, h / 2 - 4}, bowl);
    p.FillEllipse({c.x, c.y + 2}, {w / 2 - 14, h / 2 - 7}, inner);
  };
  auto puddle = [&](Color water, Color glint) {
    // Bank first, then the water inside it, then the glint. The water is 1 pixel low, which leaves
    // a thicker bank at the top.
    p.FillEllipse(c, {w / 2 - 1, h / 2 - 1}, A(s.groundDark, 0.9f));
    p.FillEllipse({c.x, c.y + 1}, {w / 2 - 4, h / 2 - 3}, water);
    p.Line({c.x - w / 5, c.y - 1}, {c.x + w / 8, c.y - 2}, glint, 1.4f);
  };
  auto tuft = [&](Color a, Color b, int blades, float height) {
    for (int i = 0; i < blades; ++i) {
      float x = r.Range(w * 0.25f, w * 0.75f);
      // Roots stand 2 pixels above the bottom, so height has to stay below the picture's height
      // less 2: the tallest use is 20 in a picture 24 high.
      Blade(p, {x, h - 2}, r.Range(height * 0.5f, height), r.Range(-4, 4), i % 2 ? a : b, 1.4f);
    }
  };
  auto stones = [&](Color stone, Color shade, int n) {
    for (int i = 0; i < n; ++i) {
      Vector2 at{r.Range(8, w - 8), r.Range(h * 0.45f, h - 6)};
      Vector2 rad{r.Range(3, 7), r.Range(2, 4)};
      // The shade is the same ellipse 1.5 pixels lower, so once the stone covers it a thin
      // crescent is left underneath.
      p.FillEllipse({at.x, at.y + 1.5f}, rad, shade);
      p.FillEllipse(at, rad, stone);
    }
  };
  switch (terrain) {
    case TERRAIN::Mud:
      // Cases 0 to 4 are spelled out in each terrain and default draws variant 5.
      switch (variant) {
        case 0: crater(s.groundLight, s.groundDark, Color::Hex(0x1E1710)); break;
        case 1: puddle(s.accent, A(Color::white(), 0.55f)); break;
        // The crater shape again, with the accent colour in place of a dark bottom, so the hole
        // looks filled.
        case 2: crater(s.groundLight, s.groundDark, A(s.accent, 0.9f)); break;
        case 3:
          p.Line({8, 26}, {54, 18}, Color::Hex(0x5C4630), 5, LineCap::Butt);
          p.Line({14, 30}, {44, 27}, Color::Hex(0x4A3826), 4, LineCap::Butt);
          break;
        case 4: stones(Color::Hex(0x77695A), s.groundDark, 4); break;
        default: p.FillEllipse(c, {w / 2 - 2, h / 2 - 2}, A(s.groundDark, 0.7f)); break;
      }
      break;
    case TERRAIN::Grass:
      switch (variant) {
        case 0: crater(Color::Hex(0x6B5535), Color::Hex(0x4A3A24), Color::Hex(0x2E2416)); break;
        case 1:
          tuft(s.groundDark, s.groundLight, 10, 10);
          // Dots go on after the blades and stay near the tops, at y 6 to 14, so they sit on the
          // tuft.
          for (int i = 0; i < 6; ++i) p.FillCircle({r.Range(14, 58), r.Range(6, 14)}, 2.2f, s.accent);
          break;
        case 2: tuft(s.groundDark, s.groundLight, 12, 16); break;
        case 3:
          for (int i = 0; i < 6; ++i)
            p.FillCircle({r.Range(16, 48), r.Range(14, 26)}, r.Range(6, 10), i % 2 ? s.nearLand : s.groundDark);
          break;
        case 4: p.FillEllipse(c, {w / 2 - 2, h / 2 - 2}, A(s.groundLight, 0.55f)); break;
        default:
          p.FillEllipse(c, {w / 2 - 2, h / 2 - 3}, A(s.groundDark, 0.55f));
          for (int i = 0; i < 7; ++i) p.FillCircle({r.Range(10, 70), r.Range(8, 20)}, 1.5f, Color::Hex(0xEDEBD8));
          break;
      }
      break;
    case TERRAIN::Snow:
      switch (variant) {
        case 0:
          // Shadow first and lower, then a smaller light mound up and to the left, which leaves
          // the shadow showing below and to the right.
          p.FillEllipse({c.x, c.y + 3}, {w / 2 - 2, h / 2 - 5}, A(s.groundDark, 0.6f));
          p.FillEllipse({c.x - 4, c.y}, {w / 2 - 8, h / 2 - 7}, s.groundLight);
          break;
        case 1: stones(Color::Hex(0x5F666E), Color::Hex(0x9FB0BF), 3); break;
        case 2: crater(Color::Hex(0xC7D0D8), Color::Hex(0x6E6A62), Color::Hex(0x4A4640)); break;
        case 3:
          for (int i = 0; i < 7; ++i)
            p.Line({32, 34}, {32 + r.Range(-20, 20), r.Range(8, 22)}, Color::Hex(0x4E4236), 1.3f);
          break;
        case 4: puddle(Color::Hex(0xB9D2E2), A(Color::white(), 0.9f)); break;
        default:
          // A staggered trail: marks 12 pixels apart from x 10 to 70, alternating between y 12 and
          // 18.
          for (int i = 0; i < 6; ++i) p.FillEllipse({10.0f + i * 12, 12.0f + (i % 2) * 6}, {2.5f, 1.5f}, A(s.groundDark, 0.8f));
          break;
      }
      break;
    case TERRAIN::Sand:
      switch (variant) {
        case 0: crater(s.groundLight, s.groundDark, Color::Hex(0x8E6A38)); break;
        case 1: stones(s.accent, Color::Hex(0x9A7444), 3); break;
        case 2:
          for (int i = 0; i < 9; ++i)
            p.Line({28, 26}, {28 + r.Range(-18, 18), r.Range(6, 18)}, Color::Hex(0x7D6A3A), 1.3f);
          break;
        case 3:
          p.FillEllipse({c.x, c.y + 4}, {w / 2 - 2, h / 2 - 6}, A(s.groundDark, 0.5f));
          p.FillEllipse({c.x - 3, c.y + 1}, {w / 2 - 6, h / 2 - 8}, s.groundLight);
          break;
        case 4: stones(Color::Hex(0x9C7E5A), Color::Hex(0x8E6A3C), 2); break;
        default:
          for (int i = 0; i < 3; ++i)
            p.Line({8, 8.0f + i * 7}, {72, 10.0f + i * 7}, A(s.groundDark, 0.45f), 1.5f);
          break;
      }
      break;
    case TERRAIN::Swamp:
      switch (variant) {
        case 0: puddle(s.accent, A(s.haze, 0.6f)); break;
        case 1: tuft(s.groundLight, s.nearLand, 12, 20); break;
        case 2:
          // The puddle has to come first, since the small ellipses lie on its water.
          puddle(s.accent, A(s.haze, 0.5f));
          for (int i = 0; i < 3; ++i) p.FillEllipse({r.Range(14, 42), r.Range(10, 18)}, {4, 2}, Color::Hex(0x5E7A3A));
          break;
        case 3:
          p.Line({8, 26}, {56, 20}, Color::Hex(0x3A3222), 6, LineCap::Round);
          // A thinner streak painted over the log's upper side, shorter than the log so that both
          // its ends stay bare.
          p.Line({12, 24}, {40, 21}, Color::Hex(0x5E6A34), 2.5f, LineCap::Round);
          break;
        case 4: p.FillEllipse(c, {w / 2 - 2, h / 2 - 2}, A(s.groundDark, 0.8f)); break;
        // The same puddle as variant 0 in a smaller picture, 80 by 28 against 104 by 32, with a
        // fainter glint.
        default: puddle(s.accent, A(s.haze, 0.5f)); break;
      }
      break;
    case TERRAIN::Beach:
      switch (variant) {
        case 0: crater(s.groundLight, s.groundDark, Color::Hex(0x9C8A60)); break;
        case 1:
          p.Line({8, 16}, {62, 10}, Color::Hex(0x8C7A5C), 4, LineCap::Round);
          // A side branch that starts on the main stick and rises to the right, at half its
          // thickness.
          p.Line({40, 12}, {50, 4}, Color::Hex(0x8C7A5C), 2, LineCap::Round);
          break;
        case 2:
          for (int i = 0; i < 5; ++i) p.FillEllipse({r.Range(8, 48), r.Range(8, 20)}, {2.2f, 1.4f}, Color::Hex(0xF6EFE0));
          break;
        case 3:
          // One open zigzag stroke; the round joins soften its corners.
          p.StrokePolyline(std::vector<Vector2>{{6, 24}, {20, 18}, {34, 24}, {48, 17}, {60, 22}}, Color::Hex(0x4E5A2E),
                           {2.2f, LineCap::Round, LineJoin::Round}, false);
          break;
        case 4:
          // A dark patch at the foot, painted before the post so that the post stands in it. The
          // post leans 1 pixel and ends 2 below the picture's top.
          p.FillEllipse({24, 20}, {5, 2}, A(s.groundDark, 0.6f));
          p.Line({24, 20}, {25, 2}, Color::Hex(0x5A4A34), 3.5f, LineCap::Butt);
          break;
        default: p.FillEllipse(c, {w / 2 - 2, h / 2 - 2}, A(s.lip, 0.45f)); break;
      }
      break;
  }
}

}  // namespace kw::terrain_paint
