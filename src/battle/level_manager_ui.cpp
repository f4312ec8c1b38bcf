/*
 * Ties the battle's interface to the running level: fills the bar from the level's lists, keeps
 * the money label current and applies purchases, pauses and the end pop-ups. A press on a unit
 * button or on pause only issues a command through BattleCommands; SpawnUnit and OpenPauseMenu
 * apply it and make their own checks. Money paid comes back through the OnMoneyChanged
 * subscription, which updates the label. The win lines lead to OpenEndPopup, which reads the
 * outcome from the level manager, so the level manager must have recorded it before these handlers
 * run.
 */
#include "battle/level_manager_ui.h"

#include <string>

#include "battle/battle_commands.h"
#include "battle/level_button_support_attack_ui.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager.h"
#include "battle/level_textbox_ui.h"
#include "battle/money_effect_text.h"
#include "battle/player_spawner.h"
#include "combat/range_manager.h"
#include "combat/trigger_layer_filter.h"
#include "content/campaign_level_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

// A pop-up that was not set counts as closed.
bool IsOpen(const GameObject* popup) { return popup && popup->ActiveSelf(); }

}  // namespace

void LevelManagerUI::SetupUI() {
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  _playerSpawner = level->GetComponent<PlayerSpawner>();
  _onMoneyChanged = level->OnMoneyChanged.Subscribe(
      [this](int before, int now) { _levelManager_OnMoneyChanged(before, now); });
  if (auto* win = level->PlayerWinCollider())
    _onPlayerWin = win->TriggerEntered.Subscribe([this](GameObject& o) { _playerWinCollider_TriggerEntered(o); });
  if (auto* lose = level->EnemyWinCollider())
    _onEnemyWin = lose->TriggerEntered.Subscribe([this](GameObject& o) { _enemyWinCollider_TriggerEntered(o); });

  // A named empty list lets the reference bind to the level's own list without a copy.
  static const std::vector<UnitData*> none;
  const std::vector<UnitData*>& units = level->LevelData ? level->LevelData->PlayerUnits : none;
  // The walk goes over the buttons, so one without a unit is still set up, with null. With 3
  // units, buttons 0 to 2 are bound and the rest are emptied.
  for (size_t i = 0; i < UnitButtons.size(); ++i) {
    if (i >= units.size()) {
      UnitButtons[i]->SetupUI(nullptr);
      continue;
    }
    // A soldier type listed twice keeps its first index, as try_emplace leaves an existing key
    // alone: at positions 1 and 4 it stays 1.
    UnitData* unit = units[i];
    UnitButtons[i]->SetupUI(unit);
    // Soldiers bought from bar position i answer the trench menu's entry i; vehicles never sit
    // in a trench.
    if (dynamic_cast<const SoldierData*>(unit))
      level->PlayerSoldiersTrenchAttackMenuIndex.try_emplace(unit, static_cast<int>(i));
  }
  static const std::vector<SupportAttackData*> noAttacks;
  const std::vector<SupportAttackData*>& attacks = level->LevelData ? level->LevelData->PlayerSupportAttacks : noAttacks;
  for (size_t i = 0; i < SupportAttackButtons.size(); ++i)
    if (auto* button = SupportAttackButtons[i]->GetComponent<LevelButtonSupportAttackUI>())
      button->SetupUI(i < attacks.size() ? attacks[i] : nullptr);

  // The subscription reports only later changes, so the starting amount is written here, with no
  // pop-up text.
  if (LevelMoneyLabel) LevelMoneyLabel->SetText(std::to_string(level->CurrentMoney()));

  auto* campaignLevel = level->CampaignLevelData();
  if (campaignLevel && campaignLevel->TextboxEnabled() && !(GameRun::Current() && GameRun::Current()->SkipBriefing()) && !level->TestMode() && LevelTextbox)
    LevelTextbox->SetupUI(*campaignLevel);
}

// The ended flag is tested besides the pop-ups because it holds even where no end pop-up is set.
bool LevelManagerUI::AcceptsOrders() const {
  if (_levelEnded || IsOpen(PauseMenu) || IsOpen(WinPopup) || IsOpen(DefeatMenu)) return false;
  return !(LevelTextbox && LevelTextbox->gameObject().ActiveSelf());
}

void LevelManagerUI::_levelManager_OnMoneyChanged(int moneyBeforeChange, int currentMoney) {
  if (LevelMoneyLabel) LevelMoneyLabel->SetText(std::to_string(currentMoney));
  if (!MoneyEffectTextSpawnPoint) return;
  // The difference keeps its sign: going from 100 to 75 shows -25.
  CreateMoneyEffectText(MoneyEffectTextSpawnPoint->transform()).MoneyEffect(currentMoney - moneyBeforeChange);
}

void LevelManagerUI::OnClickSpawnUnit(int index) { BattleCommands::Issue(BattleCommand::Buy(index)); }

void LevelManagerUI::OnClickPause() { BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::Pause)); }

// Every check comes before the payment, so a refused order costs nothing.
void LevelManagerUI::SpawnUnit(int index) {
  LevelManager* level = LevelManager::Instance;
  if (!level || !level->LevelData || !AcceptsOrders()) return;
  const auto& units = level->LevelData->PlayerUnits;
  if (index < 0 || index >= static_cast<int>(units.size())) return;
  // At exactly the capacity one more is still bought.
  if (GameManager::Instance && RangeManager::Instance &&
      GameManager::Instance->MaxUnitCapacity() < static_cast<int>(RangeManager::Instance->Players().size())) {
    // With a capacity of 10, 10 units still pass and 11 stop here.
    if (MaxUnitCapacityToast) MaxUnitCapacityToast->StartToast();
    return;
  }
  const UnitData& unit = *units[static_cast<size_t>(index)];
  // Money equal to the price is enough: 50 buys a unit of 50 and leaves 0.
  if (unit.LevelPrice() > level->CurrentMoney()) return;
  level->SetCurrentMoney(level->CurrentMoney() - unit.LevelPrice());
  if (_playerSpawner) _playerSpawner->SpawnUnit(unit);
}

// A second press while the menu is open does nothing, since AcceptsOrders already refuses.
void LevelManagerUI::OpenPauseMenu() {
  LevelManager* level = LevelManager::Instance;
  if (!level || !PauseMenu || !AcceptsOrders()) return;
  PauseMenu->SetActive(true);
  level->PauseGame();
}

void LevelManagerUI::ResumeFromPause() {
  // An open briefing is handled first and alone; the pause menu is left as it is.
  if (LevelTextbox && LevelTextbox->gameObject().ActiveSelf()) {
    LevelTextbox->Close();
    return;
  }
  LevelManager* level = LevelManager::Instance;
  if (PauseMenu) PauseMenu->SetActive(false);
  // Opened over an ended level (the win came first), it gives no way back into the battle.
  const bool ended = level && level->GetOutcome() != LevelManager::Outcome::Running && !level->TestMode();
  if (level && !ended) level->ResumeGame();
}

void LevelManagerUI::_playerWinCollider_TriggerEntered(GameObject&) { OpenEndPopup(WinPopup, true); }

void LevelManagerUI::_enemyWinCollider_TriggerEntered(GameObject&) { OpenEndPopup(DefeatMenu, false); }

void LevelManagerUI::OpenEndPopup(GameObject* popup, bool won) {
  LevelManager* level = LevelManager::Instance;
  // The development skirmish keeps fighting whoever breaks through.
  if (!level || level->TestMode()) return;
  // Both ends reached in one physics step: the level manager's first outcome stands, and only
  // its pop-up opens. A later entry at the same end repeats the steps on the open pop-up.
  if (level->GetOutcome() != (won ? LevelManager::Outcome::Won : LevelManager::Outcome::Lost)) return;
  // Set only past the checks above, so in test mode orders stay open after a breakthrough.
  _levelEnded = true;
  if (LevelAdCanvas) LevelAdCanvas->SetActive(false);
  if (popup) popup->SetActive(true);
  level->PauseGame();
}

}  // namespace kw
