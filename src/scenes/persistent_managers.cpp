/*
 * Builds one object that carries the managers across scene loads, then the terms prompt and the
 * toasts, which need references to managers just added. BuildPersistentManagers does this
 * unconditionally, while EnsurePersistentManagers first looks for a GameManager, so a scene can
 * call it whatever ran before.
 */
#include "scenes/persistent_managers.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "menus/house_ad_service.h"
#include "menus/review_dialog.h"
#include "platform/core/engine.h"
#include "scenes/save_notices.h"
#include "scenes/terms_prompt.h"
#include "services/ad_manager.h"
#include "platform/storage/storage.h"
#include "services/analytics_manager.h"
#include "services/in_app_review_manager.h"
#include "services/local_analytics_service.h"
#include "platform/ui/ui_factory.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

// Reads the save file as the start-up would, once the managers beside it are awake, then goes.
class LoadSaveWhenAwake : public Component {
 protected:
  void Awake() override {
    if (SaveManager::Instance) SaveManager::Instance->Load();
    // The component is destroyed, not its object, so the managers beside it stay.
    Destroy(*this);
  }
};

// Kept across scenes with the managers, above every screen's own interface.
void BuildPersistentToasts(AdManager& ads, SaveManager& save) {
  // Sort order 400 also puts the toasts above the terms prompt, whose canvas has 100.
  GameObject& canvas = ui::CreateCanvas("AdToastCanvas", ui::RenderMode::ScreenSpace, 400);
  canvas.AddComponent<PersistAcrossScenes>();
  ads.SetShowAdFailedToast(
      CreateToast("ShowAdFailedToast", canvas.transform(), AdManager::ShowAdFailedMessage, {1000, 100}, 230));
  BuildSaveFailedToast(save, canvas.transform());
}

}  // namespace

GameManager& BuildPersistentManagers(ContentCatalog& content) {
  GameObject& managers = CreateObject("PersistentManagers");
  managers.AddComponent<PersistAcrossScenes>();
  auto& game = managers.AddComponent<GameManager>(content);
  auto& save = managers.AddComponent<SaveManager>();
  managers.AddComponent<AudioManager>();
  auto& ads = managers.AddComponent<AdManager>(std::make_unique<HouseAdService>());
  managers.AddComponent<AnalyticsManager>(
      std::make_unique<LocalAnalyticsService>(Storage::DataDir() / LocalAnalyticsService::FileName));
  managers.AddComponent<InAppReviewManager>(std::make_unique<ReviewDialogService>());
  BuildTermsOfServicePrompt(game);
  BuildPersistentToasts(ads, save);
  return game;
}

void EnsurePersistentManagers(ContentCatalog& content) {
  if (GameManager::Instance) return;
  GameManager& game = BuildPersistentManagers(content);
  // Added last, so that the SaveManager is already on the object when this component wakes.
  // BuildPersistentManagers leaves the load out, so a caller that uses it directly, as the
  // start-up scene does, must have the save read some other way.
  game.gameObject().AddComponent<LoadSaveWhenAwake>();
}

}  // namespace kw
