/*
 * Lays painted sprites out on strips of ground or panels and points an orthographic camera at
 * them, one builder function per kind of layout. Registration hands the builders to the scene
 * manager under names; a builder creates the camera, the ground and the pictures as separate
 * objects. Moving figures get an animator, while still frames are taken straight out of the clips.
 * In the grid layouts column 0 and row 0 sit at the origin, columns run right and rows run down,
 * so the camera's centre is half the span plus a small lift. The gallery's own atlas and the
 * enlarged frames are static and outlast a scene.
 */
#include "showcase/art_gallery_scene.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "combat/art/effects_art.h"
#include "combat/art/explosives_art.h"
#include "units/art/emplacement_art.h"
#include "units/art/kind_art.h"
#include "units/art/soldier_art.h"
#include "units/unit_kinds.h"

namespace kw {

namespace {

// Built on the first call and shared afterwards. The ground tile has its pivot at the top centre,
// which Ground relies on to hang the strip below its surface; the panel is centred, so an icon
// placed at the same point lands in its middle.
const SpriteAtlas& GalleryAtlas() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder b;
    b.Add("ground", PixelSize{64, 64},
          [](Painter& p) {
            p.FillRect({0, 0, 64, 64}, Paint::Linear({0, 0}, {0, 64}, Color::Hex(0x5B4630), Color::Hex(0x3E2F1E)));
            // Atop confines the noise to pixels already painted; Over has to come back before the
            // top strip, which is meant to cover the noise.
            p.SetComposite(Composite::Atop);
            p.FillNoise({0, 0, 64, 64}, Color(0, 0, 0, 0.2f), Color(1, 0.9f, 0.7f, 0.12f), 5, 11);
            p.SetComposite(Composite::Over);
            p.FillRect({0, 0, 64, 5}, Color::Hex(0x4E5A2C));
          },
          {{0.5f, 1}, 64, {}});
    b.Add("panel", PixelSize{64, 64},
          [](Painter& p) {
            p.FillRoundedRect({1, 1, 62, 62}, 8, Color::Hex(0x4A4034));
            p.StrokeRoundedRect({1, 1, 62, 62}, 8, Color::Hex(0x2A241C), 2);
          },
          {{0.5f, 0.5f}, 64, {}});
    return b.Build();
  }();
  return atlas;
}

// The size is half the height of the view, so size 5 shows 10 units from top to bottom and, at
// 16:9, about 17.8 across. The builders work out their framing from that.
void Camera(Vector2 center, float size) {
  GameObject& cam = CreateObject("Main Camera");
  cam.transform().SetPosition({center.x, center.y, -10});
  // Inside this function the plain name means the function itself, so the component type needs its
  // namespace.
  kw::Camera& camera = cam.AddComponent<kw::Camera>();
  camera.SetOrthographicSize(size);
  camera.SetBackgroundColor(Color::Hex(0x7F8C93));
}

// A strip of ground whose top is at y, from x0 to x1.
void Ground(float y, float x0, float x1) {
  GameObject& g = CreateObject("Ground");
  // The tile is 64 pixels at 64 per unit, one unit wide, so the x scale is the width itself: a
  // strip from -2 to 19 is centred at 8.5 and scaled by 21.
  g.transform().SetPosition({(x0 + x1) / 2, y, 0});
  g.transform().SetLocalScale({x1 - x0, 0.35f, 1});
  auto& sr = g.AddComponent<SpriteRenderer>();
  sr.SetSprite(GalleryAtlas().Get("ground"));
  sr.SetSortingOrder(-10);
}

// Decides only which way a figure faces; a new country on the enemy side must be added here, or it
// faces like the player's.
bool IsEnemy(const std::string& country) { return country == "ostvald" || country == "sarkan"; }

// No sprite is set on the renderer here: the picture comes from the animator. Without
// faceAsInBattle both sides face the same way, which makes the countries easy to compare.
GameObject& Animated(const std::string& country, const std::string& kind, const std::string& state, Vector2 at,
                     float startAt, bool faceAsInBattle) {
  GameObject& go = CreateObject(country + " " + kind);
  go.transform().SetPosition({at.x, at.y, 0});
  if (faceAsInBattle && IsEnemy(country)) go.transform().SetEulerAngles({0, 180, 0});
  go.AddComponent<SpriteRenderer>();
  Animator& animator = go.AddComponent<Animator>();
  animator.SetController(SoldierAnimations(country, kind));
  animator.Play(state, 0, startAt);
  return go;
}

void Still(const Sprite& sprite, Vector2 at, float scale = 1) {
  GameObject& go = CreateObject("frame");
  go.transform().SetPosition({at.x, at.y, 0});
  go.transform().SetLocalScale({scale, scale, 1});
  go.AddComponent<SpriteRenderer>().SetSprite(sprite);
}

// Drops only repeats that follow each other: A A B A gives A B A. A picture the clip returns to
// later is therefore shown again, in playing order.
std::vector<Sprite> DistinctFrames(const AnimationClip& clip) {
  std::vector<Sprite> frames;
  for (const Sprite& s : clip.frames)
    if (frames.empty() || !(frames.back() == s)) frames.push_back(s);
  return frames;
}

void BuildOverview() {
  const auto& kinds = SoldierArtKinds();
  const auto& countries = SoldierArtCountries();
  const float dx = 2.6f, dy = 1.55f;
  // With four countries, say, the rows lie at 0, -1.55, -3.1 and -4.65; the middle is -2.325, and
  // the lift of 0.55 makes room for the figures, which stand above their row's line.
  Camera({dx * (kinds.size() - 1) / 2.0f, -dy * (countries.size() - 1) / 2.0f + 0.55f}, 5);
  for (size_t r = 0; r < countries.size(); ++r) {
    const float y = -dy * r;
    Ground(y, -2, dx * kinds.size() + 2);
    for (size_t c = 0; c < kinds.size(); ++c) {
      const std::string state = kinds[c] == "sentry" ? "ShootAndMove" : "Shoot";
      // The start moves on by 0.13 with each row and column, so neighbours don't fire in step.
      Animated(countries[r], kinds[c], state, {dx * c, y}, 0.13f * (r + c), true);
    }
  }
}

void BuildKind(const std::string& kind) {
  const auto& countries = SoldierArtCountries();
  // The first country's states name the columns for every row, so the other countries need the
  // same state names for this kind.
  auto controller = SoldierAnimations(countries.front(), kind);
  const auto& states = controller->States();
  // The width of 17 is shared out among the states to fit the view of size 5: ten states stand 1.7
  // units apart.
  const float dx = 17.0f / states.size(), dy = 1.55f;
  Camera({dx * (states.size() - 1) / 2.0f, -dy * (countries.size() - 1) / 2.0f + 0.55f}, 5);
  for (size_t r = 0; r < countries.size(); ++r) {
    const float y = -dy * r;
    Ground(y, -2, dx * states.size() + 2);
    for (size_t c = 0; c < states.size(); ++c) Animated(countries[r], kind, states[c].name, {dx * c, y}, 0, false);
  }
}

void BuildFrames(const std::string& kind, const std::string& country) {
  auto controller = SoldierAnimations(country, kind);
  const auto& states = controller->States();
  // Vehicles are longer and the camel taller than a man.
  const bool vehicle = FindVehicleKind(kind) != nullptr;
  const float dx = vehicle ? 3.0f : 1.9f, dy = vehicle ? 2.2f : 1.35f;
  size_t widest = 1;
  // Starting from 1 keeps the camera's width term sensible even when no clip has a frame.
  for (const auto& s : states) widest = std::max(widest, DistinctFrames(*s.clip).size());
  const float height = dy * states.size();
  // Takes the larger of the sizes needed for height and for width, the latter divided by 16:9. Ten
  // rows of a soldier are 13.5 high and need 7.05; eight frames across need only about 4.48, so
  // the height decides.
  Camera({dx * (widest - 1) / 2.0f, -dy * (states.size() - 1) / 2.0f + 0.5f},
         std::max(height / 2 + 0.3f, dx * widest / 2 / 1.7778f + 0.2f));
  for (size_t r = 0; r < states.size(); ++r) {
    const float y = -dy * r;
    Ground(y, -1.5f, dx * widest + 1);
    const auto frames = DistinctFrames(*states[r].clip);
    for (size_t c = 0; c < frames.size(); ++c) Still(frames[c], {dx * c, y});
  }
}

// Painted again at four times the scale, so details can be judged.
void BuildZoom(const std::string& kind, const std::string& country, const std::string& state) {
  art::KindArt kindArt;
  if (!art::BuildKindArt(kind, art::CountryLook(country), kindArt)) return;
  const art::ClipDef* clip = kindArt.Find(state);
  // Scenes are registered for the same ten states whatever the kind has, so a missing clip ends
  // here with nothing created, not even a camera.
  if (!clip) return;
  std::vector<int> frames;  // each distinct frame once, in the order the clip first shows it
  for (int f : clip->frames)
    if (std::find(frames.begin(), frames.end(), f) == frames.end()) frames.push_back(f);
  constexpr float kScale = 4;
  const PixelSize canvas = kindArt.canvas;
  // The big frames live as long as the process, painted once per clip however often it is opened.
  static std::map<std::string, SpriteAtlas, std::less<>> painted;
  const std::string key = kind + "." + country + "." + state;
  auto atlas = painted.find(key);
  if (atlas == painted.end()) {
    AtlasBuilder builder(4096);
    for (size_t i = 0; i < frames.size(); ++i) {
      // Copied and captured by value, so the recipe keeps no reference to the local kindArt.
      const art::FrameBuild build = kindArt.frames[static_cast<size_t>(frames[i])];
      // Pixels and pixels per unit both grow fourfold, so the size in the world stays the same: a
      // canvas 96 wide becomes 384 pixels at 256 per unit, still 1.5 units. Only the detail
      // increases, and the closer camera makes it visible. The index serves as the sprite's name
      // and is looked up again below.
      builder.Add(std::to_string(i), PixelSize{static_cast<int>(canvas.width * kScale), static_cast<int>(canvas.height * kScale)},
                  [build, canvas](Painter& p) {
                    art::Figure f;
                    build(f);
                    f.Paint(p, {canvas.width * kScale / 2, canvas.height * kScale}, kScale);
                  },
                  {{0.5f, 0}, 64 * kScale, {}});
    }
    atlas = painted.emplace(key, builder.Build()).first;
  }
  const size_t columns = canvas.width > 140 ? 2 : 3;
  const float dx = canvas.width / 64.0f * 0.95f, dy = 1.25f;
  const size_t cols = std::min(frames.size(), columns);
  // Rounded up, so a part-filled last row counts: seven frames in three columns make (7 + 2) / 3 =
  // 3 rows.
  const size_t rows = (frames.size() + columns - 1) / columns;
  Camera({dx * (cols - 1) / 2.0f, -dy * (rows - 1) / 2.0f + 0.5f},
         std::max(dx * cols / 2 / 1.7778f, dy * rows / 2) + 0.05f);
  for (size_t i = 0; i < frames.size(); ++i) {
    // The integer division must come before the cast: with three columns, frame 4 goes to column 1
    // of row 1.
    const float x = dx * (i % columns), y = -dy * static_cast<float>(i / columns);
    Ground(y, x - dx / 2, x + dx / 2);
    Still(atlas->second.Get(std::to_string(i)), {x, y});
  }
}

// Each row one effect, frame by frame, on a strip of ground and against the sky.
void BuildEffects() {
  // The step between frames is set per effect, since a flame jet needs far more room than a hit
  // mark.
  struct Row {
    std::shared_ptr<const AnimatorController> controller;
    float dx;
  };
  const std::vector<Row> rows = {{MuzzleFlashAnimations(), 1.0f}, {ImpactDustAnimations(), 0.9f},
                                 {HitMarkAnimations(), 0.7f},     {BurningAnimations(), 1.2f},
                                 {FlameJetAnimations(), 2.7f}};
  const float dy = 1.2f;
  Camera({4.5f, -dy * (rows.size() - 1) / 2.0f + 0.5f}, 3.6f);
  for (size_t r = 0; r < rows.size(); ++r) {
    const float y = -dy * r;
    // The ground is lowered by 0.1 and the frames raised by 0.3, so effects hang 0.4 above the
    // surface.
    Ground(y - 0.1f, -2, 12);
    const auto& clip = *rows[r].controller->States().front().clip;
    for (size_t i = 0; i < clip.frames.size(); ++i) Still(clip.frames[i], {rows[r].dx * i, y + 0.3f});
  }
  for (int i = 0; i < 4; ++i) Still(BulletTraceSprite(), {6.0f + 0.3f * i, 0.2f + 0.25f * i});
}

void BuildExplosives() {
  const float dy = 2.0f;
  // One of each at full size on the right, to judge it beside a soldier.
  Ground(-9.6f, 11.5f, 18);
  // Frame 3 is taken from both blasts, so their clips must keep at least four frames.
  Still(ExplosionAnimations(BlastSize::Small)->States().front().clip->frames[3], {13, -9.6f});
  Still(ExplosionAnimations(BlastSize::Large)->States().front().clip->frames[3], {16, -9.6f});
  // Covers y from -10 to 1.2, which keeps the full-size blasts' ground at -9.6 just in view.
  Camera({8.0f, -4.4f}, 5.6f);
  const std::pair<std::shared_ptr<const AnimatorController>, float> rows[] = {
      {ExplosionAnimations(BlastSize::Small), 1.0f},
      {ExplosiveBarrelAnimations(), 1.0f},
      {MineAnimations(), 1.0f}};
  for (size_t r = 0; r < 3; ++r) {
    const float y = -dy * r;
    Ground(y, -2, 13);
    const auto& clip = *rows[r].first->States().front().clip;
    for (size_t i = 0; i < clip.frames.size(); ++i) Still(clip.frames[i], {rows[r].second * i, y}, 0.5f);
  }
  const float y = -dy * 3;
  Ground(y, -2, 13);
  const auto& large = *ExplosionAnimations(BlastSize::Large)->States().front().clip;
  // The large blast is drawn at 0.34 instead of 0.5 so that its frames fit the same step of one
  // unit.
  for (size_t i = 0; i < large.frames.size(); ++i) Still(large.frames[i], {1.0f * i, y}, 0.34f);
  const float y2 = -dy * 4 + 0.3f;
  Ground(y2, -2, 13);
  for (int i = 0; i < 3; ++i) Still(CraterSprite(i), {1.8f * i, y2});
  Still(BarbedWireSprite(), {6, y2});
  Still(BarbedWireCutSprite(), {8.3f, y2});
  Still(GrenadeSprite(), {10, y2 + 0.4f}, 2);
  for (int i = 0; i < 4; ++i) Still(DebrisSprite(i), {10.6f + 0.4f * i, y2 + 0.2f}, 2);
}

// Each fixed weapon idle, firing and dying, with a rifleman beside the nest for scale; the
// train's wreck and its cannons' smoke at the bottom.
void BuildEmplacements() {
  Camera({8.0f, -4.0f}, 5.6f);
  const struct {
    const char* kind;
    const char* fire;
    std::vector<int> fireFrames;
    float y, step;
  } rows[] = {{"artillery_cannon", "Attack", {1, 3}, 0.4f, 2.9f},
              {"machinegun_nest", "Shoot", {0}, -2.2f, 2.1f},
              {"rifle_post", "Shoot", {10, 12}, -5.2f, 1.7f}};
  for (const auto& row : rows) {
    Ground(row.y, -2, 19);
    const auto clips = EmplacementAnimations(row.kind);
    float x = 0;
    Still(EmplacementIdleSprite(row.kind), {x, row.y});
    // x moves on before each picture and carries over into the death frames: the nest stands idle
    // at 0, fires at 2.1 and starts dying at 4.2. The state names and frame numbers in the table
    // must exist in the clips.
    for (int f : row.fireFrames) Still(clips->FindState(row.fire)->clip->frames[static_cast<size_t>(f)], {x += row.step, row.y});
    const auto& death = clips->FindState("Death")->clip->frames;
    for (size_t f = 1; f < death.size(); f += 2) Still(death[f], {x += row.step, row.y});
  }
  Animated("aldmark", "rifleman", "Move", {15.5f, -2.2f}, 0, true);
  const float y = -9.0f;
  Ground(y, -2, 19);
  Still(EmplacementIdleSprite("armoured_train"), {1.5f, y});
  Still(EmplacementAnimations("armoured_train")->FindState("Death")->clip->frames.back(), {8.6f, y});
  const auto& smoke = TrainCannonSmokeAnimations()->States().front().clip->frames;
  // Every second frame that has one after it: seven frames give 0, 2 and 4, at x 14, 15.5 and 17.
  // Adding to f instead of subtracting from the size keeps an empty clip from wrapping around.
  for (size_t f = 0; f + 1 < smoke.size(); f += 2) Still(smoke[f], {14.0f + 1.5f * static_cast<float>(f / 2), y + 1});
}

// Soldiers first, then vehicles. This order sets the columns of the icons and the places of the
// pictures, and the list also decides which kinds get scenes.
const std::vector<std::string>& UnitKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> k = SoldierArtKinds();
    for (const VehicleKind& v : VehicleKinds()) k.emplace_back(v.name);
    return k;
  }();
  return kinds;
}

// Each icon on a panel like the unit bar's buttons: kinds across, countries down.
void BuildIcons() {
  const auto& kinds = UnitKinds();
  const auto& countries = SoldierArtCountries();
  const float d = 1.42f;
  Camera({d * (kinds.size() - 1) / 2.0f, -d * (countries.size() - 1) / 2.0f}, d * countries.size() / 2 + 0.1f);
  for (size_t r = 0; r < countries.size(); ++r)
    for (size_t c = 0; c < kinds.size(); ++c) {
      const Vector2 at{d * c, -d * r};
      Still(GalleryAtlas().Get("panel"), at, 1.3f * 64 / 64);
      Still(UnitIcon(countries[r], kinds[c]), at);
    }
}

void BuildPictures(const std::string& country) {
  const auto& kinds = UnitKinds();
  const float d = 2.7f;
  // Framed for two rows of five: centred on the third column and halfway between the rows, with
  // the size taken from the width, 13.5 / 1.7778 / 2 + 0.15, or about 3.95.
  Camera({d * 2, -d / 2}, d * 5 / 1.7778f / 2 + 0.15f);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const Vector2 at{d * (i % 5), -d * static_cast<float>(i / 5)};
    Still(GalleryAtlas().Get("panel"), at, 2.6f);
    Still(UnitPicture(country, kinds[i]), at);
  }
}

}  // namespace

// Names already taken are skipped, so calling this again adds nothing twice. The loop variables
// are captured by value because the builders outlive the loops.
void RegisterArtGalleryScenes() {
  auto add = [](const std::string& name, SceneBuilder builder) {
    if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, std::move(builder));
  };
  add("ArtGallery", BuildOverview);
  add("ArtEffects", BuildEffects);
  add("ArtExplosives", BuildExplosives);
  add("ArtEmplacements", BuildEmplacements);
  add("ArtIcons", BuildIcons);
  for (const std::string& country : SoldierArtCountries())
    add("ArtPictures." + country, [country] { BuildPictures(country); });
  for (const std::string& kind : UnitKinds()) {
    add("ArtGallery." + kind, [kind] { BuildKind(kind); });
    for (const std::string& country : SoldierArtCountries()) {
      add("ArtFrames." + kind + "." + country, [kind, country] { BuildFrames(kind, country); });
      // The state is captured as a bare pointer, which holds because these are string literals; a
      // name built at run time would need a std::string.
      for (const char* state : {"Idle", "Move", "Shoot", "ShootAndMove", "Throw", "Reload", "Death", "DeathRetreat",
                                "DeathGas", "DeathFire"})
        add("ArtZoom." + kind + "." + country + "." + state, [kind, country, state] { BuildZoom(kind, country, state); });
    }
  }
}

}  // namespace kw
