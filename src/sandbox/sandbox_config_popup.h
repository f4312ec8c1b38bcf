#pragma once
// What the editor asks of its set-up pop-up (both loadouts and the play settings): to show the
// working record when the editor opens, and to write its choices into it before the level is
// played or saved. The pop-up's component implements this beside Component and is handed to the
// manager with SandboxManager::SetConfigPopup.
namespace kw {

class SandboxConfigPopup {
 public:
  virtual ~SandboxConfigPopup() = default;
  virtual void SetupUI() = 0;
  virtual void PopulateSandboxLevelData() = 0;
};

}  // namespace kw
