#include "battle/briefing_portrait_art.h"

#include <map>
#include <string>

#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"
#include "units/art/figure.h"
#include "units/art/soldier_body.h"
#include "units/art/soldier_look.h"

namespace kw {

namespace {

constexpr int Size = 256;

struct Officer {
  std::string country;
  bool staff = false;  // general officers: red collar tabs and a red hat band
};

bool ParseName(std::string_view name, Officer& out) {
  constexpr std::string_view prefix = "portrait/";
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = name.substr(prefix.size());
  const size_t underscore = rest.find('_');
  if (underscore == 0 || underscore == std::string_view::npos) return false;
  out.country = std::string(rest.substr(0, underscore));
  const std::string_view rank = rest.substr(underscore + 1);
  out.staff = rank == "general" || rank == "brigadier";
  return true;
}

void PaintOfficer(Painter& p, const Officer& officer) {
  const art::Look& look = art::CountryLook(officer.country);
  // A dim field-tent backdrop with a light from the left.
  p.FillRect({0, 0, Size, Size}, Paint::Linear({0, 0}, {Size, Size}, Color::Hex(0x6F6A58), Color::Hex(0x34322A)));
  p.FillCircle({92, 96}, 120, Color(1, 0.95f, 0.8f, 0.10f));

  art::Figure f;
  art::Pose pose;
  pose.weaponHidden = true;
  pose.nearLeg = pose.farLeg = art::Stand();
  art::SoldierParts parts;
  parts.gear.weapon = art::WeaponKind::None;
  parts.gear.back = art::BackItem::None;
  parts.gear.pouches = false;
  parts.scaleDetail = 2;
  art::BuildSoldier(f, look, parts, pose);
  const Vector2 head = f.MarkAt("head");
  // Rank on the shoulder and the collar, painted over the tunic.
  const Color rank = officer.staff ? Color::Hex(0xB3302A) : Color::Hex(0xD8B24A);
  f.Line(head + Vector2{-4.5f, -7.4f}, head + Vector2{1.5f, -7.6f}, 1.1f, rank);
  if (officer.staff) f.Line(head + Vector2{1.0f, -5.6f}, head + Vector2{3.2f, -5.8f}, 1.4f, rank);

  // The head a little above the middle and about a third of the square tall: a bust, the rest
  // of the figure runs off the bottom edge.
  constexpr float scale = 10.0f;
  const Vector2 origin{Size * 0.44f - head.x * scale, Size * 0.40f + head.y * scale};
  f.Paint(p, origin, scale, 3.0f / scale);
  // A soft vignette to frame him.
  p.FillRect({0, Size - 36, Size, 36}, Paint::Linear({0, Size - 36}, {0, Size}, Color(0, 0, 0, 0), Color(0, 0, 0, 0.35f)));
}

}  // namespace

Sprite BriefingPortrait(std::string_view name) {
  static std::map<std::string, Sprite, std::less<>> painted;
  if (auto it = painted.find(name); it != painted.end()) return it->second;
  Officer officer;
  Sprite sprite;
  if (ParseName(name, officer)) {
    AtlasBuilder b;
    b.Add("portrait", PixelSize{Size, Size}, [officer](Painter& p) { PaintOfficer(p, officer); }, {});
    sprite = b.Build().Get("portrait");
  }
  return painted.emplace(std::string(name), sprite).first->second;
}

}  // namespace kw
