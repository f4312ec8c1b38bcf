#pragma once
// The main menu run for real: the shipped content, the persistent managers, a fresh data dir
// with the terms accepted, and the pointer. Canvas units are output pixels (1920 x 1080).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/game_content.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "menus/main_menu_manager_ui.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game_scenes.h"

namespace kw::test {

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpAt({1920, 1080}); }
  void SetUpAt(PixelSize output) {
    h.engine().System<RenderSystem>().SetDefaultOutputSize(output);
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    content = std::move(loaded.Catalog);
    RegisterGameScenes(*content);
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    PlayerPrefs::SetInt("TutorialCompleted", 1);
  }

  // Loads the main menu; a save written first is read as at a start.
  void OpenMainMenu() {
    h.LoadScene(GameManager::MainMenuSceneName);
    h.Step(2);
  }
  // Written before OpenMainMenu, it is the save the game starts with.
  void WriteSave(const SaveData& data) {
    ASSERT_TRUE(Storage::WriteAllTextAtomic(h.DataDir() / SaveManager::SaveKey, SaveFile::Encode(data)));
  }
  // A save in which every playable campaign is won to its last level.
  SaveData EveryPlayableCampaignWon() const {
    SaveData save;
    for (const CampaignData* c : content->Campaigns())
      if (!c->ComingSoon()) save.Campaigns.push_back({c->Name(), c->TotalLevelsInCampaign(), {}, {}});
    return save;
  }
  SaveData ReadSave() {
    auto text = Storage::ReadAllText(h.DataDir() / SaveManager::SaveKey);
    return text ? SaveFile::Decode(*text) : SaveData{};
  }
  // Comes back to the main menu as a level's end does.
  void ReturnToMainMenu() {
    h.LoadScene(GameManager::MainMenuSceneName);
    h.Step(2);
  }
  GameManager& Game() { return *GameManager::Instance; }
  MainMenuManagerUI& Navigator() { return *MainMenuManagerUI::Instance; }
  CampaignData& Campaign(size_t i) { return *Game().Campaigns()[i]; }
  GameObject* OpenMenu() { return Navigator().CurrentOpenMenu(); }
  std::string OpenMenuName() { return OpenMenu() ? OpenMenu()->Name() : ""; }

  // The screen point (y down) at the centre of the active button of that name (or whose parent
  // has it, as a chapter tab's face).
  std::optional<Vector2> ScreenPointOf(const std::string& name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>()) {
      Transform* parent = b->transform().Parent();
      if (b->gameObject().Name() != name && !(parent && parent->gameObject().Name() == name)) continue;
      Vector2 corners[4];
      b->GetComponent<ui::RectTransform>()->GetWorldCorners(corners);
      Vector2 centre = (corners[0] + corners[2]) * 0.5f;
      const float height = static_cast<float>(h.engine().System<RenderSystem>().OutputSize().height);
      return Vector2{centre.x, height - centre.y};
    }
    return std::nullopt;
  }
  // Clicks that button's centre, as a separate tap: after the time in which a press still counts
  // as the double of the click before it. False when there is none.
  bool Click(const std::string& name) {
    const std::optional<Vector2> point = ScreenPointOf(name);
    if (!point) return false;
    h.RunFor(ui::EventSystem::SceneChangeClickGuard);
    h.Click(*point);
    h.Step();
    return true;
  }
  void PressEscape() {
    h.engine().Input().QueueKey(Key::Escape);
    h.Step(2);
  }
  // A file dropped on the window, as SDL reports it to the window loop.
  void DropFile(const std::filesystem::path& file) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(file.string().c_str());
    SdlInputFeed().Feed(h.engine().Input(), e, 1280, 720);
    h.Step();
  }

  GameRun run;
  GameHarness h;
  std::unique_ptr<ContentCatalog> content;
};

}  // namespace kw::test
