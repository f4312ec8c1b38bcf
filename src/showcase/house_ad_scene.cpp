/*
 * Builds a small screen around the advert manager and lets a component drive it: the component
 * prepares the manager, plays one advert by itself and writes the manager's events into the status
 * line. A manager already present is used as it is; otherwise the scene creates one with the house
 * service. The named scenes differ only in the chooser that picks the campaign.
 */
#include "showcase/house_ad_scene.h"

#include <memory>
#include <string>

#include "content/campaign_data.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/ui_factory.h"
#include "services/ad_manager.h"
#include "services/house_ad_service.h"
#include "ui/palette.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

constexpr const char* Placement = AdManager::LevelSpecialCurrencyPlacement;

// Consents and initialises the manager as the terms prompt would, plays the advert once it is
// loaded (or after a second, so a service without fill shows its toast), and reports the events.
class HouseAdShowcase : public Component {
 public:
  // Set by the builder after the component is added; Report does nothing while it is null.
  ui::Text* status = nullptr;

  void OnClickWatch() {
    if (AdManager* ads = AdManager::Instance) ads->ShowRewardedAds(Placement);
  }

 protected:
  void Start() override {
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    // Consent is given before initialising, and a manager that is already initialised is left
    // alone.
    if (!ads->IsInitialized()) {
      ads->TermsOfServiceAccepted();
      ads->Initialize();
    }
    _events += ads->OnAdOpened.Subscribe([this](const std::string& p) { Report("opened for " + p); });
    _events += ads->OnRewardAdEarnedSuccessful.Subscribe([this](const std::string& p) { Report("reward earned for " + p); });
    _events += ads->OnAdClosed.Subscribe([this](bool watched, const std::string& p) {
      Report(std::string(watched ? "closed after the reward" : "closed early, no reward") + " for " + p);
      if (watched) AdManager::Instance->Resume();  // as a reward pop-up's confirm would
    });
  }

  void Update() override {
    AdManager* ads = AdManager::Instance;
    if (_played || !ads) return;
    // Unscaled time keeps the one-second wait running even if the game's time scale is zero.
    if (ads->IsRewardedAdReady() || Time::UnscaledTime() - _startedAt > 1.0) {
      // Ends the automatic play after one attempt, whether or not an advert appeared; the button
      // calls the manager directly and ignores this flag.
      _played = true;
      ads->ShowRewardedAds(Placement);
      // Asked after the call: an advert neither showing nor ready means that nothing was started.
      if (!ads->IsRewardedAdReady() && !ads->IsShowingAd()) Report("no advert to show");
    }
  }

 private:
  void Report(const std::string& line) {
    if (status) status->SetText("Advert manager: " + line);
  }

  // Taken when the component is constructed, so the wait counts from then and not from the start
  // of the game.
  double _startedAt = Time::UnscaledTime();
  bool _played = false;
  ConnectionSet _events;
};

void BuildHouseAdScene(HouseAdService::CampaignChooser chooser) {
  GameObject& canvasObject = ui::CreateCanvas("HouseAdShowcaseCanvas");
  Transform& canvas = canvasObject.transform();
  ui::Image& back = ui::CreateImage("Backdrop", canvas, {}, palette::Backdrop);
  back.rectTransform().Stretch();
  ui::Text& title = ui::CreateText("Title", canvas, "House advert", 96, palette::Parchment,
                                   ui::TextAnchor::MiddleCenter, {1400, 140});
  title.SetBold(true);
  title.rectTransform().Place({0.5f, 1}, {1400, 140}, {0, -200});
  ui::Text& status = ui::CreateText("Status", canvas, "Advert manager: waiting for an advert", 40,
                                    palette::Muted, ui::TextAnchor::MiddleCenter, {1600, 70});
  status.rectTransform().Place({0.5f, 1}, {1600, 70}, {0, -340});
  ui::Button& watch = ui::CreateButton("Watch", canvas, "Watch an advert", {560, 120});
  watch.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {560, 120}, {0, -40});

  // The chooser goes into the service only when the manager is created here; with an existing
  // manager, that manager's own service decides what is shown.
  if (!AdManager::Instance) {
    GameObject& managers = CreateObject("AdManager");
    auto& ads = managers.AddComponent<AdManager>(
        std::make_unique<HouseAdService>(HouseAdService::Defaults(), std::move(chooser)));
    ads.SetShowAdFailedToast(CreateToast("ShowAdFailedToast", canvas, AdManager::ShowAdFailedMessage, {1000, 100}, 230));
  }
  auto& showcase = canvasObject.AddComponent<HouseAdShowcase>();
  showcase.status = &status;
  // The listener checks the reference on each click instead of holding a bare pointer to the
  // component.
  Ref<HouseAdShowcase> ref = showcase;
  watch.OnClick().AddListener([ref] {
    if (ref) ref->OnClickWatch();
  });
}

}  // namespace

void RegisterHouseAdScenes(ContentCatalog& content) {
  // The catalog is captured by reference and must outlive the registered scene.
  SceneManager::RegisterScene("HouseAd", [&content] {
    BuildHouseAdScene([&content] {
      // Static, so the turn carries on when the scene is opened again: three campaigns give 0, 1,
      // 2, 0. The catalog must hold at least one, or the remainder divides by zero.
      static size_t next = 0;
      const auto& campaigns = content.Campaigns();
      return HouseAdService::CampaignOf(*campaigns[next++ % campaigns.size()]);
    });
  });
  for (const CampaignData* campaign : content.Campaigns()) {
    const HouseAdCampaign shown = HouseAdService::CampaignOf(*campaign);
    SceneManager::RegisterScene("HouseAd:" + shown.country,
                                [shown] { BuildHouseAdScene([shown] { return shown; }); });
  }
}

}  // namespace kw
