#include "scenes/startup_scene.h"

#include "core/bootstrapper.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace kw {

void BuildStartupScene(ContentCatalog& content) {
  GameObject& managers = CreateObject("PersistentManagers");
  managers.AddComponent<PersistAcrossScenes>();
  auto& game = managers.AddComponent<GameManager>(content);
  managers.AddComponent<SaveManager>();
  managers.AddComponent<AdManager>();
  managers.AddComponent<AnalyticsManager>();
  managers.AddComponent<InAppReviewManager>();

  GameObject& terms = CreateObject("TermsOfServicePopup", &managers.transform());
  terms.SetActive(false);
  game.SetTermsOfServicePopup(terms);

  GameObject& loading = CreateObject("Bootstrapper");
  loading.AddComponent<Bootstrapper>();
}

}  // namespace kw
