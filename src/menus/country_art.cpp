// Each campaign's country in paint: its flag (cloth with a fold of light across it), its emblem
// for the campaign card, and a campaign medal per chapter on a ribbon in the flag's colours,
// stamped with the chapter's number. Countries the art does not know get colours of their own.
#include <cmath>
#include <string>
#include <vector>

#include "menus/menu_art_recipes.h"

namespace kw::menu_paint {

namespace {

constexpr float FlagW = 384, FlagH = 232;
const Color Gold = Color::Hex(0xE2B33F);
const Color GoldDark = Color::Hex(0x8E6A1E);
const Color Cloth = Color::Hex(0xEDE5D0);

enum class Design { Crowned, Diagonal, Dominion, Tower, Plain };

struct Country {
  Design design;
  Color main, second, third;
};

Country CountryOf(std::string_view id) {
  if (id == "aldmark") return {Design::Crowned, Color::Hex(0x8C2A28), Cloth, Color::Hex(0x23344F)};
  if (id == "verenne") return {Design::Diagonal, Color::Hex(0x4D6E96), Cloth, Gold};
  if (id == "carrow") return {Design::Dominion, Color::Hex(0x2E5A3E), Cloth, Gold};
  if (id == "liria") return {Design::Tower, Color::Hex(0x3E6B45), Cloth, Color::Hex(0xA8302C)};
  // Colours of its own, from its name, so two unknown countries still differ.
  uint32_t h = 2166136261u;
  for (char c : id) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  ArtRandom rnd(h);
  Color main(rnd.Range(0.2f, 0.6f), rnd.Range(0.2f, 0.5f), rnd.Range(0.2f, 0.6f));
  return {Design::Plain, main, Cloth, Gold};
}

void Crown(Painter& p, Vector2 base, float w, Color color) {
  const float h = w * 0.62f;
  const Vector2 pts[] = {{base.x - w / 2, base.y},          {base.x - w / 2, base.y - h * 0.8f},
                         {base.x - w / 4, base.y - h * 0.45f}, {base.x, base.y - h},
                         {base.x + w / 4, base.y - h * 0.45f}, {base.x + w / 2, base.y - h * 0.8f},
                         {base.x + w / 2, base.y}};
  p.FillPolygon(pts, color);
  p.FillRect({base.x - w / 2, base.y - h * 0.18f, w, h * 0.2f}, color * Color(0.8f, 0.8f, 0.8f, 1));
  for (float t : {-0.5f, 0.0f, 0.5f}) p.FillCircle({base.x + t * w, base.y - (t == 0 ? h : h * 0.8f)}, w * 0.07f, color);
  p.FillCircle({base.x, base.y - h * 0.09f}, w * 0.06f, Color::Hex(0xA8302C));
}

void RisingSun(Painter& p, Vector2 centre, float r, Color color) {
  for (int i = 0; i < 9; ++i) {
    float a = Mathf::PI + i * Mathf::PI / 8;
    const Vector2 ray[] = {centre + Vector2{std::cos(a - 0.08f), std::sin(a - 0.08f)} * r * 1.2f,
                           centre + Vector2{std::cos(a), std::sin(a)} * r * 2.0f,
                           centre + Vector2{std::cos(a + 0.08f), std::sin(a + 0.08f)} * r * 1.2f};
    p.FillPolygon(ray, color);
  }
  std::vector<Vector2> half;
  for (int i = 0; i <= 16; ++i) {
    float a = Mathf::PI + i * Mathf::PI / 16;
    half.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
  }
  p.FillPolygon(half, color);
}

// Aldmark: navy over crimson, parted by a cream stripe, the crown in the upper hoist.
void CrownedFlag(Painter& p, Rect r, const Country& c) {
  p.FillRect(r, c.main);
  p.FillRect({r.x, r.y, r.width, r.height * 0.46f}, c.third);
  p.FillRect({r.x, r.y + r.height * 0.44f, r.width, r.height * 0.08f}, c.second);
  Crown(p, {r.x + r.width * 0.2f, r.y + r.height * 0.34f}, r.height * 0.3f, Gold);
}

// A little tower with three merlons and a gate, for Liria.
void Tower(Painter& p, Vector2 base, float h, Color color, Color gate) {
  const float w = h * 0.62f;
  p.FillRect({base.x - w / 2, base.y - h * 0.78f, w, h * 0.78f}, color);
  for (int i = 0; i < 3; ++i)
    p.FillRect({base.x - w / 2 + i * w * 0.4f, base.y - h, w * 0.2f, h * 0.24f}, color);
  p.FillRoundedRect({base.x - w * 0.16f, base.y - h * 0.34f, w * 0.32f, h * 0.34f}, w * 0.14f, gate);
}

void PaintFlagCloth(Painter& p, const Country& c) {
  const Rect r{8, 8, FlagW - 16, FlagH - 16};
  p.FillRect({r.x + 4, r.y + 6, r.width, r.height}, Color(0, 0, 0, 0.3f));  // shadow
  switch (c.design) {
    case Design::Crowned: CrownedFlag(p, r, c); break;
    case Design::Diagonal: {
      p.FillRect(r, c.second);
      const Vector2 band[] = {{r.x, r.y + r.height}, {r.x, r.y + r.height * 0.62f}, {r.x + r.width, r.y},
                              {r.x + r.width, r.y + r.height * 0.38f}};
      p.FillPolygon(band, c.main);
      Star(p, {r.x + r.width * 0.17f, r.y + r.height * 0.27f}, r.height * 0.15f, r.height * 0.06f, c.third);
      break;
    }
    case Design::Dominion: {
      p.FillRect(r, c.main);
      Rect canton{r.x, r.y, r.width * 0.46f, r.height * 0.5f};
      CrownedFlag(p, canton, CountryOf("aldmark"));
      p.StrokeRect(canton, c.second.WithAlpha(0.8f), 3);
      RisingSun(p, {r.x + r.width * 0.74f, r.y + r.height * 0.82f}, r.height * 0.17f, c.third);
      break;
    }
    case Design::Tower:
      p.FillRect(r, c.second);
      p.FillRect({r.x, r.y, r.width * 0.28f, r.height}, c.main);
      Tower(p, {r.x + r.width * 0.64f, r.y + r.height * 0.8f}, r.height * 0.58f, c.third, c.second);
      break;
    case Design::Plain:
      p.FillRect(r, c.main);
      p.FillRect({r.x, r.y + r.height * 0.7f, r.width, r.height * 0.3f}, c.second);
      Star(p, {r.x + r.width * 0.22f, r.y + r.height * 0.35f}, r.height * 0.16f, r.height * 0.065f, c.third);
      break;
  }
  // Folds: bands of light and shade across the cloth, then a thin dark edge.
  p.SetComposite(Composite::Atop);
  p.FillRect(r, Paint::Linear({r.x, 0}, {r.x + r.width, 0},
                              {{0, Color(0, 0, 0, 0.1f)},
                               {0.22f, Color(1, 1, 1, 0.1f)},
                               {0.45f, Color(0, 0, 0, 0.14f)},
                               {0.7f, Color(1, 1, 1, 0.08f)},
                               {1, Color(0, 0, 0, 0.16f)}}));
  p.FillNoise(r, Color(0, 0, 0, 0.06f), Color(1, 1, 1, 0.05f), 6, 17, 2);
  p.SetComposite(Composite::Over);
  p.StrokeRect(r, Color(0.1f, 0.08f, 0.06f, 0.55f), 2);
}

std::vector<Vector2> HeaterShield(Vector2 c, float w, float h) {
  std::vector<Vector2> pts = {{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}};
  for (int i = 0; i <= 12; ++i) {  // the right flank curving down to the point, then the left
    float t = i / 12.0f;
    pts.push_back({c.x + w / 2 * std::cos(t * Mathf::PI / 2), c.y + h * 0.05f + h * 0.45f * std::sin(t * Mathf::PI / 2)});
  }
  for (int i = 12; i >= 0; --i) {
    float t = i / 12.0f;
    pts.push_back({c.x - w / 2 * std::cos(t * Mathf::PI / 2), c.y + h * 0.05f + h * 0.45f * std::sin(t * Mathf::PI / 2)});
  }
  return pts;
}

void Laurel(Painter& p, Vector2 c, float r, Color color) {
  for (int side : {-1, 1}) {
    for (int i = 0; i < 7; ++i) {
      float a = Mathf::PI / 2 + side * (0.35f + i * 0.33f);
      Vector2 at = c + Vector2{std::cos(a), std::sin(a)} * r;
      p.Save();
      p.Translate(at);
      p.Rotate(a * 180 / Mathf::PI + (side > 0 ? 60.0f : -60.0f));
      p.FillEllipse({0, 0}, {r * 0.16f, r * 0.07f}, color);
      p.Restore();
    }
  }
}

void PaintEmblem(Painter& p, const Country& c) {
  const Vector2 m{96, 96};
  switch (c.design) {
    case Design::Crowned:
    case Design::Tower: {
      auto outer = HeaterShield(m + Vector2{0, 4}, 150, 168);
      p.FillPolygon(outer, GoldDark);
      auto inner = HeaterShield(m + Vector2{0, 2}, 134, 152);
      const Color field = c.design == Design::Tower ? c.third : c.main;
      p.FillPolygon(inner, Paint::Linear({0, 20}, {0, 180}, field * Color(1.25f, 1.25f, 1.25f, 1), field));
      if (c.design == Design::Tower) {
        Tower(p, {m.x, m.y + 46}, 100, Cloth, c.third);
      } else {
        Crown(p, {m.x, m.y + 30}, 84, Gold);
      }
      break;
    }
    case Design::Diagonal:
    case Design::Dominion:
    case Design::Plain: {
      p.FillCircle(m, 88, GoldDark);
      p.FillCircle(m, 80, Paint::Linear({0, 16}, {0, 176}, c.main * Color(1.25f, 1.25f, 1.25f, 1), c.main));
      if (c.design == Design::Dominion) {
        RisingSun(p, m + Vector2{0, 28}, 34, Gold);
        p.FillRect({m.x - 60, m.y + 28, 120, 6}, Gold);
      } else {
        Laurel(p, m, 58, Gold);
        Star(p, m, 36, 15, Gold);
      }
      break;
    }
  }
}

// Roman numerals as strokes, centred on a point.
void Numeral(Painter& p, Vector2 c, int n, float h, Color color) {
  static const char* const numerals[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  std::string s = n >= 1 && n <= 10 ? numerals[n] : "X";
  auto width = [h](char ch) { return ch == 'I' ? h * 0.18f : h * 0.6f; };
  const float gap = h * 0.12f;
  float total = 0;
  for (char ch : s) total += width(ch) + gap;
  total -= gap;
  float x = c.x - total / 2;
  const float top = c.y - h / 2, bottom = c.y + h / 2, stroke = h * 0.16f;
  for (char ch : s) {
    float w = width(ch);
    if (ch == 'I') {
      p.Line({x + w / 2, top}, {x + w / 2, bottom}, color, stroke, LineCap::Butt);
    } else if (ch == 'V') {
      const Vector2 v[] = {{x, top}, {x + w / 2, bottom}, {x + w, top}};
      p.StrokePolyline(v, color, {stroke, LineCap::Butt, LineJoin::Miter}, false);
    } else {
      p.Line({x, top}, {x + w, bottom}, color, stroke, LineCap::Butt);
      p.Line({x + w, top}, {x, bottom}, color, stroke, LineCap::Butt);
    }
    x += w + gap;
  }
}

void PaintMedal(Painter& p, const Country& c, int number) {
  // The ribbon, striped in the flag's colours.
  const Rect ribbon{52, 4, 56, 70};
  p.FillRect(ribbon, c.main);
  p.FillRect({ribbon.x + 18, ribbon.y, 20, ribbon.height}, c.second);
  p.FillRect({ribbon.x + 25, ribbon.y, 6, ribbon.height}, c.third);
  p.SetComposite(Composite::Atop);
  p.FillRect(ribbon, Paint::Linear({0, 4}, {0, 74}, Color(0, 0, 0, 0), Color(0, 0, 0, 0.3f)));
  p.SetComposite(Composite::Over);
  p.StrokeCircle({80, 80}, 10, GoldDark, 5);
  // The disc, with the chapter's number.
  const Vector2 m{80, 138};
  p.FillCircle(m + Vector2{0, 3}, 56, Color(0, 0, 0, 0.3f));
  p.FillCircle(m, 56, GoldDark);
  p.FillCircle(m, 50, Paint::Linear({40, 92}, {120, 188}, Color::Hex(0xF4D37A), Color::Hex(0xB58A2C)));
  p.StrokeCircle(m, 40, GoldDark.WithAlpha(0.7f), 3);
  Numeral(p, m, number, 40, Color::Hex(0x5E4214));
}

}  // namespace

std::vector<Recipe> CampaignRecipes(std::string_view country, int chapterCount) {
  const Country c = CountryOf(country);
  std::vector<Recipe> out = {
      {"flag", {static_cast<int>(FlagW), static_cast<int>(FlagH)}, [c](Painter& p) { PaintFlagCloth(p, c); }, {}},
      {"emblem", {192, 192}, [c](Painter& p) { PaintEmblem(p, c); }, {}},
  };
  for (int n = 1; n <= chapterCount; ++n)
    out.push_back({"medal/" + std::to_string(n), {160, 200}, [c, n](Painter& p) { PaintMedal(p, c, n); }, {}});
  return out;
}

}  // namespace kw::menu_paint
