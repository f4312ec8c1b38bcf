#pragma once
// The game's global state for the whole run: content catalogues, special currency, sandbox save
// slots, the chosen campaign and level, the outcome of the last level, scene switching and the
// terms-of-service prompt. A persistent manager of the start-up scene.
#include <map>
#include <string>
#include <vector>

#include "content/content_catalog.h"
#include "core/save_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

class DeviceServices;

class GameManager : public Component {
 public:
  static inline GameManager* Instance = nullptr;

  static constexpr const char* MainMenuSceneName = "MainMenu";
  static constexpr const char* LevelSceneName = "Level";
  static constexpr const char* SandboxSceneName = "Sandbox";
  static constexpr const char* TutorialSceneName = "Tutorial";
  static constexpr const char* TutorialCompletedKey = "TutorialCompleted";
  static constexpr const char* PlayerLayerName = "Player";
  static constexpr const char* EnemyLayerName = "Enemy";
  static constexpr const char* ProximityLayerName = "Proximity";
  // Damage areas that are only ever asked what they overlap (blasts, flames): the battle scene
  // keeps them out of the physics step's contacts.
  static constexpr const char* DamageAreaLayerName = "DamageArea";
  // Where the game's layers sit in the engine's 32.
  static constexpr int PlayerLayer = 8;
  static constexpr int EnemyLayer = 9;
  static constexpr int ProximityLayer = 10;
  static constexpr int DamageAreaLayer = 11;
  static void RegisterLayers();

  explicit GameManager(ContentCatalog& content) : _content(&content) {}

  const std::vector<CampaignData*>& Campaigns() const { return _content->Campaigns(); }
  ::kw::SandboxLevelData& SandboxLevelData() const { return _content->SandboxLevelData(); }
  const std::vector<SupportAttackData*>& SandboxSupportAttacks() const { return _content->SandboxSupportAttacks(); }
  const std::vector<SandboxItemData*>& SandboxItemsDB() const { return _content->SandboxItemsDB(); }
  ContentCatalog& Content() const { return *_content; }

  int SpecialCurrencyAmount() const { return _specialCurrencyAmount; }
  // Stores the value, then raises OnMoneyChanged.
  void SetSpecialCurrencyAmount(int amount);
  // Adds a reward through the setter, stopping at the largest amount an int holds: a hand-edited
  // save can start next to it, and going past it would turn the purse negative.
  void AddSpecialCurrency(int reward);
  Event<> OnMoneyChanged;

  int SaveSlotsAmount() const { return _saveSlotsAmount; }
  void SetSaveSlotsAmount(int amount) { _saveSlotsAmount = amount; }
  std::map<int, SandboxLevelSaveData> UsedSaveSlots;

  CampaignData* SelectedCampaign = nullptr;
  LevelData* SelectedLevel = nullptr;
  bool WonCampaignLevel = false;
  bool WonCampaignLevelFirstTime = false;

  int MaxUnitCapacity() const { return _maxUnitCapacity; }
  // 500 on Android with at most 3072 MB of memory, 1500 everywhere else.
  static int ComputeMaxUnitCapacity(const DeviceServices& device);

  void LoadMainMenuScene();
  void LoadLevelScene(LevelData* level);
  void LoadSandboxScene();
  void LoadTutorialScene();
  static bool IsCurrentScene(const std::string& sceneName);

  bool CanAffordAnyUnitUpgrade() const;
  bool CanAffordAnyUnitUpgrade(const CampaignData& campaign) const;
  // A purchase of the upgrade screen: when the unit is unlocked and the stat's next step is
  // affordable, pays its price, raises the stat one level and writes the save; otherwise changes
  // nothing and gives false. `stat` is one of the unit's three records.
  bool BuyUnitUpgrade(UnitData& unit, UnitData::UpgradeDB& stat);

  bool TermsOfServiceAccpeted() const;
  // The services may start: raised at the first frame when the terms were accepted in an earlier
  // run (justAccepted false), and when the player accepts them (true: consent given now).
  Event<bool> OnTermsOfServiceAccepted;
  void OnClickTermsOfServiceAccept();
  // True when a browser took the link (refusals and failures are logged).
  bool OnClickOpenLink(const std::string& link);
  void SetTermsOfServicePopup(GameObject& popup) { _termsOfServicePopup = popup; }
  GameObject* TermsOfServicePopup() const { return _termsOfServicePopup.Get(); }
  const std::string& TermsOfServiceAcceptedStatusKey() const { return _termsOfServiceAcceptedStatusKey; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  ContentCatalog* _content;
  int _specialCurrencyAmount = 0;
  int _saveSlotsAmount = 50;
  int _maxUnitCapacity = 1500;
  std::string _termsOfServiceAcceptedStatusKey = "TermsOfServiceAcceptedStatus";
  Ref<GameObject> _termsOfServicePopup;
};

// Keeps its object alive across scene loads.
class PersistAcrossScenes : public Component {
 protected:
  void Awake() override;
};

}  // namespace kw
