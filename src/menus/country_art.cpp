// Each campaign's country in paint: its flag (art/country_flag.h's cloth with a fold of light
// across it), its emblem for the campaign card, and a campaign medal per chapter on a ribbon in
// the flag's colours, stamped with the chapter's number.
#include <cmath>
#include <string>
#include <vector>

#include "menus/menu_art_recipes.h"
#include "ui/art/country_flag.h"

namespace kw::menu_paint {

namespace {

// A margin of 8 on each side of the cloth, enough for the shadow, which reaches 4 to the right and
// 6 below.
constexpr float FlagW = flag_art::FlagWidth + 16, FlagH = flag_art::FlagHeight + 16;
const Color GoldDark = Color::Hex(0x8E6A1E);
using flag_art::Cloth;
using flag_art::Gold;
using Country = flag_art::CountryColours;
using Design = flag_art::FlagDesign;
using flag_art::Crown;
using flag_art::RisingSun;
using flag_art::Tower;

void PaintFlagCloth(Painter& p, std::string_view country) {
  const Rect r{8, 8, FlagW - 16, FlagH - 16};
  p.FillRect({r.x + 4, r.y + 6, r.width, r.height}, Color(0, 0, 0, 0.3f));  // shadow
  flag_art::PaintCountryFlag(p, country, r);
  // Folds: bands of light and shade across the cloth, then a thin dark edge.
  p.SetComposite(Composite::Atop);
  p.FillRect(r, Paint::Linear({r.x, 0}, {r.x + r.width, 0},
                              {{0, Color(0, 0, 0, 0.1f)},
                               {0.22f, Color(1, 1, 1, 0.1f)},
                               {0.45f, Color(0, 0, 0, 0.14f)},
                               {0.7f, Color(1, 1, 1, 0.08f)},
                               {1, Color(0, 0, 0, 0.16f)}}));
  p.FillNoise(r, Color(0, 0, 0, 0.06f), Color(1, 1, 1, 0.05f), 6, 17, 2);
  // Back to normal painting before the edge is drawn; Atop colours only what is already painted
  // and would stay in force for later strokes.
  p.SetComposite(Composite::Over);
  p.StrokeRect(r, Color(0.1f, 0.08f, 0.06f, 0.55f), 2);
}

// Returns the outline clockwise from the top left. Each flank is a quarter of an ellipse that
// starts at 0.05 h below the centre and ends at 0.05 h + 0.45 h = 0.5 h, the point. For the outer
// shield, centred at y 100 and 168 high, that is from 108.4 to 184. The point occurs twice, once
// per flank, which does a filled polygon no harm.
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
      // With y pointing down, PI / 2 is the bottom of the wreath. The leaves run from 0.35 to 2.33
      // radians to either side of it, about 20 to 133 degrees, which leaves the top open.
      float a = Mathf::PI / 2 + side * (0.35f + i * 0.33f);
      Vector2 at = c + Vector2{std::cos(a), std::sin(a)} * r;
      p.Save();
      p.Translate(at);
      // Rotate takes degrees, hence the conversion. The tilt changes sign with the side, so the
      // two branches mirror each other.
      p.Rotate(a * 180 / Mathf::PI + (side > 0 ? 60.0f : -60.0f));
      p.FillEllipse({0, 0}, {r * 0.16f, r * 0.07f}, color);
      p.Restore();
    }
  }
}

void PaintEmblem(Painter& p, const Country& c) {
  const Vector2 m{96, 96};
  // There is no default: a design added to the enum needs a case here, or its emblem stays blank.
  switch (c.design) {
    case Design::Crowned:
    case Design::Tower: {
      auto outer = HeaterShield(m + Vector2{0, 4}, 150, 168);
      p.FillPolygon(outer, GoldDark);
      // The inner shield is 16 smaller both ways and sits 2 higher, so the gold rim is 8 wide at
      // the sides, 6 at the top and 10 at the point.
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
    case Design::Saltire: {
      p.FillCircle(m, 88, GoldDark);
      p.FillCircle(m, 80, Paint::Linear({0, 16}, {0, 176}, c.main * Color(1.25f, 1.25f, 1.25f, 1), c.main));
      p.Save();
      p.Translate(m);
      for (float turn : {45.0f, 90.0f}) {
        // The turns add up, since the transform isn't restored inside the loop: the bars lie at 45
        // and 45 + 90 = 135 degrees and form the cross.
        p.Rotate(turn);
        p.FillRoundedRect({-64, -13, 128, 26}, 6, c.second);
      }
      p.Restore();
      // Covers the crossing of the bars, so the star stands on the main colour.
      p.FillCircle(m, 32, c.main);
      Star(p, m, 28, 12, c.third);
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
  // Numbers outside 1 to 10 are all drawn as X, so an eleventh chapter would look like the tenth.
  std::string s = n >= 1 && n <= 10 ? numerals[n] : "X";
  auto width = [h](char ch) { return ch == 'I' ? h * 0.18f : h * 0.6f; };
  const float gap = h * 0.12f;
  float total = 0;
  for (char ch : s) total += width(ch) + gap;
  // The loop adds a gap after the last letter too; without taking it off, the numeral would sit
  // left of centre. At height 40, IV is 7.2 + 4.8 + 24 = 36 wide and starts 18 left of the middle.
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
  // The ring and disc lie mostly off the ribbon, on bare canvas, where Atop would paint nothing.
  p.SetComposite(Composite::Over);
  // The ring spans 70 to 90, over the ribbon's end at 74 and the disc's top at 82, and so joins
  // them. The disc is painted afterwards and hides the ring's lower part.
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

// Describes the pictures without painting them. Each recipe owns a copy of what it needs, the name
// as a string included, because it runs after this call, when the caller's view may no longer be
// valid. Medals are keyed from medal/1, and a count of zero gives just the flag and the emblem.
std::vector<Recipe> CampaignRecipes(std::string_view country, int chapterCount) {
  const Country c = flag_art::CountryColoursOf(country);
  std::vector<Recipe> out = {
      {"flag", {static_cast<int>(FlagW), static_cast<int>(FlagH)}, [id = std::string(country)](Painter& p) { PaintFlagCloth(p, id); }, {}},
      {"emblem", {192, 192}, [c](Painter& p) { PaintEmblem(p, c); }, {}},
  };
  for (int n = 1; n <= chapterCount; ++n)
    out.push_back({"medal/" + std::to_string(n), {160, 200}, [c, n](Painter& p) { PaintMedal(p, c, n); }, {}});
  return out;
}

}  // namespace kw::menu_paint
