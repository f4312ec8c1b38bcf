/*
 * Draws the infantry's weapons, their muzzle effects and the loose items a hand can hold. Each
 * weapon has its own space, with the barrel along +x and y up, and DrawWeapon pushes the caller's
 * transform, runs the matching routine, sets the muzzle or nozzle mark, adds smoke and flash, and
 * pops. WeaponState moves or leaves out single pieces, such as the bolt or the magazine. Geometry
 * lists points in that same space, so a change to a weapon's shape has to be carried over to its
 * entry there.
 */
#include "units/art/weapons.h"

#include <cmath>

namespace kw::art {

namespace {

const Color kWood = Color::Hex(0x6E4B2C);
const Color kWoodDark = Color::Hex(0x4E3420);
const Color kGun = Color::Hex(0x2C2E31);
const Color kGunLight = Color::Hex(0x4A4E53);
const Color kBlade = Color::Hex(0xC4C8CC);
const Color kBrass = Color::Hex(0xC9A23A);

void Rifle(Figure& f, const WeaponState& st) {
  // Stock and fore-end in one piece of wood, the barrel over it, the bayonet beyond.
  f.Polygon({{-12, -3.4f}, {-12, 1.0f}, {-4, 1.2f}, {0, 0.9f}, {21, 0.9f}, {21.5f, -0.3f}, {1, -1.2f}, {-4, -1.0f}},
            kWood, Edge::Own);
  f.Line({-12, -3.1f}, {-12, 0.8f}, 1.2f, kWoodDark);
  f.Limb({{-1, 1.2f}, {28, 1.1f}}, 1.4f, kGun);
  // The bayonet runs on from the barrel's end at x = 28 to 36, while the rifle's muzzle point
  // stays at the barrel.
  f.Limb({{28, 0.9f}, {36, 0.9f}}, 1.0f, kBlade);
  // The bolt handle, drawn back when working the action.
  const float bx = 1.5f - 4.0f * st.bolt;
  // With bolt at 0 the handle stands at x = 1.5, and at 1 it has slid back to -2.5.
  f.Line({bx, 1.3f}, {bx + 1.0f, 3.0f}, 1.0f, kGunLight);
  f.Dot({bx + 1.1f, 3.1f}, 0.9f, kGunLight);
  f.Line({-3, -0.5f}, {-1.5f, -2.0f}, 0.8f, kGun);  // trigger guard
}

void Smg(Figure& f, const WeaponState& st) {
  f.Polygon({{-10, -2.6f}, {-10, 0.8f}, {-1, 1.4f}, {-1, -0.6f}, {-6, -1.2f}}, kWood, Edge::Own);
  f.Polygon({{-1.5f, -0.8f}, {-1.5f, 2.2f}, {10, 2.2f}, {10, -0.8f}}, kGun, Edge::Own);
  // A perforated barrel jacket and a short muzzle.
  f.Limb({{10, 0.9f}, {18, 0.9f}}, 2.4f, kGunLight);
  // Three holes, at 11.5, 13.5 and 15.5; the strict bound leaves out 17.5.
  for (float x = 11.5f; x < 17.5f; x += 2.0f) f.Dot({x, 0.9f}, 0.45f, kGun);
  f.Limb({{18, 0.9f}, {20.5f, 0.9f}}, 1.2f, kGun);
  // Pistol grip and the side magazine hanging down.
  f.Polygon({{-1.5f, -0.6f}, {0.5f, -0.6f}, {0.2f, -4.2f}, {-1.8f, -4.0f}}, kWoodDark);
  // Left out while magazineOut is set. A loose magazine is a separate drawing, made by
  // DrawMagazine.
  if (!st.magazineOut) f.Polygon({{3.5f, -0.6f}, {6.2f, -0.6f}, {6.0f, -8.0f}, {3.8f, -7.8f}}, kGun);
  // The cocking handle slides back by 3 units as bolt goes from 0 to 1.
  f.Line({5.5f - 3 * st.bolt, 2.3f}, {5.5f - 3 * st.bolt, 3.4f}, 0.9f, kGunLight);
}

void LightMg(Figure& f, const WeaponState& st) {
  f.Polygon({{-12, -3.0f}, {-12, 1.0f}, {-2, 1.6f}, {-2, -0.8f}, {-7, -1.4f}}, kWood, Edge::Own);
  f.Polygon({{-2.5f, -1.2f}, {-2.5f, 2.4f}, {6, 2.4f}, {6, -1.2f}}, kGun);
  // The fat finned barrel shroud, and the flat pan magazine on top.
  f.Polygon({{6, -1.4f}, {6, 3.0f}, {25, 2.4f}, {25, -0.8f}}, kGunLight, Edge::Own);
  // Seven fins, from x = 8 to 23, all within the shroud, which ends at 25.
  for (float x = 8; x < 24.5f; x += 2.5f) f.Line({x, -0.9f}, {x, 2.4f}, 0.5f, kGun);
  f.Limb({{25, 0.8f}, {31, 0.8f}}, 1.4f, kGun);
  // Taking the magazine out removes the post along with the pan, leaving the receiver's top bare.
  if (!st.magazineOut) {
    // The pan sits on a short post: a broad disc over the gun, its mark at a glance.
    f.Limb({{3.0f, 2.4f}, {3.0f, 4.0f}}, 2.0f, kGun);
    f.Ellipse({3.0f, 5.0f}, {8.5f, 2.2f}, 0, kGun);
    f.Ellipse({3.0f, 5.4f}, {6.8f, 1.1f}, 0, kGunLight, Edge::None);
  }
  // The bipod folded under the barrel, and the pistol grip.
  f.Limb({{22, -1.0f}, {14, -3.2f}}, 0.9f, kGun);
  f.Polygon({{-2.5f, -1.0f}, {-0.5f, -1.0f}, {-0.8f, -4.6f}, {-2.8f, -4.4f}}, kWoodDark);
  // On this gun the handle hangs below the receiver, whose underside is at y = -1.2.
  f.Line({1.5f - 3 * st.bolt, -1.3f}, {1.5f - 3 * st.bolt, -2.6f}, 0.9f, kGunLight);
}

void HeavyMg(Figure& f, const WeaponState& st) {
  // Set under DrawWeapon's transform, so the point is given in the gun's own space, at its
  // underside.
  f.Mark("mount", {8, -2.2f});
  // Spade grips at the back, the receiver, the fat water jacket and the muzzle cone.
  f.Limb({{-8.5f, -1.5f}, {-8.5f, 2.5f}}, 1.6f, kWoodDark);
  f.Polygon({{-7.5f, -2.2f}, {-7.5f, 3.2f}, {4, 3.2f}, {4, -2.2f}}, kGun);
  // Receiver, jacket and cone meet at x = 4 and x = 24; moving one of these edges means moving its
  // neighbour's too, or a gap opens.
  f.Polygon({{4, -2.0f}, {4, 3.8f}, {24, 3.4f}, {24, -1.6f}}, kGunLight);
  for (float x = 7; x < 23; x += 3.0f) f.Line({x, -1.5f}, {x, 3.3f}, 0.6f, kGun);
  f.Polygon({{24, -0.8f}, {24, 2.6f}, {29, 1.6f}, {29, 0.2f}}, kGun);
  f.Line({-1 - 3 * st.bolt, 3.3f}, {-1 - 3 * st.bolt, 4.6f}, 1.1f, kGunLight);  // cocking handle
  // The belt hanging out of the feed on the left.
  if (!st.magazineOut) {
    f.Limb({{0, -2.2f}, {-0.5f, -5}, {1.5f, -8.5f}}, 2.2f, Color::Hex(0x7A6A48));
    // The rounds step down along the belt, at {0, -3.5}, {0.5, -5.5} and {1, -7.5}.
    for (int i = 0; i < 3; ++i) f.Dot({0.0f + 0.5f * i, -3.5f - 2.0f * i}, 0.6f, kBrass);
  }
}

// Of the state, this reads pilotFlame alone; bolt and magazineOut have no effect on the lance.
void FlameLance(Figure& f, const WeaponState& st) {
  f.Limb({{-2, 0}, {22, 0.4f}}, 2.6f, kGunLight, Edge::Own);
  f.Limb({{-3, -0.2f}, {2, -0.1f}}, 3.2f, kGun);
  f.Polygon({{0, -0.5f}, {1.6f, -0.5f}, {1.2f, -4.0f}, {-0.4f, -3.8f}}, kWoodDark);  // rear handle
  f.Polygon({{9, -0.5f}, {10.6f, -0.5f}, {10.2f, -3.6f}, {8.6f, -3.4f}}, kWoodDark);  // fore handle
  // The flared nozzle with the igniter under it: the lance's mark beside a rifle.
  f.Polygon({{21, -1.4f}, {21, 2.2f}, {26, 2.8f}, {26, -2.0f}}, kGun);
  f.Limb({{18, -1.8f}, {24, -1.8f}}, 1.6f, Color::Hex(0x8E2A1E));
  if (st.pilotFlame) {
    // The flame's rear end, at about x = 25.4, overlaps the nozzle's mouth at 26, so it appears to
    // come out of it. The smaller pale core goes on top.
    f.Ellipse({28.2f, 0.8f}, {2.8f, 1.6f}, 8, Color::Hex(0xFF9A2A, 0.9f), Edge::None);
    f.Ellipse({27.6f, 0.7f}, {1.4f, 0.8f}, 8, Color::Hex(0xFFE9A0), Edge::None);
  }
}

}  // namespace

const WeaponGeometry& Geometry(WeaponKind kind) {
  static const WeaponGeometry none{{0, 0}, {8, 0}, {10, 0}, {0, 2}};
  static const WeaponGeometry rifle{{0, -0.4f}, {10, -0.3f}, {28.5f, 1.1f}, {2.0f, 3.0f}};
  static const WeaponGeometry smg{{-0.5f, -1.6f}, {12, 0.3f}, {21, 0.9f}, {5.5f, 3.0f}};
  static const WeaponGeometry lightMg{{-1.5f, -2.0f}, {13, -1.0f}, {31.5f, 0.8f}, {1.5f, -2.0f}};
  static const WeaponGeometry heavyMg{{-8.5f, 1.5f}, {-8.5f, -0.8f}, {29.5f, 0.9f}, {-1, 4.0f}};
  static const WeaponGeometry lance{{0.8f, -1.8f}, {9.8f, -1.6f}, {26.5f, 0.6f}, {0, 0}};
  switch (kind) {
    case WeaponKind::Rifle: return rifle;
    case WeaponKind::Smg: return smg;
    case WeaponKind::LightMg: return lightMg;
    case WeaponKind::HeavyMg: return heavyMg;
    case WeaponKind::FlameLance: return lance;
    case WeaponKind::None: break;
  }
  // Reached for None, which gets plain points along the x axis and one above it instead of a
  // failure.
  return none;
}

void DrawWeapon(Figure& f, WeaponKind kind, const Look&, const Xf& xf, const WeaponState& st) {
  // Returns before Push, so no transform is left behind. It also means that no muzzle or nozzle
  // mark is set for None.
  if (kind == WeaponKind::None) return;
  f.Push(xf);
  switch (kind) {
    case WeaponKind::Rifle: Rifle(f, st); break;
    case WeaponKind::Smg: Smg(f, st); break;
    case WeaponKind::LightMg: LightMg(f, st); break;
    case WeaponKind::HeavyMg: HeavyMg(f, st); break;
    case WeaponKind::FlameLance: FlameLance(f, st); break;
    case WeaponKind::None: break;
  }
  const Vector2 muzzle = Geometry(kind).muzzle;
  // The lance gets a differently named mark, so code that looks up "muzzle" won't find one on it.
  f.Mark(kind == WeaponKind::FlameLance ? "nozzle" : "muzzle", muzzle);
  // Smoke goes first so that the flash shines over it. It starts a little ahead of and above the
  // muzzle.
  if (st.smoke > 0) DrawMuzzleSmoke(f, muzzle + Vector2{2, 1}, st.smoke);
  // The angle is 0 because the pushed transform already turns the flash with the weapon.
  if (st.flash > 0) DrawMuzzleFlash(f, muzzle, 0, st.flash, st.flashSeed);
  // Balances the Push above. A return added in between would leave the weapon's transform on
  // whatever is drawn next.
  f.Pop();
}

// Every length scales with s, so size 1 puts the tip of the tongue 14 * 1.5 = 21 units ahead of p.
// The seed's parity picks between two shapes: odd seeds pull the side spikes in from 6.3 to about
// 4.4 units, which keeps successive shots from looking alike.
void DrawMuzzleFlash(Figure& f, Vector2 p, float degrees, float size, int seed) {
  const float s = size * 1.5f;
  const float spread = seed % 2 ? 0.7f : 1.0f;
  // The rotation applies first and the translation second, so the flash turns about its own root
  // at p.
  f.Push(Xf::Translate(p) * Xf::Rotate(degrees));
  f.Glow({4 * s, 0}, 9 * s, Color::Hex(0xFFB040, 0.6f));
  // A long forward tongue and two side spikes, white-hot at the root.
  f.Polygon({{0, -2.0f * s}, {6 * s, -4.2f * s * spread}, {5.5f * s, -1.0f * s}, {14 * s, 0}, {5.5f * s, 1.0f * s},
             {6 * s, 4.2f * s * spread}, {0, 2.0f * s}},
            Color::Hex(0xFF9A1E), Edge::None);
  f.Polygon({{0, -1.3f * s}, {4.5f * s, -1.6f * s}, {9 * s, 0}, {4.5f * s, 1.6f * s}, {0, 1.3f * s}}, Color::Hex(0xFFE27A),
            Edge::None);
  // The layers run from the largest and deepest colour to the smallest and palest, so the white
  // core has to come last.
  f.Ellipse({2 * s, 0}, {2.8f * s, 1.1f * s}, 0, Color::Hex(0xFFFBE8), Edge::None);
  f.Pop();
}

// A larger amount means an older cloud: from 0 to 1 the radius grows from 2.5 to 6.5 while the
// opacity falls from 0.55 to 0.22. The three puffs also drift forward and up at different rates,
// so they spread apart. Inside DrawWeapon those directions are the weapon's, not the world's.
void DrawMuzzleSmoke(Figure& f, Vector2 p, float amount) {
  const float a = 0.55f * (1 - 0.6f * amount);
  const float r = 2.5f + 4.0f * amount;
  const Color smoke = Color::Hex(0xB8B2A6, a);
  f.Circle(p + Vector2{2 * amount, 2.5f * amount}, r, smoke, Edge::None);
  f.Circle(p + Vector2{-1.5f + 4 * amount, 4.5f * amount + 1}, r * 0.75f, smoke, Edge::None);
  f.Circle(p + Vector2{3 + 5 * amount, 1.5f + 5 * amount}, r * 0.6f, Color::Hex(0xC8C2B6, a * 0.8f), Edge::None);
}

// The origin lies on the handle, which spans -6 to 2, with the head beyond it; xf therefore turns
// the grenade about the place where it is held.
void DrawStickGrenade(Figure& f, const Xf& xf) {
  f.Push(xf);
  f.Limb({{-6, 0}, {2, 0}}, 1.8f, kWood);
  f.Polygon({{2, -2.4f}, {2, 2.4f}, {7.5f, 2.4f}, {7.5f, -2.4f}}, Color::Hex(0x4E5532));
  f.Pop();
}

// Both forms are centred on the origin: the drum is a flat disc seen edge-on, 11 wide and 3 high,
// the box magazine an upright 2.6 by 8.
void DrawMagazine(Figure& f, const Xf& xf, bool drum) {
  f.Push(xf);
  if (drum) {
    f.Ellipse({0, 0}, {5.5f, 1.5f}, 0, kGun);
  } else {
    f.Polygon({{-1.3f, -4}, {1.3f, -4}, {1.3f, 4}, {-1.3f, 4}}, kGun);
  }
  f.Pop();
}

// The nose points along +x. Case and projectile meet at x = 3, and the rim line is drawn last to
// lie over the base of the case.
void DrawShell(Figure& f, const Xf& xf) {
  f.Push(xf);
  f.Polygon({{-5, -2.0f}, {3, -2.0f}, {3, 2.0f}, {-5, 2.0f}}, kBrass);
  f.Polygon({{3, -2.0f}, {6.5f, -1.0f}, {7.5f, 0}, {6.5f, 1.0f}, {3, 2.0f}}, Color::Hex(0x6E6A5E));
  f.Line({-5, -2.0f}, {-5, 2.0f}, 1.0f, Color::Hex(0x9E7E2A));
  f.Pop();
}

}  // namespace kw::art
