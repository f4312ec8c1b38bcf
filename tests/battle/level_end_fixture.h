#pragma once
// A campaign level opened as --level opens it, with the terms accepted (so the house advert
// loads), its pop-ups reached through the pointer, and the two ends of the field reached at
// once through their win lines. Canvas units are output pixels at the default 1920 x 1080.
#include <string>

#include "audio/audio_manager.h"
#include "battle/battle_fixture.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/lose_popup_ui.h"
#include "battle/pause_popup_ui.h"
#include "battle/win_popup_ui.h"
#include "combat/trigger_layer_filter.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kw::test {

class LevelPopupTest : public BattleFixture {
 protected:
  void SetUp() override { SetUpAt({1920, 1080}); }
  void SetUpAt(PixelSize output) {
    h.engine().System<RenderSystem>().SetDefaultOutputSize(output);
    BattleFixture::SetUp();
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    PlayerPrefs::SetInt("TutorialCompleted", 1);
  }

  // The first of the level's players to reach an end, as the win lines' physics reports it.
  void ReachEnd(bool playerWins) {
    LevelManager& level = *LevelManager::Instance;
    TriggerLayerFilter* line = playerWins ? level.PlayerWinCollider() : level.EnemyWinCollider();
    GameObject& runner = CreateObject(playerWins ? "PlayerRunner" : "EnemyRunner");
    line->TriggerEntered.Invoke(runner);
    h.Step();
  }

  // Clicks the centre of the active button of that name; false when there is none.
  bool Click(const std::string& name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>()) {
      if (b->gameObject().Name() != name) continue;
      Vector2 corners[4];
      b->GetComponent<ui::RectTransform>()->GetWorldCorners(corners);
      const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
      const float height = static_cast<float>(h.engine().System<RenderSystem>().OutputSize().height);
      h.Click({centre.x, height - centre.y});
      h.Step();
      return true;
    }
    return false;
  }
  void PressEscape() {
    h.engine().Input().QueueKey(Key::Escape);
    h.Step(2);
  }

  WinPopupUI& Win() const { return *FindObjectOfType<WinPopupUI>(true); }
  DefeatPopupUI& Defeat() const { return *FindObjectOfType<DefeatPopupUI>(true); }
  PausePopupUI& Pause() const { return *FindObjectOfType<PausePopupUI>(true); }
  LevelTextboxUI& Briefing() const { return *FindObjectOfType<LevelTextboxUI>(true); }
  static bool Open(const Component& popup) { return popup.gameObject().ActiveInHierarchy(); }
  static bool Shown(const GameObject* o) { return o && o->ActiveInHierarchy(); }
  static std::string TextOf(const ui::Text* label) { return label ? label->GetText() : "<none>"; }
  GameManager& Game() const { return *GameManager::Instance; }
  // An interface sound of that name is playing.
  bool Sounding(const std::string& sound) {
    auto& device = static_cast<NullAudioBackend&>(h.engine().System<AudioSystem>().Backend());
    for (const auto& voice : device.ActiveVoices())
      if (voice.clipName.rfind(sound, 0) == 0) return true;
    return false;
  }
  // Puts the time and audio checks of a paused or running battle in one line.
  static bool Paused() { return Time::TimeScale() == 0 && AudioManager::AudioPaused(); }
  static bool Running() { return Time::TimeScale() == 1 && !AudioManager::AudioPaused(); }
};

}  // namespace kw::test
