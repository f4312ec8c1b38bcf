#pragma once
// The editor's screen: the build bar along the bottom (a scroll view of item buttons with the
// red cue that a release there deletes), the way out at the top-left, the flip, eraser and Play
// buttons at the top-right, the drag hint toast and the eraser's cursor on the field.
// Built under a new canvas and handed to the manager as its parts.
#include "sandbox/sandbox_manager.h"

namespace kw {

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

struct SandboxEditorUI {
  SandboxManager::Parts parts;
  // The top-right row of tool buttons, right-aligned: a pop-up's opening button goes in here,
  // before Play (the last child).
  ui::RectTransform* toolRow = nullptr;
  // The buttons that open the set-up and save pop-ups, and Play; the scene builder gives them
  // their handlers once the pop-ups exist.
  ui::Button* setupButton = nullptr;
  ui::Button* saveButton = nullptr;
  ui::Button* playButton = nullptr;
};

inline constexpr float SandboxBuildBarHeight = 190;
inline constexpr float SandboxToolButtonSize = 116;

SandboxEditorUI BuildSandboxEditorUI(SandboxManager& manager);

}  // namespace kw
