// The weathers' scene content: grades, particles, overlays and sky dressings.
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random.h"
#include "platform/render/screen_grade_volume.h"
#include "world/parallax_layers.h"
#include "world/terrain_layout.h"
#include "world/weather_art.h"
#include "world/weather_system.h"

namespace kw {
namespace {

using WEATHER = LevelData::WEATHER;
// Given as a layer's top or bottom, it leaves that side without a limit; the veils over the whole
// view pass it for both.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Builds a grade once and hands it out as a pointer to const, so the profile kept in Content
// cannot be altered by whoever shows it. Only Night and Rain ask for a vignette, and they share
// the fixed radius of 0.5; for the rest its strength stays 0.
std::shared_ptr<const ScreenGrade> Grade(const char* name, Color multiply, Color add, float desaturation,
                                         float vignette = 0, Color vignetteColor = Color::black()) {
  auto g = std::make_shared<ScreenGrade>();
  g->name = name;
  g->multiply = multiply;
  g->add = add;
  g->desaturation = desaturation;
  g->vignette = vignette;
  g->vignetteColor = vignetteColor;
  g->vignetteRadius = 0.5f;
  return g;
}

// Makes a switched-off object, so a weather's content can be assembled without being seen or
// heard. SetWeather switches on the objects recorded in Content; a child nested inside one of
// those has to be switched on by its builder, as the sand and the storm rain are.
GameObject& Child(const char* name, Transform& parent) {
  GameObject& go = CreateObject(name, &parent);
  go.SetActive(false);
  return go;
}

// Gathers the settings that nearly every layer needs. It returns a value, so a caller can still
// change the fields it leaves at their defaults (flipY, repeat, offsetX) before adding the layer;
// changes made to the local copy after Add may not reach the stored one.
ParallaxLayer Layer(const char* sprite, Color color, int order, float bottom, float top, float tileWidth,
                    float parallax = 1, float drift = 0) {
  ParallaxLayer l;
  l.sprite = WeatherAtlas().Get(sprite);
  l.color = color;
  l.sortingOrder = order;
  l.bottomY = bottom;
  l.topY = top;
  l.tileWidth = tileWidth;
  l.parallax = parallax;
  l.driftSpeed = drift;
  return l;
}

// The haze lying on the far field: thick at the horizon, thinning towards the near field.
ParallaxLayer FarFieldHaze(Color color, float bottom, float top) {
  ParallaxLayer l = Layer(weather_sprite::HazeFade, color, terrain::order::GroundShade + 5, bottom, top, 0);
  // The sprite fades out towards its top, so it is turned over to put the thick end at the
  // horizon.
  l.flipY = true;
  return l;
}

// Each call draws one number from the cosmetic stream, so adding or reordering emitters shifts the
// cosmetic draws that follow. The callers' seed constants all differ, which keeps the emitters
// distinct. Systems made with square set to false are given a sprite by the caller afterwards.
ParticleSystem& Particles(GameObject& go, const ParticleSettings& s, uint32_t seed, bool square) {
  ParticleSystem& ps = go.AddComponent<ParticleSystem>();
  ps.SetSettings(s);
  ps.SetSeed(seed ^ CosmeticRandom().NextU32());  // each battle its own rain
  ps.SetSortingOrder(terrain::order::WeatherParticles);
  if (square) ps.SetSquareParticles();
  return ps;
}

// At 420 drops a second living about 0.8 seconds, some 336 are in the air at once. A drop moves
// left by 1.75 (2.5 x 0.7) to 3.15 units (3.5 x 0.9) in its life, which is why the emitter, a thin
// strip above the view, is shifted to the right. Change the speed or the lifetime and the offset
// has to follow.
ParticleSettings RainSettings() {
  ParticleSettings s;
  s.space = ParticleSpace::Screen;
  s.emissionRate = 420;
  s.lifetimeMin = 0.7f;
  s.lifetimeMax = 0.9f;
  s.velocityMin = {-3.5f, -17};
  s.velocityMax = {-2.5f, -13};
  s.sizeMin = {0.025f, 0.32f};
  s.sizeMax = {0.035f, 0.5f};
  s.colorStart = Color(0.78f, 0.85f, 0.95f, 0.6f);
  s.colorEnd = Color(0.78f, 0.85f, 0.95f, 0.4f);
  s.emitterOffset = {2, 6.5f};
  s.emitterSize = {30, 0.5f};
  s.alignToVelocity = true;
  s.prewarm = true;
  return s;
}

// Starts from the plain rain and so keeps its space, lifetimes, alignment and prewarming. The
// drops slant more, at about 27 degrees from the vertical (9 across for 18 down), and move 4.9 to
// 8.1 units left in their life, so the emitter goes further right and gets wider. A thunderstorm
// runs this together with the plain rain, 800 drops a second in all.
ParticleSettings StormRainSettings() {
  ParticleSettings s = RainSettings();
  s.emissionRate = 380;
  s.velocityMin = {-9, -18};
  s.velocityMax = {-7, -15};
  s.sizeMin = {0.03f, 0.45f};
  s.sizeMax = {0.04f, 0.7f};
  s.colorStart = Color(0.8f, 0.86f, 0.96f, 0.55f);
  s.colorEnd = Color(0.8f, 0.86f, 0.96f, 0.35f);
  s.emitterOffset = {7, 6.5f};
  s.emitterSize = {36, 0.5f};
  return s;
}

// Flakes fall slowly and need long lives: 0.8 x 9 gives at least 7.2 units of fall. Without
// prewarming the view would start empty, since even the fastest flake takes about 4.5 seconds to
// fall 5.8 units.
ParticleSettings SnowSettings() {
  ParticleSettings s;
  s.space = ParticleSpace::Screen;
  s.emissionRate = 90;
  s.lifetimeMin = 9;
  s.lifetimeMax = 12;
  s.velocityMin = {-0.5f, -1.3f};
  s.velocityMax = {0.3f, -0.8f};
  s.sizeMin = {0.09f, 0.09f};
  s.sizeMax = {0.17f, 0.17f};
  s.colorStart = Color(1, 1, 1, 0.95f);
  s.colorEnd = Color(1, 1, 1, 0.8f);
  s.emitterOffset = {0, 5.8f};
  s.emitterSize = {26, 0.4f};
  s.prewarm = true;
  return s;
}

// The flakes fly mainly sideways, so they start throughout a tall box to the right instead of a
// strip overhead. At most about 1440 live at once (480 x 3 seconds), well under maxParticles;
// raise the cap along with the rate or the lifetime if they outgrow it.
ParticleSettings SnowstormSettings() {
  ParticleSettings s;
  s.space = ParticleSpace::Screen;
  s.emissionRate = 480;
  s.lifetimeMin = 2.2f;
  s.lifetimeMax = 3;
  s.velocityMin = {-11, -3.5f};
  s.velocityMax = {-7, -1.8f};
  s.sizeMin = {0.08f, 0.2f};
  s.sizeMax = {0.11f, 0.32f};
  s.colorStart = Color(1, 1, 1, 0.85f);
  s.colorEnd = Color(1, 1, 1, 0.55f);
  s.emitterOffset = {8, 2};
  s.emitterSize = {30, 12};
  s.alignToVelocity = true;
  s.prewarm = true;
  s.maxParticles = 3000;
  return s;
}

// Grains cross the view almost level, their vertical speed running from -1 to 0.4. The size is
// thin in x and long in y, as for rain, and alignToVelocity lays the long side along the flight,
// which makes level streaks.
ParticleSettings SandSettings() {
  ParticleSettings s;
  s.space = ParticleSpace::Screen;
  s.emissionRate = 260;
  s.lifetimeMin = 1.6f;
  s.lifetimeMax = 2.4f;
  s.velocityMin = {-16, -1};
  s.velocityMax = {-11, 0.4f};
  s.sizeMin = {0.02f, 0.35f};
  s.sizeMax = {0.03f, 0.7f};
  s.colorStart = Color::Hex(0xE3BC7E, 0.5f);
  s.colorEnd = Color::Hex(0xC89A5A, 0.25f);
  s.emitterOffset = {14, 0};
  s.emitterSize = {20, 11};
  s.alignToVelocity = true;
  s.prewarm = true;
  return s;
}

}  // namespace

// Fills a local Content while it creates the objects and hands it over at the end. Content holds
// plain pointers to objects and components that belong to the scene, so it does not keep them
// alive; only the grades are shared.
WeatherSystem& BuildWeatherSystem(Transform* parent) {
  namespace order = terrain::order;
  using namespace weather_sprite;
  // Sky dressings, horizon hazes and the bolt are placed relative to this line and move with it,
  // whereas the fog banks, the snow drift and the dust cloud have fixed heights.
  const float edge = terrain::FarEdgeY;

  GameObject& root = CreateObject("WeatherSystem", parent);
  WeatherSystem& weather = root.AddComponent<WeatherSystem>();
  WeatherSystem::Content c;
  c.weatherAudioSource = &root.AddComponent<AudioSource>();
  c.globalVolume = &CreateObject("Global Volume", &root.transform()).AddComponent<ScreenGradeVolume>();

  // Grades: each dims and tints, none so far that a soldier is lost against the ground. Night
  // and fog keep most of the colour: a strong blue cast or a heavy greying turns khaki the same
  // blue-grey as field grey, and the sides could then be told apart only by where they stand.
  c.cloudyVolumeProfile = Grade("Cloudy", Color(0.96f, 0.96f, 0.97f), Color(0, 0, 0, 0), 0.12f);
  c.nightVolumeProfile = Grade("Night", Color(0.62f, 0.64f, 0.8f), Color(0.01f, 0.02f, 0.05f, 1), 0.12f, 0.35f,
                               Color::Hex(0x050812));
  c.fogVolumeProfile = Grade("Fog", Color(0.86f, 0.88f, 0.9f), Color(0.06f, 0.06f, 0.07f, 1), 0.25f);
  // SetWeather uses this grade for the thunderstorm as well; the storm's extra darkness comes from
  // the veil in its sky dressing.
  c.rainVolumeProfile = Grade("Rain", Color(0.74f, 0.8f, 0.88f), Color(0, 0, 0, 0), 0.3f, 0.2f);
  // Shared by Snow and Snowstorm, so a change here alters both.
  c.snowVolumeProfile = Grade("Snow", Color(0.93f, 0.96f, 1.0f), Color(0.03f, 0.04f, 0.06f, 1), 0.2f);
  c.sandstormVolumeProfile = Grade("Sandstorm", Color(1.0f, 0.86f, 0.64f), Color(0.1f, 0.06f, 0.01f, 1), 0.25f);

  // Fog: a thick bank on the horizon that swallows the far land, banks drifting over the field,
  // and a veil over everything. The banks lie thick on the ground and only thinly over the
  // soldiers standing in them: drawn in front at full strength they washed the men out white.
  {
    GameObject& go = Child("Fog", root.transform());
    auto& layers = go.AddComponent<ParallaxLayers>();
    layers.Add(Layer(Haze, Color::Hex(0xDDE2E6, 0.82f), order::Horizon + 10, edge - 0.6f, kInf, 0));
    layers.Add(FarFieldHaze(Color::Hex(0xDDE2E6, 0.75f), edge - 3.6f, edge));
    const Color bank = Color::Hex(0xBCC5CD);
    const struct {
      float bottom, top, parallax, drift, onGround, overMen;
    } banks[] = {{0.2f, 3.8f, 0.2f, 0.35f, 0.85f, 0.3f}, {-3.6f, -0.4f, 0.35f, -0.25f, 0.65f, 0.25f}};
    // Each bank is added twice with the same bounds, parallax and drift, so the copies move as
    // one. For the first bank, bare ground is covered by both, 1 - 0.15 x 0.7 or about 0.9 where
    // the sprite is opaque, while a soldier drawn between them is covered by the front copy alone
    // at 0.3. The second bank drifts the other way.
    for (const auto& b : banks) {
      layers.Add(Layer(FogBank, bank.WithAlpha(b.onGround), order::GroundShade + 6, b.bottom, b.top, 12, b.parallax, b.drift));
      layers.Add(Layer(FogBank, bank.WithAlpha(b.overMen), order::WeatherOverlay, b.bottom, b.top, 12, b.parallax, b.drift));
    }
    layers.Add(Layer(Haze, Color::Hex(0xD8DDE2, 0.16f), order::WeatherOverlay, -kInf, kInf, 0));
    c.fogShader = &go;
  }
  c.rainParticleSystem = &Particles(Child("Rain", root.transform()), RainSettings(), 31, true);
  c.snowParticleSystem = &Particles(Child("Snow", root.transform()), SnowSettings(), 37, false);
  c.snowParticleSystem->SetSprite(WeatherAtlas().Get(Flake));
  // The snowstorm's flakes and its overlay are separate children of the root, so SetWeather and
  // UnsetWeather have to switch both.
  c.snowstormParticleSystem = &Particles(Child("Snowstorm Particles", root.transform()), SnowstormSettings(), 41, false);
  c.snowstormParticleSystem->SetSprite(WeatherAtlas().Get(Flake));
  {
    GameObject& go = Child("Snowstorm", root.transform());
    auto& layers = go.AddComponent<ParallaxLayers>();
    layers.Add(Layer(Haze, Color::Hex(0xE8EEF4, 0.9f), order::Horizon + 10, edge - 0.5f, kInf, 0));
    layers.Add(FarFieldHaze(Color::Hex(0xE8EEF4, 0.75f), edge - 4, edge));
    layers.Add(Layer(SnowDrift, Color(1, 1, 1, 0.55f), order::WeatherOverlay, -2.5f, 3.5f, 16, 0.3f, -4.5f));
    layers.Add(Layer(Haze, Color::Hex(0xB8C4D0, 0.25f), order::WeatherOverlay, -kInf, kInf, 0));
    c.snowstormShader = &go;
  }
  {
    GameObject& go = Child("Sandstorm", root.transform());
    auto& layers = go.AddComponent<ParallaxLayers>();
    layers.Add(Layer(Haze, Color::Hex(0xC79A5E, 0.88f), order::Horizon + 10, edge - 0.5f, kInf, 0));
    layers.Add(FarFieldHaze(Color::Hex(0xC79A5E, 0.75f), edge - 4, edge));
    layers.Add(Layer(DustCloud, Color(1, 1, 1, 1), order::WeatherOverlay, -1, 4.5f, 16, 0.3f, -3.5f));
    layers.Add(Layer(Haze, Color::Hex(0xB98A4E, 0.2f), order::WeatherOverlay, -kInf, kInf, 0));
    // Child left this object off, so it is switched on here while its parent is still off: nothing
    // runs yet, and switching the sandstorm's object later brings the sand with it. Left off, the
    // storm would show its haze and dust but no grains.
    Particles(Child("Sand", go.transform()), SandSettings(), 43, true).gameObject().SetActive(true);
    c.sandstormShader = &go;
  }
  {
    GameObject& go = Child("Thunder", root.transform());
    auto& layers = go.AddComponent<ParallaxLayers>();
    ParallaxLayer bolt = Layer(Bolt, Color::white(), order::Sky + 30, edge - 0.4f, edge + 1.4f, 2.5f);
    // Thunder() tells the bolt from the flash by this flag, and mirrors offsetX for the layer that
    // does not repeat.
    bolt.repeat = false;
    bolt.offsetX = 3.5f;
    layers.Add(bolt);
    layers.Add(Layer(HazeFade, Color::Hex(0xE6ECFF, 0.5f), order::Lightning, -kInf, kInf, 0));
    // Kept as the layers component, not as its object, because Thunder() rewrites the layers
    // before each strike; ShowFlash reaches the object through it.
    c.thunderEffect = &layers;
  }

  // Sky dressings.
  auto sky = [&](WEATHER w, const char* name) -> ParallaxLayers& {
    GameObject& go = Child(name, root.transform());
    // The slot is the weather's enum value, which has to stay below WeatherCount. Fog, Snowstorm
    // and Sandstorm register no dressing, so their slots stay null and switching them does
    // nothing.
    c.skies[static_cast<int>(w)] = &go;
    return go.AddComponent<ParallaxLayers>();
  };
  sky(WEATHER::Cloudy, "Cloudy Sky").Add(Layer(Overcast, Color(1, 1, 1, 0.65f), order::Sky + 10, edge - 0.2f, edge + 2.3f, 16, 0.95f, 0.05f));
  {
    ParallaxLayers& night = sky(WEATHER::Night, "Night Sky");
    night.Add(Layer(NightSky, Color::white(), order::Sky + 10, edge - 0.8f, edge + 2.2f, 16, 0.97f));
    // One order above the night sky, so the stars do not cover it.
    ParallaxLayer moon = Layer(Moon, Color::white(), order::Sky + 11, edge + 0.1f, edge + 1.6f, 1.5f);
    moon.repeat = false;
    moon.offsetX = 5.5f;
    night.Add(moon);
  }
  sky(WEATHER::Rain, "Rain Sky").Add(Layer(RainClouds, Color::white(), order::Sky + 10, edge - 0.3f, edge + 2.2f, 16, 0.95f, 0.1f));
  {
    ParallaxLayers& storm = sky(WEATHER::Thunderstorm, "Storm Sky");
    storm.Add(Layer(StormClouds, Color::white(), order::Sky + 25, edge - 0.4f, edge + 2.6f, 16, 0.95f, 0.3f));
    storm.Add(Layer(Haze, Color::Hex(0x1A2230, 0.22f), order::WeatherOverlay, -kInf, kInf, 0));
    // Switched on inside its inactive parent, as the sand is, so the storm's sky dressing brings
    // this rain along.
    Particles(Child("Storm Rain", storm.transform()), StormRainSettings(), 47, true).gameObject().SetActive(true);
  }
  sky(WEATHER::Snow, "Snow Sky").Add(Layer(Overcast, Color::Hex(0xF4F7FA, 1), order::Sky + 10, edge - 0.3f, edge + 2.3f, 16, 0.95f, 0.03f));

  // Has to come after every assignment to c: the system keeps its own copy, and pointers set on c
  // later would not reach it.
  weather.SetContent(c);
  return weather;
}

}  // namespace kw
