// The weather in the real Level scene: the level's weather is what shows, and it is only seen and
// heard. The same seed and the same play under each of the eight weathers give the same battle:
// the same accuracy rolls, speeds, damage, spawns and AI, so the same run report (what --report
// writes, with the battle's digest) and the same next draw of the game's random source.
#include <string>

#include <gtest/gtest.h>

#include "battle/battle_report.h"
#include "battle/game_content.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/trench_ui.h"
#include "content/campaign_level_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random.h"
#include "platform/render/screen_grade.h"
#include "platform/render/screen_grade_volume.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "scenes/game_scenes.h"
#include "scenes/level_launch.h"
#include "world/camera_controller.h"
#include "world/weather_system.h"

namespace kw::test {
namespace {

using WEATHER = LevelData::WEATHER;

struct WeatherCase {
  WEATHER weather;
  const char* name;
  // The grade the weather lays over the picture, and the particles it lets fall (if any).
  std::shared_ptr<const ScreenGrade> WeatherSystem::Content::*grade;
  ParticleSystem* WeatherSystem::Content::*particles;
};
const WeatherCase kWeathers[] = {
    {WEATHER::Cloudy, "Cloudy", &WeatherSystem::Content::cloudyVolumeProfile, nullptr},
    {WEATHER::Night, "Night", &WeatherSystem::Content::nightVolumeProfile, nullptr},
    {WEATHER::Fog, "Fog", &WeatherSystem::Content::fogVolumeProfile, nullptr},
    {WEATHER::Rain, "Rain", &WeatherSystem::Content::rainVolumeProfile, &WeatherSystem::Content::rainParticleSystem},
    {WEATHER::Thunderstorm, "Thunderstorm", &WeatherSystem::Content::rainVolumeProfile,
     &WeatherSystem::Content::rainParticleSystem},
    {WEATHER::Snow, "Snow", &WeatherSystem::Content::snowVolumeProfile, &WeatherSystem::Content::snowParticleSystem},
    {WEATHER::Snowstorm, "Snowstorm", &WeatherSystem::Content::snowVolumeProfile,
     &WeatherSystem::Content::snowstormParticleSystem},
    {WEATHER::Sandstorm, "Sandstorm", &WeatherSystem::Content::sandstormVolumeProfile, nullptr},
};

// What a minute of aldmark:1 comes to under the weather, on a fresh engine seeded with 77 and
// with the same play: soldiers bought through the bar every few seconds and the field panned to
// watch them. Empty on a failure to open the level.
std::string PlayUnder(const WeatherCase& w) {
  GameRun run;
  GameHarness h(77);
  auto loaded = LoadGameContent();
  EXPECT_TRUE(loaded) << loaded.Error;
  if (!loaded) return {};
  ContentCatalog& content = *loaded.Catalog;
  GameManager::RegisterLayers();
  RegisterGameScenes(content);
  run.SetSkipBriefing(true);
  LevelLaunchRequest request;
  std::string error;
  EXPECT_TRUE(ParseLevelLaunch(content, "aldmark:1", request, error)) << error;
  if (!request.level) return {};
  request.level->Weather = w.weather;
  RegisterLevelLaunchScene(content, request);
  h.LoadScene(LevelLaunchSceneName);
  if (!h.RunUntil([] { return SceneManager::ActiveSceneName() == "Level" && LevelManager::Instance; }, 2)) {
    ADD_FAILURE() << "the level did not open";
    return {};
  }
  h.Step();

  const WeatherSystem::Content& c = FindObjectOfType<WeatherSystem>()->GetContent();
  EXPECT_EQ(c.globalVolume->Profile(), c.*w.grade) << "the level's weather shows";
  if (w.particles) {
    EXPECT_TRUE((c.*w.particles)->gameObject().ActiveSelf());
  }

  auto tap = [&h](const ui::Button& button) {
    h.Click(ui::ScreenRectOf(*button.GetComponent<ui::RectTransform>()).center());
  };
  const ui::Button& buy = *LevelManager::Instance->GetLevelManagerUI()->UnitButtons[0]->UnitButton;
  TrenchUI* front = nullptr;
  for (TrenchUI* panel : FindObjectsOfType<TrenchUI>())
    if (panel->IsLeftmostTrench) front = panel;
  EXPECT_NE(front, nullptr);
  if (!front) return {};
  int bought = 0;
  for (int second = 0; second < 60; ++second) {
    if (second % 4 == 0 && buy.Interactable()) {
      const int money = LevelManager::Instance->CurrentMoney();
      tap(buy);
      if (LevelManager::Instance->CurrentMoney() < money) ++bought;
    }
    // The player's trench sent forward, twice.
    if ((second == 24 || second == 44) && front->AttackButton->gameObject().ActiveInHierarchy()) tap(*front->AttackButton);
    if (second == 20) {
      h.Press({640, 240});
      h.Step();
      h.DragTo({340, 240});
      h.Release();
    }
    h.RunFor(1);
  }
  EXPECT_GE(bought, 8);
  EXPECT_GT(LevelManager::Instance->PlayerUnitsLost + LevelManager::Instance->EnemyUnitsKilled, 0)
      << "the battle was fought";
  const CameraController& camera = *CameraController::Instance;
  EXPECT_GT(camera.transform().Position().x, camera.MinCameraPositionX()) << "the field was panned";
  return RunReport(h.engine()).dump() + " next draw " + std::to_string(LogicRandom().NextU32());
}

// Weather never changes accuracy, speed, damage or spawning.
TEST(BattleWeather, UnderEveryWeatherTheSameSeedAndPlayGiveTheSameBattle) {
  const std::string cloudy = PlayUnder(kWeathers[0]);
  ASSERT_FALSE(cloudy.empty());
  for (const WeatherCase& w : kWeathers) {
    if (w.weather == WEATHER::Cloudy) continue;
    SCOPED_TRACE(w.name);
    EXPECT_EQ(PlayUnder(w), cloudy);
  }
}

}  // namespace
}  // namespace kw::test
