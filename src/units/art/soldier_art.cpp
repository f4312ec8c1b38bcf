/*
 * Turns the art of a country and kind into atlas recipes and an AnimatorController with one state
 * per clip. SoldierAnimations does this on the first request for a pair and serves the kept
 * controller afterwards. SoldierPoints goes through the same art but takes only its named points,
 * scaled to world units, and adds no recipes.
 */
#include "units/art/soldier_art.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <map>
#include <set>

#include "platform/sprite/sprite_atlas.h"
#include "units/art/kind_art.h"
#include "units/unit_kinds.h"

namespace kw {

namespace {

// Sprites and ToWorld must share this scale, or points would drift off the figure: 32 pixels are
// half a unit.
constexpr float kPixelsPerUnit = 64;
// Recipes may run on the atlases' painting thread too.
std::atomic<int> gPaintedFrames = 0;

art::KindArt KindArtOf(std::string_view country, std::string_view kind) {
  art::KindArt kindArt;
  const art::Look& look = art::CountryLook(country);
  if (!art::BuildKindArt(kind, look, kindArt)) {
    spdlog::warn("no soldier art for kind '{}'; painting a rifleman", kind);
    art::BuildKindArt("rifleman", look, kindArt);
  }
  return kindArt;
}

std::shared_ptr<const AnimatorController> PaintKind(std::string_view country, std::string_view kind) {
  const art::KindArt kindArt = KindArtOf(country, kind);
  const PixelSize canvas = kindArt.canvas;
  const std::string prefix = std::string(country) + "/" + std::string(kind) + "/";
  // Only the frames the clips show: a kind may build poses it only composes into others.
  std::set<int> shown;
  for (const art::ClipDef& def : kindArt.clips) shown.insert(def.frames.begin(), def.frames.end());
  AtlasBuilder builder;
  // The set also drops repeats, so a frame a clip holds for several steps gets one recipe.
  for (int i : shown) {
    // Copied into the recipe, which may run after the local kindArt is gone.
    art::FrameBuild build = kindArt.frames[static_cast<size_t>(i)];
    builder.Add(prefix + std::to_string(i), canvas,
                [build, canvas](Painter& p) {
                  // Counts runs, so a frame painted again at another scale counts again.
                  ++gPaintedFrames;
                  art::Figure f;
                  build(f);
                  // Puts the feet at the canvas's bottom centre, (64, 72) on a 128 by 72 canvas.
                  // The pivot (0.5, 0) below names the same spot, so change both together.
                  f.Paint(p, {canvas.width / 2.0f, static_cast<float>(canvas.height)});
                },
                {{0.5f, 0}, kPixelsPerUnit, {}});
  }
  const SpriteAtlas atlas = builder.Build();
  auto controller = std::make_shared<AnimatorController>();
  for (const art::ClipDef& def : kindArt.clips) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = def.name;
    clip->frameRate = def.frameRate;
    clip->loop = def.loop;
    clip->events = def.events;
    // Repeats stay here, since a repeated index is how a clip holds a frame longer.
    for (int frame : def.frames) clip->frames.push_back(atlas.Get(prefix + std::to_string(frame)));
    controller->AddState(def.name, std::move(clip));
  }
  return controller;
}

Vector2 ToWorld(Vector2 figurePixels) { return figurePixels / kPixelsPerUnit; }

}  // namespace

std::shared_ptr<const AnimatorController> SoldierAnimations(std::string_view country, std::string_view kind) {
  // Keyed by the names as given: an unknown kind gets its own entry holding a rifleman, so later
  // calls for it don't warn again.
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> painted;
  const std::string key = std::string(country) + "/" + std::string(kind);
  auto it = painted.find(key);
  if (it != painted.end()) return it->second;
  return painted.emplace(key, PaintKind(country, kind)).first->second;
}

SoldierArtPoints SoldierPoints(std::string_view kind) {
  // Builds the whole art on each call, with one fixed country's look, so callers should keep the
  // result.
  const art::KindArt kindArt = KindArtOf("aldmark", kind);
  auto point = [&](const std::string& name) {
    auto it = kindArt.points.find(name);
    // A point the kind doesn't name comes back as the origin, at the feet.
    return it == kindArt.points.end() ? Vector2{} : ToWorld(it->second);
  };
  SoldierArtPoints points;
  points.muzzle = point("muzzle");
  points.grenadeSpawn = point("grenade");
  points.flameShoot = point("flameShoot");
  // The array counts from 0 and the names from 1: flameMove[0] takes "flameMove1".
  for (size_t i = 0; i < points.flameMove.size(); ++i) points.flameMove[i] = point("flameMove" + std::to_string(i + 1));
  return points;
}

const std::vector<std::string>& SoldierArtKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> names;
    for (const SoldierKind& kind : SoldierKinds()) names.emplace_back(kind.name);
    return names;
  }();
  return kinds;
}

const std::vector<std::string>& SoldierArtCountries() { return art::SoldierCountries(); }

int PaintedSoldierFrames() { return gPaintedFrames; }

}  // namespace kw
