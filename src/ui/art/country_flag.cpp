/*
 * Turns a country id into a painted flag. The id is matched to a design and three colours, and the
 * flag painter picks the layout for that design and lays fields first, then charges over them, so
 * the order of the fills is part of the picture. Sizes are fractions of the target rectangle,
 * apart from one border width, so the same code serves large cards and small emblems. y grows
 * downwards here: a charge stands on its base point and is built up by subtracting from y. Nothing
 * is kept between calls.
 */
#include "ui/art/country_flag.h"

#include <cmath>
#include <vector>

#include "content/campaign_data.h"
#include "ui/art/paint_parts.h"

namespace kw {

// Cuts after the last slash, so "a/b/c" gives "c"; a name without a slash is returned whole, and
// one ending in a slash gives an empty id.
std::string CampaignCountry(const CampaignData& campaign) {
  const std::string& flag = campaign.Flag();
  auto slash = flag.rfind('/');
  return slash == std::string::npos ? flag : flag.substr(slash + 1);
}

namespace flag_art {

// Matching is exact and case-sensitive. The braces fill design, main, second and third in that
// order, and each design decides which part of the flag a colour lands on.
CountryColours CountryColoursOf(std::string_view id) {
  if (id == "aldmark") return {FlagDesign::Crowned, Color::Hex(0x8C2A28), Cloth, Color::Hex(0x23344F)};
  if (id == "verenne") return {FlagDesign::Diagonal, Color::Hex(0x4D6E96), Cloth, Gold};
  if (id == "carrow") return {FlagDesign::Dominion, Color::Hex(0x2E5A3E), Cloth, Gold};
  if (id == "liria") return {FlagDesign::Tower, Color::Hex(0x3E6B45), Cloth, Color::Hex(0xA8302C)};
  if (id == "varosk") return {FlagDesign::Saltire, Color::Hex(0x5E2F63), Cloth, Gold};
  // Colours of its own, from its name, so two unknown countries still differ.
  uint32_t h = 2166136261u;
  // The cast to uint8_t keeps bytes above 127 from being sign-extended where char is signed, which
  // would change the hash between platforms. Unsigned overflow simply wraps.
  for (char c : id) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  paint_parts::ArtRandom rnd(h);
  // Red and blue stay within 0.2 to 0.6 and green within 0.2 to 0.5, so the field is darker than
  // the cream cloth and the gold star laid on it.
  Color main(rnd.Range(0.2f, 0.6f), rnd.Range(0.2f, 0.5f), rnd.Range(0.2f, 0.6f));
  return {FlagDesign::Plain, main, Cloth, Gold};
}

// `base` is the middle of the bottom edge. For w = 100 the outline is 62 high, with side points at
// 49.6 and dips at 27.9; the beads on the points add 7 more at the top and on both sides.
void Crown(Painter& p, Vector2 base, float w, Color color) {
  const float h = w * 0.62f;
  const Vector2 pts[] = {{base.x - w / 2, base.y},          {base.x - w / 2, base.y - h * 0.8f},
                         {base.x - w / 4, base.y - h * 0.45f}, {base.x, base.y - h},
                         {base.x + w / 4, base.y - h * 0.45f}, {base.x + w / 2, base.y - h * 0.8f},
                         {base.x + w / 2, base.y}};
  p.FillPolygon(pts, color);
  // The band is the crown's colour at four fifths brightness with its alpha unchanged, and reaches
  // 0.02 h below the base line.
  p.FillRect({base.x - w / 2, base.y - h * 0.18f, w, h * 0.2f}, color * Color(0.8f, 0.8f, 0.8f, 1));
  for (float t : {-0.5f, 0.0f, 0.5f}) p.FillCircle({base.x + t * w, base.y - (t == 0 ? h : h * 0.8f)}, w * 0.07f, color);
  p.FillCircle({base.x, base.y - h * 0.09f}, w * 0.06f, Color::Hex(0xA8302C));
}

// `centre` is the middle of the flat lower edge. Angles run from PI to 2 PI, where the sine is
// negative, so with y downwards the sun stands above it.
void RisingSun(Painter& p, Vector2 centre, float r, Color color) {
  for (int i = 0; i < 9; ++i) {
    // Nine rays 22.5 degrees apart, the first pointing left and the last right. They start at 1.2
    // r, leaving a gap round the disc, and end at 2 r, so the whole charge is about 4 r wide.
    float a = Mathf::PI + i * Mathf::PI / 8;
    const Vector2 ray[] = {centre + Vector2{std::cos(a - 0.08f), std::sin(a - 0.08f)} * r * 1.2f,
                           centre + Vector2{std::cos(a), std::sin(a)} * r * 2.0f,
                           centre + Vector2{std::cos(a + 0.08f), std::sin(a + 0.08f)} * r * 1.2f};
    p.FillPolygon(ray, color);
  }
  std::vector<Vector2> half;
  // Seventeen points along the half circle; the side joining the last to the first is the horizon.
  for (int i = 0; i <= 16; ++i) {
    float a = Mathf::PI + i * Mathf::PI / 16;
    half.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
  }
  p.FillPolygon(half, color);
}

// A little tower with three merlons and a gate, for Liria.
void Tower(Painter& p, Vector2 base, float h, Color color, Color gate) {
  const float w = h * 0.62f;
  p.FillRect({base.x - w / 2, base.y - h * 0.78f, w, h * 0.78f}, color);
  // Merlons start at 0, 0.4 and 0.8 of the width and are 0.2 wide, so the last ends flush with the
  // wall. They reach down to 0.76 h, a little into the wall's top at 0.78 h, which leaves no seam.
  for (int i = 0; i < 3; ++i)
    p.FillRect({base.x - w / 2 + i * w * 0.4f, base.y - h, w * 0.2f, h * 0.24f}, color);
  p.FillRoundedRect({base.x - w * 0.16f, base.y - h * 0.34f, w * 0.32f, h * 0.34f}, w * 0.14f, gate);
}

// A diagonal cross from corner to corner, its arms clipped to the rectangle.
void Saltire(Painter& p, Rect r, float arm, Color color) {
  // d is half the arm measured along the horizontal edge instead of across the arm; d * height /
  // width is the same along the vertical edge. For a 368 x 216 cloth and an arm of 43.2, d is
  // about 42.7 and the vertical step about 25. Both sides of `r` must be above zero, as each is a
  // divisor.
  const float d = arm * 0.5f * std::sqrt(1 + (r.width * r.width) / (r.height * r.height));
  // Each arm is a six-sided band whose ends take in the rectangle's own corners, so it fills them
  // without sticking out and needs no clip.
  const Vector2 down[] = {{r.x, r.y}, {r.x + d, r.y}, {r.x + r.width, r.y + r.height - d * r.height / r.width},
                          {r.x + r.width, r.y + r.height}, {r.x + r.width - d, r.y + r.height},
                          {r.x, r.y + d * r.height / r.width}};
  const Vector2 up[] = {{r.x, r.y + r.height}, {r.x, r.y + r.height - d * r.height / r.width},
                        {r.x + r.width - d, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + d * r.height / r.width},
                        {r.x + d, r.y + r.height}};
  p.FillPolygon(down, color);
  p.FillPolygon(up, color);
}

namespace {

// Aldmark: navy over crimson, parted by a cream stripe, the crown in the upper hoist.
void CrownedFlag(Painter& p, Rect r, const CountryColours& c) {
  p.FillRect(r, c.main);
  p.FillRect({r.x, r.y, r.width, r.height * 0.46f}, c.third);
  // The stripe starts at 0.44 of the height, just above the end of the upper field at 0.46, to
  // cover the join; the main colour shows below 0.52.
  p.FillRect({r.x, r.y + r.height * 0.44f, r.width, r.height * 0.08f}, c.second);
  Crown(p, {r.x + r.width * 0.2f, r.y + r.height * 0.34f}, r.height * 0.3f, Gold);
}

}  // namespace

void PaintCountryFlag(Painter& p, std::string_view country, Rect r) {
  const CountryColours c = CountryColoursOf(country);
  // The switch has a case for each design and no default, so a new design needs a case here or
  // nothing is painted for it.
  switch (c.design) {
    case FlagDesign::Crowned: CrownedFlag(p, r, c); break;
    case FlagDesign::Diagonal: {
      p.FillRect(r, c.second);
      // The band climbs from the lower left to the upper right and is 0.38 of the height at both
      // ends. Under the star its top edge is at about 0.51 of the height, while the star ends by
      // 0.42.
      const Vector2 band[] = {{r.x, r.y + r.height}, {r.x, r.y + r.height * 0.62f}, {r.x + r.width, r.y},
                              {r.x + r.width, r.y + r.height * 0.38f}};
      p.FillPolygon(band, c.main);
      paint_parts::Star(p, {r.x + r.width * 0.17f, r.y + r.height * 0.27f}, r.height * 0.15f, r.height * 0.06f,
                       c.third);
      break;
    }
    case FlagDesign::Dominion: {
      p.FillRect(r, c.main);
      Rect canton{r.x, r.y, r.width * 0.46f, r.height * 0.5f};
      // The canton is Aldmark's whole flag painted small, so a change to that flag or its colours
      // shows here too. Its border is 3 units wide whatever the size of `r`.
      CrownedFlag(p, canton, CountryColoursOf("aldmark"));
      p.StrokeRect(canton, c.second.WithAlpha(0.8f), 3);
      RisingSun(p, {r.x + r.width * 0.74f, r.y + r.height * 0.82f}, r.height * 0.17f, c.third);
      break;
    }
    case FlagDesign::Tower:
      p.FillRect(r, c.second);
      p.FillRect({r.x, r.y, r.width * 0.28f, r.height}, c.main);
      // The gate takes the field's colour, so it looks like an opening through the tower.
      Tower(p, {r.x + r.width * 0.64f, r.y + r.height * 0.8f}, r.height * 0.58f, c.third, c.second);
      break;
    // Varosk: a cream saltire on plum, a gold star where the arms cross.
    case FlagDesign::Saltire:
      p.FillRect(r, c.main);
      Saltire(p, r, r.height * 0.2f, c.second);
      // The disc hides the crossing so the star sits on plain ground. At 368 x 216 the crossing
      // reaches about 42.7 to either side and the disc 43.2, so wider arms need a larger disc.
      p.FillCircle({r.x + r.width / 2, r.y + r.height / 2}, r.height * 0.2f, c.main);
      paint_parts::Star(p, {r.x + r.width / 2, r.y + r.height / 2}, r.height * 0.17f, r.height * 0.07f, c.third);
      break;
    case FlagDesign::Plain:
      p.FillRect(r, c.main);
      p.FillRect({r.x, r.y + r.height * 0.7f, r.width, r.height * 0.3f}, c.second);
      paint_parts::Star(p, {r.x + r.width * 0.22f, r.y + r.height * 0.35f}, r.height * 0.16f, r.height * 0.065f,
                       c.third);
      break;
  }
}

}  // namespace flag_art
}  // namespace kw
