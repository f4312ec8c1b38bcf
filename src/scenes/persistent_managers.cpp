#include "scenes/persistent_managers.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "scenes/terms_prompt.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace kw {

namespace {

// Reads the save file as the start-up would, once the managers beside it are awake, then goes.
class LoadSaveWhenAwake : public Component {
 protected:
  void Awake() override {
    if (SaveManager::Instance) SaveManager::Instance->Load();
    Destroy(*this);
  }
};

}  // namespace

GameManager& BuildPersistentManagers(ContentCatalog& content) {
  GameObject& managers = CreateObject("PersistentManagers");
  managers.AddComponent<PersistAcrossScenes>();
  auto& game = managers.AddComponent<GameManager>(content);
  managers.AddComponent<SaveManager>();
  managers.AddComponent<AudioManager>();
  managers.AddComponent<AdManager>();
  managers.AddComponent<AnalyticsManager>();
  managers.AddComponent<InAppReviewManager>();
  BuildTermsOfServicePrompt(game);
  return game;
}

void EnsurePersistentManagers(ContentCatalog& content) {
  if (GameManager::Instance) return;
  GameManager& game = BuildPersistentManagers(content);
  game.gameObject().AddComponent<LoadSaveWhenAwake>();
}

}  // namespace kw
