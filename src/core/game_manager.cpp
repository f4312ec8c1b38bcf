/*
 * Runs the game-wide state: start-up, currency, scene changes and the terms prompt. Awake
 * registers the layers, numbers the sandbox items and fixes the unit capacity; Start then either
 * announces earlier acceptance of the terms or halts time and sound until the player accepts.
 * Currency changes go through SetSpecialCurrencyAmount, so listeners of OnMoneyChanged hear of
 * each one. The scene loaders set the time scale back to 1, so a pause does not carry over into
 * the next scene.
 */
#include "core/game_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "audio/audio_manager.h"
#include "base/singleton.h"
#include "content/enemy_wave.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/device/device_services.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"

namespace kw {

void GameManager::RegisterLayers() {
  Layers::Register(PlayerLayer, PlayerLayerName);
  Layers::Register(EnemyLayer, EnemyLayerName);
  Layers::Register(ProximityLayer, ProximityLayerName);
  Layers::Register(DamageAreaLayer, DamageAreaLayerName);
}

int GameManager::ComputeMaxUnitCapacity(const DeviceServices& device) {
  // Both conditions must hold for the lower limit, as && binds tighter than the conditional
  // operator.
  return device.Platform() == "Android" && device.SystemMemoryMB() <= 3072 ? 500 : MaxUnitsOfASide;
}

void GameManager::Awake() {
  ClaimInstance(Instance, *this);  // the steps below run for a duplicate too
  // Multi-touch is off: the engine's input follows the first touch only.
  RegisterLayers();
  const auto& items = SandboxItemsDB();
  for (size_t i = 0; i < items.size(); ++i) items[i]->ID = static_cast<int>(i);
  _maxUnitCapacity = ComputeMaxUnitCapacity(DeviceServices::Current());
}

void GameManager::Start() {
  if (TermsOfServiceAccpeted()) {
    OnTermsOfServiceAccepted.Invoke(false);
    return;
  }
  // Undone by OnClickTermsOfServiceAccept, which restores time and sound before it raises the
  // event.
  Time::SetTimeScale(0);
  AudioManager::SetAudioPaused(true);
  if (auto* popup = _termsOfServicePopup.Get()) popup->SetActive(true);
}

void GameManager::OnDestroy() { ReleaseInstance(Instance, *this); }

void GameManager::SetSpecialCurrencyAmount(int amount) {
  _specialCurrencyAmount = amount;
  OnMoneyChanged.Invoke();
}

void GameManager::AddSpecialCurrency(int reward) {
  // Added in 64 bits, because the int sum could overflow before it is clamped: 2147483647 plus 100
  // ends as 2147483647.
  const long long sum = static_cast<long long>(_specialCurrencyAmount) + reward;
  SetSpecialCurrencyAmount(static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void GameManager::LoadMainMenuScene() {
  Time::SetTimeScale(1);
  SceneManager::LoadScene(MainMenuSceneName);
}

void GameManager::LoadLevelScene(LevelData* level) {
  // Cleared so that a win in the previous level is not taken for the outcome of this one.
  WonCampaignLevel = false;
  WonCampaignLevelFirstTime = false;
  Time::SetTimeScale(1);
  SelectedLevel = level;
  SceneManager::LoadScene(LevelSceneName);
}

void GameManager::LoadSandboxScene() {
  Time::SetTimeScale(1);
  SceneManager::LoadScene(SandboxSceneName);
  AudioManager::SetAudioPaused(false);
}

void GameManager::LoadTutorialScene() {
  Time::SetTimeScale(1);
  SceneManager::LoadScene(TutorialSceneName);
}

bool GameManager::IsCurrentScene(const std::string& sceneName) {
  return SceneManager::ActiveSceneName() == sceneName;
}

bool GameManager::CanAffordAnyUnitUpgrade() const {
  for (const CampaignData* campaign : Campaigns()) {
    if (CanAffordAnyUnitUpgrade(*campaign)) return true;
  }
  return false;
}

bool GameManager::CanAffordAnyUnitUpgrade(const CampaignData& campaign) const {
  if (!campaign.Unlocked || campaign.ComingSoon()) return false;
  for (const UnitData* unit : campaign.Units()) {
    if (unit->CanAffordUpgrade(_specialCurrencyAmount)) return true;
  }
  return false;
}

bool GameManager::BuyUnitUpgrade(UnitData& unit, UnitData::UpgradeDB& stat) {
  if (!unit.Unlocked || !UnitData::CanAffordUpgrade(stat, _specialCurrencyAmount)) return false;
  // Read before the level goes up: afterwards the index would point at the following step's price,
  // and after a purchase from level 4 to 5 it would lie past the last one.
  const int price = stat.Prices()[stat.CurrentUpgradeIndex];
  ++stat.CurrentUpgradeIndex;
  // Comes after the level change, so listeners of OnMoneyChanged see the new level and the new
  // amount together; the save follows once both are in place.
  SetSpecialCurrencyAmount(_specialCurrencyAmount - price);
  if (SaveManager::Instance) SaveManager::Instance->Save();
  return true;
}

bool GameManager::TermsOfServiceAccpeted() const {
  // A key never written reads as 0, which counts as not accepted.
  return PlayerPrefs::GetInt(_termsOfServiceAcceptedStatusKey, 0) == 1;
}

void GameManager::OnClickTermsOfServiceAccept() {
  Time::SetTimeScale(1);
  AudioManager::SetAudioPaused(false);
  // Stored before the event is raised, so a listener that asks TermsOfServiceAccpeted already gets
  // true.
  PlayerPrefs::SetInt(_termsOfServiceAcceptedStatusKey, 1);
  OnTermsOfServiceAccepted.Invoke(true);
  if (auto* popup = _termsOfServicePopup.Get()) popup->SetActive(false);
}

bool GameManager::OnClickOpenLink(const std::string& link) { return OpenLink(link); }

void PersistAcrossScenes::Awake() { DontDestroyOnLoad(gameObject()); }

}  // namespace kw
