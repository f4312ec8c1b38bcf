#include "scenes/save_notices.h"

#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

class ToastOnSaveFailure final : public Component {
 public:
  ToastOnSaveFailure(SaveManager& save, ToastUI& toast)
      : _toast(toast), _failed(save.OnSaveFailed.Subscribe([this] {
          if (ToastUI* t = _toast.Get()) t->StartToast();
        })) {}

 private:
  Ref<ToastUI> _toast;
  ScopedConnection _failed;
};

// Waits for Start, so the load that the title's scene begins with has run, and for the terms
// prompt to go when it is up: a notice under it would fade unseen.
class LoadFailureNotice final : public Component {
 public:
  explicit LoadFailureNotice(ToastUI& toast) : _toast(toast) {}

 protected:
  void Start() override {
    GameManager* game = GameManager::Instance;
    if (game && !game->TermsOfServiceAccpeted()) {
      _termsAccepted = game->OnTermsOfServiceAccepted.Subscribe([this](bool) { Show(); });
      return;
    }
    Show();
  }

 private:
  void Show() {
    SaveManager* save = SaveManager::Instance;
    ToastUI* toast = _toast.Get();
    if (!save || !toast || !save->LoadFailed() || save->LoadFailureNoticed) return;
    save->LoadFailureNoticed = true;
    if (auto* text = toast->gameObject().GetComponentInChildren<ui::Text>(true)) text->SetText(LoadFailureMessage(*save));
    toast->StartToast();
  }

  Ref<ToastUI> _toast;
  ScopedConnection _termsAccepted;
};

}  // namespace

void BuildSaveFailedToast(SaveManager& save, Transform& parent) {
  ToastUI& toast = CreateToast("SaveFailedToast", parent, SaveFailedMessage, {1000, 100}, 360);
  parent.gameObject().AddComponent<ToastOnSaveFailure>(save, toast);
}

std::string LoadFailureMessage(const SaveManager& save) {
  if (!save.BrokenFileKept()) return "Your progress could not be read. The file is left as it is.";
  return "Your progress could not be read. The file was kept as " + save.BrokenPath().filename().string() + ".";
}

void BuildLoadFailureNotice(Transform& canvas) {
  ToastUI& toast = CreateToast("LoadFailureNotice", canvas, "", {1400, 150}, 40, 40);
  toast.SetFadeStartDelay(7);  // two lines to read, not a passing hint
  canvas.gameObject().AddComponent<LoadFailureNotice>(toast);
}

}  // namespace kw
