/*
 * Builds the rating dialog in code and runs it as a review service. A request queues its answer
 * and a launch shows the dialog, which is made at the first launch and reused. Both report back
 * through Update, so no callback runs inside the call that asked for it. The link between the two
 * classes is the closed flag: Show clears it, Close sets it and Update looks for it.
 */
#include "menus/review_dialog.h"

#include <utility>

#include "core/game_manager.h"
#include "menus/main_menu_manager_ui.h"
#include "menus/policy_links.h"
#include "platform/core/engine.h"
#include "platform/device/device_services.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

namespace {

constexpr Vector2 PanelSize{1160, 700};
constexpr Vector2 ButtonSize{470, kit::ButtonHeight};

}  // namespace

ReviewDialog& ReviewDialog::Create() {
  GameObject& root = ui::CreateCanvas("ReviewDialogCanvas", ui::RenderMode::ScreenSpace, SortingOrder);
  root.AddComponent<PersistAcrossScenes>();
  Transform& canvas = root.transform();
  ui::Image& dim = kit::CreateBlocker("Dim", canvas);
  // The veil itself stays active; showing and hiding switch the canvas root above it.
  dim.gameObject().SetActive(true);
  auto& dialog = root.AddComponent<ReviewDialog>();
  dialog._link = ProjectPageLink;

  kit::Panel panel = kit::CreatePanel("ReviewPanel", canvas, PanelSize, Title, palette::Green);
  Transform& p = panel.panel.transform();
  // The offsets run -224, -112, 0, 112, 224, which centres the five stars.
  for (int i = 0; i < 5; ++i) {
    kit::CreateIcon("Star" + std::to_string(i), p, icons::RatingStar, {92, 92})
        .rectTransform()
        .Place({0.5f, 1}, {92, 92}, {(static_cast<float>(i) - 2) * 112, -kit::TitleBandHeight - 30}, Vector2{0.5f, 1});
  }
  kit::CreateLabel("Body", p, Body, 40, palette::Ink, ui::TextAnchor::UpperCenter, {1000, 170}, false, true)
      .rectTransform()
      .Place({0.5f, 1}, {1000, 170}, {0, -kit::TitleBandHeight - 150}, Vector2{0.5f, 1});
  dialog._caption =
      &kit::CreateLabel("Caption", p, "", 32, palette::InkSoft, ui::TextAnchor::MiddleCenter, {1040, 90}, false, true);
  dialog._caption->rectTransform().Place({0.5f, 0}, {1040, 90}, {0, 60 + kit::ButtonHeight + 14}, Vector2{0.5f, 0});

  ui::RectTransform& row = kit::CreateButtonRow(p, PanelSize.x - 80, 56);
  // The buttons hold a Ref, so a click after the dialog is destroyed does nothing.
  Ref<ReviewDialog> ref(dialog);
  kit::CreateButton("NotNow", row.transform(), "Not now", ButtonSize, palette::Steel,
                    AudioManager::SoundUI::Sound::BackClick, [ref] {
                      if (ReviewDialog* d = ref.Get()) d->OnClickNotNow();
                    });
  kit::CreateButton("Rate", row.transform(), "Rate Kestrowan", ButtonSize, palette::Green,
                    AudioManager::SoundUI::Sound::StandardClick, [ref] {
                      if (ReviewDialog* d = ref.Get()) d->OnClickRate();
                    });
  root.SetActive(false);
  return dialog;
}

ReviewDialog* ReviewDialog::Open() {
  for (ReviewDialog* dialog : FindObjectsOfType<ReviewDialog>())
    if (dialog->IsShowing()) return dialog;
  return nullptr;
}

void ReviewDialog::Show() {
  _closed = false;
  // Takes away an address that an earlier failed click on the rate button left there.
  if (_caption) _caption->SetText("");
  gameObject().SetActive(true);
}

bool ReviewDialog::IsShowing() const { return gameObject().ActiveSelf(); }

void ReviewDialog::Close() {
  _closed = true;
  gameObject().SetActive(false);
}

void ReviewDialog::OnClickRate() {
  if (OpenLink(_link)) {
    Close();
    return;
  }
  // Nothing took it: the address, so the player can open it by hand.
  if (_caption) _caption->SetText(LinkNotOpenedMessage(_link));
}

void ReviewDialog::OnClickNotNow() { Close(); }

// The dialog's canvas outlives scenes, so the service destroys it itself, but only while there is
// an engine.
ReviewDialogService::~ReviewDialogService() {
  if (Engine::HasCurrent()) {
    if (ReviewDialog* dialog = _dialog.Get()) Destroy(dialog->gameObject());
  }
}

void ReviewDialogService::RequestReviewFlow(RequestDone done) {
  // Incremented before use, so the first request gets token 1.
  const ReviewInfo info{++_lastToken};
  _pending.push_back([done = std::move(done), info] {
    if (done) done(0, info);
  });
}

void ReviewDialogService::LaunchReviewFlow(ReviewInfo info, std::function<void()> done) {
  // Nothing is shown for an empty info, or while an earlier launch still waits for its dialog; the
  // caller is still answered at the next update.
  if (!info || _launchDone) {
    _pending.push_back(std::move(done));
    return;
  }
  if (!_dialog) _dialog = ReviewDialog::Create();
  _dialog->Show();
  _launchDone = std::move(done);
}

void ReviewDialogService::Update(float) {
  // The queue is emptied before the callbacks run: one that makes a new request adds to the fresh
  // list, answered at the next update, and not to the one being walked.
  auto pending = std::exchange(_pending, {});
  for (auto& raise : pending)
    if (raise) raise();
  ReviewDialog* dialog = _dialog.Get();
  // A dialog destroyed from elsewhere counts as closed, or the caller would wait for ever. The
  // exchange empties _launchDone before calling it, so the callback may launch again.
  if (_launchDone && (!dialog || dialog->Closed())) std::exchange(_launchDone, {})();
}

}  // namespace kw
