/*
 * Turns the --level text into a request and registers a small scene that carries it out.
 * ParseLevelLaunch checks the text against the catalogue and fills the request;
 * RegisterLevelLaunchScene keeps a copy of it in the scene's builder, which creates the persistent
 * managers and then a LevelLauncher. The launcher's Start loads the save, selects the level in the
 * game manager and loads the level scene. Whether a sandbox slot is in use comes out only there,
 * after the save is loaded.
 */
#include "scenes/level_launch.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "audio/audio_manager.h"
#include "content/campaign_data.h"
#include "content/chapter_data.h"
#include "content/content_catalog.h"
#include "core/game_manager.h"
#include "core/sandbox_slots.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "scenes/persistent_managers.h"

namespace kw {

namespace {

// Runs after the game manager's first frame (it is created later), so whatever that frame did
// about the terms, the level opens running.
class LevelLauncher final : public Component {
 public:
  explicit LevelLauncher(LevelLaunchRequest request) : _request(std::move(request)) {}

 protected:
  void Start() override {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    if (SaveManager::Instance) SaveManager::Instance->Load();
    // Nothing that needs the player's consent starts on this path, so the prompt stays away.
    if (GameObject* prompt = game->TermsOfServicePopup()) prompt->SetActive(false);
    AudioManager::SetAudioPaused(false);
    // The sources are tried in a fixed order: a sandbox level carried in the request, then a slot,
    // then the campaign level. Both sandbox branches restore their record into the game manager's
    // own SandboxLevelData and launch that object, not the record.
    if (_request.sandboxLevel) {
      RestoreSandboxLevel(*_request.sandboxLevel, game->SandboxLevelData(), *game);
      game->SelectedCampaign = nullptr;
      game->LoadLevelScene(&game->SandboxLevelData());
      return;
    }
    if (_request.sandboxSlot >= 0) {
      auto it = game->UsedSaveSlots.find(_request.sandboxSlot);
      if (it == game->UsedSaveSlots.end()) {
        spdlog::error("--level: sandbox slot {} is empty", _request.sandboxSlot + 1);
        game->LoadMainMenuScene();
        return;
      }
      RestoreSandboxLevel(it->second, game->SandboxLevelData(), *game);
      game->SelectedCampaign = nullptr;
      game->LoadLevelScene(&game->SandboxLevelData());
      return;
    }
    game->SelectedCampaign = _request.campaign;
    // Written for both modes, so a normal launch also clears a flag left on the level object. It
    // has to come before the load, because the battle's name, for which its seed is drawn,
    // includes the mode read from the level.
    _request.level->IsHardMode = _request.hard;
    game->LoadLevelScene(_request.level);
  }

 private:
  LevelLaunchRequest _request;
};

}  // namespace

// Counts on across chapters: with chapters of 5 and 4 levels, number 7 is the second level of the
// second chapter. Zero and negative numbers match nothing and give null.
CampaignLevelData* CampaignLevelByNumber(const CampaignData& campaign, int number) {
  int n = 0;
  for (const ChapterData* chapter : campaign.Chapters()) {
    for (CampaignLevelData* level : chapter->Levels())
      if (++n == number) return level;
  }
  return nullptr;
}

// Writes to out only on success; a refused text leaves it as it was and sets error.
bool ParseLevelLaunch(const ContentCatalog& content, std::string_view text, LevelLaunchRequest& out,
                      std::string& error) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    error = "--level expects CAMPAIGN:N or CAMPAIGN:N:hard, got \"" + std::string(text) + "\"";
    return false;
  }
  const std::string id(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  if (id == SandboxLaunchName) {
    int slot = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), slot);
    // The whole text must be used up, so "3x" is refused, as is a number too large for an int. A
    // slot of 3 passes and is stored as index 2.
    if (ec != std::errc() || end != rest.data() + rest.size() || slot < 1) {
      error = "--level: \"" + std::string(rest) + "\" is not a sandbox slot number (1 and up)";
      return false;
    }
    out = {};
    out.sandboxSlot = slot - 1;
    return true;
  }
  bool hard = false;
  // A rest of "3:hard" sets hard and leaves "3" to be read as the number.
  if (const size_t second = rest.find(':'); second != std::string_view::npos) {
    if (rest.substr(second + 1) != "hard") {
      error = "--level: the third part may only be \"hard\", got \"" + std::string(rest.substr(second + 1)) + "\"";
      return false;
    }
    hard = true;
    rest = rest.substr(0, second);
  }
  CampaignData* campaign = content.FindCampaign(id);
  if (!campaign) {
    error = "--level: no campaign \"" + id + "\"";
    return false;
  }
  if (campaign->ComingSoon()) {
    error = "--level: campaign \"" + id + "\" is coming soon and cannot be played yet";
    return false;
  }
  int number = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // A minus sign parses, so "-2" gets past this check and is refused by CampaignLevelByNumber
  // instead.
  if (ec != std::errc() || end != rest.data() + rest.size()) {
    error = "--level: \"" + std::string(rest) + "\" is not a level number";
    return false;
  }
  CampaignLevelData* level = CampaignLevelByNumber(*campaign, number);
  if (!level) {
    error = "--level: campaign \"" + id + "\" has levels 1 to " + std::to_string(campaign->TotalLevelsInCampaign()) +
            ", not " + std::to_string(number);
    return false;
  }
  // Slot -1 and no sandbox level are what send LevelLauncher down its campaign branch.
  out = {campaign, level, number, hard, -1, std::nullopt};
  return true;
}

void RegisterLevelLaunchScene(ContentCatalog& content, const LevelLaunchRequest& request) {
  SceneManager::RegisterScene(LevelLaunchSceneName, [&content, request] {
    BuildPersistentManagers(content);
    CreateObject("LevelLauncher").AddComponent<LevelLauncher>(request);
  });
}

}  // namespace kw
