/*
 * Draws one hat or helmet, picked by the look's headgear value, as a few layered shapes around the
 * head's centre. Coordinates are fixed in head space, so the caller's current transform must
 * already place and tilt the head. Within each drawing the order of calls is the depth: parts that
 * should be partly hidden, such as straps, crests and plumes, come before the crown or shell.
 * Colours derive from the look's hat, trim and leather, apart from one fixed badge colour.
 */
#include "units/art/headgear.h"

#include <cmath>
#include <vector>

namespace kw::art {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Points along an elliptical arc from degrees a to b (counter-clockwise from +x).
std::vector<Vector2> Arc(Vector2 c, Vector2 r, float a, float b, int steps = 10) {
  // Gives steps + 1 points with both ends included. When b is less than a the arc runs clockwise,
  // which the crest and the wrapped dome use.
  std::vector<Vector2> pts;
  for (int i = 0; i <= steps; ++i) {
    const float t = (a + (b - a) * i / steps) * kDeg;
    pts.push_back({c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)});
  }
  return pts;
}

void ChinStrap(Figure& f, const Look& look) { f.Line({-0.6f, 1.8f}, {3.2f, -5.4f}, 0.7f, Shade(look.leather, 0.9f)); }

void FlatHelmet(Figure& f, const Look& l) {
  ChinStrap(f, l);
  // The half arc closes along its flat side at y 3.4, where the brim covers the seam. The gradient
  // starts at the dome's top, 3.4 + 5.0 = 8.4.
  f.Polygon(Arc({0.4f, 3.4f}, {6.4f, 5.0f}, 0, 180), {0, 8.4f}, Shade(l.hat, 1.1f), {0, 3.4f}, l.hat);
  f.Ellipse({0.6f, 3.4f}, {10.4f, 1.5f}, -2, l.hat);
  f.Line({-9.6f, 3.5f}, {10.8f, 2.9f}, 0.6f, Shade(l.hat, 0.7f));
  f.Dot({0.4f, 8.3f}, 0.7f, l.hatTrim);
}

void CrestedHelmet(Figure& f, const Look& l) {
  ChinStrap(f, l);
  f.Polygon({{4.4f, 3.4f}, {9.2f, 2.0f}, {8.8f, 1.3f}, {4.2f, 2.0f}}, l.hat);
  f.Polygon({{-4.6f, 3.4f}, {-9.0f, 1.1f}, {-8.4f, 0.4f}, {-4.4f, 2.0f}}, l.hat);
  // Drawn before the dome, which hides the stroke's inner part. The crest's line peaks near 2.9 +
  // 5.9 = 8.8 and the dome at 8.1, so a ridge stays visible.
  f.Limb(Arc({0, 2.9f}, {6.6f, 5.9f}, 150, 35, 8), 2.0f, Shade(l.hat, 1.08f));  // the crest
  f.Polygon(Arc({0, 2.6f}, {6.5f, 5.5f}, 0, 180), {0, 8}, Shade(l.hat, 1.1f), {0, 2.6f}, l.hat);
  f.Line({-6.4f, 2.9f}, {6.4f, 2.9f}, 0.9f, l.hatTrim);
  f.Dot({2.2f, 5.4f}, 0.8f, Shade(l.hat, 1.3f));  // the badge
}

void SlouchHat(Figure& f, const Look& l) {
  f.Line({-0.4f, 2.0f}, {3.0f, -5.6f}, 0.8f, l.leather);
  // The brim pinned up at the back makes the silhouette.
  f.Polygon({{-4.8f, 3.0f}, {-9.6f, 9.6f}, {-7.8f, 10.4f}, {-4.2f, 5.6f}}, Shade(l.hat, 0.9f));
  f.Polygon({{-5.2f, 3.0f}, {-5.4f, 8.8f}, {-2.0f, 10.4f}, {0.6f, 9.4f}, {3.2f, 10.2f}, {5.2f, 8.6f}, {5.0f, 3.0f}},
            {0, 10}, Shade(l.hat, 1.1f), {0, 3}, l.hat);
  // The band has no outline, so it reads as painted on the crown and does not alter the
  // silhouette.
  f.Polygon({{-5.3f, 2.9f}, {5.1f, 2.9f}, {5.1f, 5.0f}, {-5.3f, 5.0f}}, l.hatTrim, Edge::None);
  // Last, so that the brim overlaps the lower edge of crown and band. It reaches 11.4 in front but
  // only 6.0 behind.
  f.Limb({{-6.0f, 2.8f}, {11.4f, 2.3f}}, 1.7f, l.hat);
}

void DeepHelmet(Figure& f, const Look& l) {
  ChinStrap(f, l);
  // The outline is one loop: up the front edge, over the arc from front to back, then down the
  // neck guard and forward again. The points must keep this order or the polygon crosses itself.
  std::vector<Vector2> shell{{7.8f, 1.4f}, {6.8f, 3.6f}};
  for (Vector2 p : Arc({0, 2.2f}, {6.9f, 6.6f}, 25, 165, 10)) shell.push_back(p);
  for (Vector2 p : std::vector<Vector2>{{-6.9f, 1.6f}, {-9.0f, -2.8f}, {-7.2f, -3.0f}, {-5.4f, -0.4f}, {5.0f, 1.2f}})
    shell.push_back(p);
  f.Polygon(shell, {0, 8.8f}, Shade(l.hat, 1.12f), {0, -2}, Shade(l.hat, 0.9f));
  f.Line({-5.6f, -0.3f}, {5.2f, 1.3f}, 0.7f, Shade(l.hat, 0.7f));
  f.Dot({-2.4f, 3.6f}, 0.9f, l.hatTrim);  // the lug
}

void WrappedHelmet(Figure& f, const Look& l) {
  std::vector<Vector2> dome{{-6.6f, 1.0f}};
  // Goes from 170 down to 10 degrees, back to front, to join the rear point before it and the
  // front point after it.
  for (Vector2 p : Arc({0, 2.4f}, {6.8f, 7.2f}, 170, 10, 10)) dome.push_back(p);
  dome.push_back({6.6f, 1.2f});
  f.Polygon(dome, {0, 9.6f}, Shade(l.hat, 1.08f), {0, 1}, Shade(l.hat, 0.92f));
  // The folds of the wrapped cloth.
  const Color fold = l.hatTrim;
  f.Line({-6.4f, 2.6f}, {6.2f, 4.4f}, 0.8f, fold);
  f.Line({-6.0f, 5.4f}, {5.0f, 7.6f}, 0.8f, fold);
  f.Line({-4.6f, 7.8f}, {2.6f, 9.3f}, 0.8f, fold);
  f.Line({-6.6f, 1.2f}, {6.6f, 1.4f}, 1.2f, Shade(fold, 0.85f));
}

void PlumedHat(Figure& f, const Look& l) {
  f.Line({-0.6f, 1.8f}, {3.2f, -5.4f}, 0.7f, l.leather);
  // The plume, swept back from the crown.
  const Color plume = l.hatTrim;
  // The plume precedes the crown and brim so that they cover its root; the second, narrower stroke
  // lies over the first as a lighter strand.
  f.Limb({{-0.5f, 8.6f}, {-5.5f, 9.6f}, {-10.5f, 6.5f}, {-12.4f, 1.6f}}, 3.0f, plume);
  f.Limb({{-1.5f, 8.0f}, {-6.5f, 7.6f}, {-9.8f, 3.2f}}, 2.4f, Shade(plume, 1.25f));
  f.Polygon({{-5.0f, 3.0f}, {-4.6f, 8.0f}, {4.8f, 8.6f}, {5.4f, 3.0f}}, {0, 8.6f}, Shade(l.hat, 1.1f), {0, 3}, l.hat);
  f.Ellipse({0.6f, 3.0f}, {9.6f, 1.4f}, -3, l.hat);
  f.Dot({2.6f, 6.0f}, 1.0f, Color::Hex(0xB89A4A));
}

}  // namespace

void DrawHeadgear(Figure& f, const Look& look) {
  // There is no default case, so a value not listed here draws nothing.
  switch (look.headgear) {
    case Headgear::FlatHelmet: FlatHelmet(f, look); break;
    case Headgear::CrestedHelmet: CrestedHelmet(f, look); break;
    case Headgear::SlouchHat: SlouchHat(f, look); break;
    case Headgear::DeepHelmet: DeepHelmet(f, look); break;
    case Headgear::WrappedHelmet: WrappedHelmet(f, look); break;
    case Headgear::PlumedHat: PlumedHat(f, look); break;
  }
}

}  // namespace kw::art
