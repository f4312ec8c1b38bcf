// Icons and pictures of the units, fitted to their squares from the same figures as the battle's
// frames.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "platform/sprite/sprite_atlas.h"
#include "units/art/kind_art.h"
#include "units/art/soldier_art.h"
#include "units/art/vehicle_figures.h"
#include "units/unit_kinds.h"

namespace kw {

namespace {

// Turns a country and a unit kind into two painted sprites, a small icon and a larger picture. A
// request by name is split into its parts and ends in the same lookup as a direct one. That lookup
// paints on the first request for a pair and answers later ones from a map kept for the whole run.
// Painting picks the figure builders, soldiers before vehicles, then fits each figure to its
// square.
struct UnitSprites {
  Sprite icon, picture;
};

// Paints the figure scaled to fill a square of size, centred, with a margin; the outline keeps
// about outlinePixels whatever the scale.
void Fit(Painter& p, const art::FrameBuild& build, float size, float margin, float outlinePixels) {
  art::Figure f;
  build(f);
  const Rect b = f.Bounds();
  // A figure without extent leaves the square blank; the scale below would otherwise divide by
  // zero.
  if (b.width <= 0 || b.height <= 0) return;
  // The tighter side decides: bounds of 120 by 60 in a 128 square with margin 8 give min(112/120,
  // 112/60), about 0.93.
  const float scale = std::min((size - 2 * margin) / b.width, (size - 2 * margin) / b.height);
  // The signs differ because figures have y up while the painted square has y down.
  const Vector2 origin{size / 2 - (b.x + b.width / 2) * scale, size / 2 + (b.y + b.height / 2) * scale};
  f.Paint(p, origin, scale, outlinePixels / scale);
}

bool Builds(std::string_view country, std::string_view kind, art::FrameBuild& icon, art::FrameBuild& picture) {
  const art::Look& look = art::CountryLook(country);
  art::KindArt kindArt;
  if (art::BuildKindArt(kind, look, kindArt)) {
    icon = kindArt.icon;
    picture = kindArt.picture;
    // A kind found here never falls through to the vehicles, even if one of its builders is empty.
    return icon && picture;
  }
  return art::VehicleFigure(kind, look, 1, icon) && art::VehicleFigure(kind, look, 2, picture);
}

// The returned reference stays valid as the map grows, since std::map doesn't move its entries.
const UnitSprites& Sprites(std::string_view country, std::string_view kind) {
  static std::map<std::string, UnitSprites, std::less<>> painted;
  const std::string key = std::string(country) + "/" + std::string(kind);
  auto it = painted.find(key);
  if (it != painted.end()) return it->second;
  UnitSprites sprites;
  art::FrameBuild icon, picture;
  if (Builds(country, kind, icon, picture)) {
    AtlasBuilder b;
    b.Add("icon", PixelSize{128, 128}, [icon](Painter& p) { Fit(p, icon, 128, 8, 2.0f); }, {});
    b.Add("picture", PixelSize{256, 256}, [picture](Painter& p) { Fit(p, picture, 256, 14, 3.0f); }, {});
    const SpriteAtlas atlas = b.Build();
    sprites = {atlas.Get("icon"), atlas.Get("picture")};
  } else {
    spdlog::warn("no unit art for kind '{}'", kind);
  }
  // Failures are stored too, as empty sprites, so an unknown kind warns once per country rather
  // than at every request.
  return painted.emplace(key, sprites).first->second;
}

}  // namespace

Sprite UnitIcon(std::string_view country, std::string_view kind) { return Sprites(country, kind).icon; }
Sprite UnitPicture(std::string_view country, std::string_view kind) { return Sprites(country, kind).picture; }

Sprite UnitArt(std::string_view name) {
  // "<icon|picture>/unit/<country>/<kind>"
  const size_t slash = name.find('/');
  // Without a slash this is the whole name, which the npos test below rejects.
  const std::string_view what = name.substr(0, slash);
  std::string_view country, kind;
  if (slash != std::string_view::npos && SplitUnitTemplateName(name.substr(slash + 1), country, kind)) {
    if (what == "icon") return UnitIcon(country, kind);
    if (what == "picture") return UnitPicture(country, kind);
  }
  spdlog::warn("not a unit picture name: '{}'", name);
  return {};
}

}  // namespace kw
