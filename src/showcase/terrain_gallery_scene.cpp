/*
 * Builds scenes that show the battlefield's terrains and weathers with soldiers standing on them,
 * either one fixed pair or a timed tour of every pair. The builder sets up the camera, tilemaps,
 * soldiers, caption and weather in turn, and for the tour adds a component that switches the last
 * three shown things: map, weather and caption. Terrain and weather are packed into one show
 * number, which the tour steps through and wraps.
 */
#include "showcase/terrain_gallery_scene.h"

#include <string>

#include "content/level_data.h"
#include "content/sandbox_level_data.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "showcase/showcase_art.h"
#include "world/camera_controller.h"
#include "world/camera_shake.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/terrain_art.h"
#include "world/terrain_layout.h"
#include "world/weather_system.h"

namespace kw {
namespace {

using TERRAIN = SandboxLevelData::TERRAIN;
using MAP_SIZE = SandboxLevelData::MAP_SIZE;
using WEATHER = LevelData::WEATHER;

void Soldier(bool player, Vector3 position, const char* state, float startAt) {
  GameObject& go = CreateObject(player ? "Player Soldier" : "Enemy Soldier");
  go.transform().SetPosition(position);
  // The art faces right, so a half turn about the vertical axis makes the enemy face left.
  if (!player) go.transform().SetEulerAngles({0, 180, 0});
  go.transform().SetLocalScale({1.25f, 1.25f, 1});
  go.AddComponent<SpriteRenderer>();
  Animator& animator = go.AddComponent<Animator>();
  animator.SetController(ShowcaseSoldierClips(player ? "player" : "enemy"));
  animator.Play(state, 0, startAt);
}

std::string Caption(TERRAIN terrain, WEATHER weather) {
  return std::string(ToString(terrain)) + " · " + ToString(weather);
}

// The cycle's shows, numbered terrain by terrain and, within a terrain, weather by weather.
constexpr int Weathers = WeatherSystem::WeatherCount, Shows = TerrainCount * Weathers;
// Undoes terrain * Weathers + weather: with three weathers, show 5 would be terrain 1, weather 2.
// The casts rely on both enums counting up from 0 without gaps.
TERRAIN TerrainOf(int show) { return TERRAIN((show / Weathers) % TerrainCount); }
WEATHER WeatherOf(int show) { return WEATHER(show % Weathers); }

// Steps through every terrain and weather, unsetting each weather before the next.
class GalleryCycle final : public Component {
 public:
  // The builder fills these pointers right after adding the component; Show uses them without a
  // null check.
  SandboxTilemapsDB* db = nullptr;
  WeatherSystem* weather = nullptr;
  ui::Text* caption = nullptr;
  int index = 0;

  // On entry, index must still name the show on screen, since it tells which weather to unset and
  // which map to hide; it is therefore updated last. Hiding comes before showing because
  // neighbouring shows often share a terrain: in the other order, the one map would be switched on
  // and then off again.
  void Show(int i) {
    const TERRAIN t = TerrainOf(i), prevT = TerrainOf(index);
    weather->UnsetWeather(WeatherOf(index));
    db->Get(prevT, MAP_SIZE::Medium).gameObject().SetActive(false);
    db->Get(t, MAP_SIZE::Medium).gameObject().SetActive(true);
    weather->SetWeather(WeatherOf(i));
    caption->SetText(Caption(t, WeatherOf(i)));
    index = i;
  }

 protected:
  void Update() override {
    _shown += Time::UnscaledDeltaTime();
    if (_shown >= 4) {
      // Restarting from zero drops any overshoot, so a long stall moves the tour on by one show
      // rather than several.
      _shown = 0;
      Show((index + 1) % Shows);
    }
  }

 private:
  float _shown = 0;
};

// The gallery looks at the middle of the field, where both sides meet.
class CentreCamera final : public Component {
 protected:
  void Start() override {
    Vector3 p = transform().Position();
    // The builder already puts the camera at x 0; this sets it again at Start in case x has
    // changed since, and keeps whatever height and depth the camera then has.
    transform().SetPosition({0, p.y, p.z});
  }
};

void BuildGallery(TERRAIN ground, WEATHER weather, bool cycle) {
  const TERRAIN terrain = ground;
  GameObject& cam = CreateObject("Main Camera");
  cam.transform().SetPosition({0, kw::terrain::CameraY, -10});
  cam.AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x202428));
  cam.AddComponent<CameraController>();
  cam.AddComponent<CameraShake>();
  cam.AddComponent<CentreCamera>();

  SandboxTilemapsDB& db = BuildSandboxTilemapsDB();
  db.Get(terrain, MAP_SIZE::Medium).gameObject().SetActive(true);

  // Both sides at every height of the field, from just above the unit bar to the far edge.
  const float ys[] = {-2.9f, -1.6f, -0.3f, 1.0f, 2.3f, 3.6f};
  // The enemy takes the heights in reverse and the states swapped, so both sides do the same thing
  // at each height: at -2.9 both walk, at -1.6 both shoot. The differing start times keep the
  // soldiers out of step.
  for (int i = 0; i < 6; ++i) {
    Soldier(true, {-6.5f + (i % 3) * 1.3f, ys[i], 0}, i % 2 ? "Shoot" : "Move", i * 0.17f);
    Soldier(false, {3.8f + (i % 3) * 1.3f, ys[5 - i], 0}, i % 2 ? "Move" : "Shoot", i * 0.21f);
  }

  // The unit bar's place, and what is shown.
  GameObject& canvas = ui::CreateCanvas("Gallery Canvas");
  ui::Image& bar = ui::CreateImage("Unit Bar", canvas.transform(), {}, Color::Hex(0x1E1A14, 0.82f));
  bar.rectTransform().Place({0.5f, 0}, {4000, 190}, {0, 0}, Vector2{0.5f, 0});
  ui::Text& caption = ui::CreateText("Caption", canvas.transform(), Caption(terrain, weather), 44);
  caption.rectTransform().Place({0, 0}, {900, 70}, {28, 60}, Vector2{0, 0});
  caption.SetAlignment(ui::TextAnchor::MiddleLeft);
  caption.SetShadow(Color(0, 0, 0, 0.7f));

  WeatherSystem& weatherSystem = BuildWeatherSystem();
  weatherSystem.SetWeather(weather);
  if (cycle) {
    GalleryCycle& c = canvas.AddComponent<GalleryCycle>();
    c.db = &db;
    c.weather = &weatherSystem;
    c.caption = &caption;
    // Must match the map and weather set above; left at 0, the first step would unset and hide the
    // wrong ones unless the tour began at show 0.
    c.index = static_cast<int>(terrain) * Weathers + static_cast<int>(weather);
  }
}

}  // namespace

void RegisterTerrainGalleryScenes() {
  // This one name stands for the whole set, as the scenes are all registered together below.
  if (SceneManager::HasScene("TerrainGallery")) return;
  SceneManager::RegisterScene("TerrainGallery", [] { BuildGallery(TERRAIN::Mud, WEATHER::Cloudy, true); });
  for (int t = 0; t < TerrainCount; ++t) {
    for (int w = 0; w < Weathers; ++w) {
      const std::string name = std::string("TerrainGallery:") + ToString(TERRAIN(t)) + ":" + ToString(WEATHER(w));
      // The numbers are captured by value because the builder runs after the loops have ended.
      SceneManager::RegisterScene(name, [t, w] { BuildGallery(TERRAIN(t), WEATHER(w), false); });
    }
  }
}

}  // namespace kw
