#pragma once
// What the battle benchmarks share: one run for the whole program, as the game has, and the
// armies they field.
#include <vector>

#include "battle/game_content.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "scenes/game_scenes.h"

namespace kw::bench {

inline GameRun& Run() {
  static GameRun run(1);
  if (!run.Content()) {
    run.SetContent(LoadGameContent().Catalog);
    GameManager::RegisterLayers();
    RegisterGameScenes(*run.Content());
  }
  return run;
}

// The units a side fields in turn: its own country's of each kind, another's where it has none.
struct Army {
  std::vector<const char*> player, enemy;
};
inline const Army Riflemen{{"aldmark_rifleman"}, {"ostvald_rifleman"}};
inline const Army Mixed{
    {"aldmark_rifleman", "aldmark_assault", "aldmark_rifleman", "aldmark_machinegunner", "aldmark_rifleman",
     "aldmark_sentry", "aldmark_rifleman", "verenne_flamethrower", "aldmark_assault", "aldmark_field_gun_crew"},
    {"ostvald_rifleman", "ostvald_assault", "ostvald_rifleman", "ostvald_machinegunner", "ostvald_rifleman",
     "verenne_sentry", "ostvald_rifleman", "ostvald_flamethrower", "ostvald_assault", "ostvald_field_gun_crew"}};

}  // namespace kw::bench
