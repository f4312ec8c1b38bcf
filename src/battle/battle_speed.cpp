/*
 * Holds the chosen battle speed in one static value, read from the preferences on first use, and
 * announces each Set to subscribers. Set and the first read both go through Valid, so 0 can stand
 * for "not read yet".
 */
#include "battle/battle_speed.h"

#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"

namespace kw {

namespace {
int s_speed = 0;  // 0 until read

int Valid(int speed) { return speed == 2 || speed == 4 ? speed : 1; }
}  // namespace

int BattleSpeed::Current() {
  if (s_speed == 0) s_speed = Valid(PlayerPrefs::GetInt(PreferenceKey, 1));
  return s_speed;
}

void BattleSpeed::Set(int speed, bool store) {
  s_speed = Valid(speed);
  if (store) PlayerPrefs::SetInt(PreferenceKey, s_speed);
  // Fires even when the speed is unchanged or not stored, after s_speed is updated, so a
  // subscriber calling Current() sees the new value.
  OnChanged().Invoke(s_speed);
}

int BattleSpeed::Next(int speed) { return speed == 1 ? 2 : speed == 2 ? 4 : 1; }

void BattleSpeed::Cycle() { Set(Next(Current())); }

int BattleSpeed::SpeedNow() {
  const LevelManager* level = LevelManager::Instance;
  const LevelManagerUI* ui = level ? level->GetLevelManagerUI() : nullptr;
  if (!ui || !ui->AcceptsOrders() || Time::TimeScale() == 0) return 1;
  return Current();
}

void BattleSpeed::Forget() { s_speed = 0; }

Event<int>& BattleSpeed::OnChanged() {
  static Event<int> changed;
  return changed;
}

}  // namespace kw
