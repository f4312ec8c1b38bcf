#pragma once
// The pause pop-up: which campaign and level this is, resume, restart, sound on or off, and the
// way out (the level selection, or the editor in a sandbox battle).
//
// Opened by activating its object after pausing the game (the pause button, Escape); its
// activation fills the texts and shows the sound icon of the stored switch. Resume is the only
// way back into the running battle; restart and leaving load a scene, which puts time and audio
// back. A level that has ended stays paused: its own pop-up is the way on.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

class GameObject;
class Transform;
namespace ui {
class Text;
}  // namespace ui

class PausePopupUI : public Component {
 public:
  static constexpr const char* DefaultHeadline = "Paused";

  // The objects it drives, set by the builder (BuildPausePopupUI).
  struct Parts {
    ui::Text* headlineLabel = nullptr;
    ui::Text* levelLabel = nullptr;
    ui::Text* levelNameLabel = nullptr;  // the level's title
    GameObject* homeButton = nullptr;     // back to the level selection
    GameObject* sandboxButton = nullptr;  // back to the editor
    GameObject* audioEnabledIcon = nullptr;
    GameObject* audioDisabledIcon = nullptr;
    GameObject* leaveConfirm = nullptr;  // "leave the battle?", over the pop-up
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void OnClickResume();
  void OnClickRestart();
  void OnClickToggleSound();
  // Both ways out of the battle ask first; the answer's handlers follow.
  void OnClickBackToLevelSelection();
  void OnClickCreative();
  bool IsLeaveConfirmOpen() const;
  void OnClickConfirmLeave();
  // No (or Escape): back to the pause pop-up, still paused.
  void OnClickCancelLeave();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class LeaveTo { LevelSelection, Sandbox };
  void ShowAudioIcons();
  void AskToLeave(LeaveTo where);

  Parts _parts;
  LeaveTo _leaveTo = LeaveTo::LevelSelection;
};

// Escape in a battle, as a desktop player expects: it opens the pause pop-up the way the pause
// button does (refused, as the button is, once the level has ended or while the briefing or an
// advert is up), and closes it again as its resume button does, or, while the pop-up asks
// whether to leave, takes the question back. On the battle's canvas.
class PauseKeyUI : public Component {
 public:
  void SetPausePopup(PausePopupUI& popup) { _pausePopup = popup; }

 protected:
  void Update() override;

 private:
  Ref<PausePopupUI> _pausePopup;
};

// Builds the pop-up on the battle's screen canvas, hidden, with the canvas's PauseKeyUI.
PausePopupUI& BuildPausePopupUI(Transform& canvas);

}  // namespace kw
