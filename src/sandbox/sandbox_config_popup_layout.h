#pragma once
// The editor's set-up pop-up, built hidden over everything under canvas (a screen canvas of the
// editor scene): its tabs, the three windows, Play, the close button and the two toasts. The
// editor shows it with a button of its own; showing it stops the camera's glide.
namespace kw {

class SandboxConfigPopupUI;
class Transform;

SandboxConfigPopupUI& BuildSandboxConfigPopup(Transform& canvas);

}  // namespace kw
