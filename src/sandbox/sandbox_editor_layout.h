#pragma once
// The editor's screen: the build bar along the bottom (a scroll view of item buttons with the
// red cue that a release there deletes), the way out at the top-left, the flip, eraser and Play
// buttons at the top-right, the drag hint toast and the eraser's cursor on the field.
// Built under a new canvas and handed to the manager as its parts.
#include "sandbox/sandbox_manager.h"

namespace kw {

namespace ui {
class RectTransform;
}

struct SandboxEditorUI {
  SandboxManager::Parts parts;
  // The top-right row of tool buttons, right-aligned: a pop-up's opening button goes in here,
  // before Play (the last child).
  ui::RectTransform* toolRow = nullptr;
};

inline constexpr float SandboxBuildBarHeight = 190;
inline constexpr float SandboxToolButtonSize = 116;

SandboxEditorUI BuildSandboxEditorUI(SandboxManager& manager);

}  // namespace kw
