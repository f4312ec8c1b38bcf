#pragma once
// The editor's save pop-up, built hidden over everything under canvas: the current level's
// name, the slot list, the two name prompts and the blank-name toast.
namespace kw {

class SandboxSaveGamePopupMenuUI;
class Transform;

SandboxSaveGamePopupMenuUI& BuildSandboxSavePopup(Transform& canvas);

}  // namespace kw
