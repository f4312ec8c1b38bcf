/*
 * Runs one build bar button, from the press that picks an item to the bounce that hints at
 * dragging. CreateSandboxItemButton builds the widgets and SetupUI then gives them their item. A
 * press hands that item to the manager and raises its event; a click shows the toast and calls
 * DragHint. The manager's flip event turns the icon.
 */
#include "sandbox/sandbox_item_button_ui.h"

#include "content/sandbox_item_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_tweens.h"
#include "sandbox/sandbox_item_art.h"
#include "sandbox/sandbox_manager.h"
#include "sandbox/sandbox_scroll_rect.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "util/toast_ui.h"
#include "world/camera_controller.h"

namespace kw {

void SandboxItemButtonUI::Start() {
  if (SandboxManager::Instance)
    _onFlipped = SandboxManager::Instance->OnFlipped.Subscribe([this](bool flipped) { SandboxManager_OnFlipped(flipped); });
  // The card's resting height, read once before any bounce; DragHint measures from it and returns
  // to it.
  if (_face) _defaultPositionY = _face->AnchoredPositionY();
}

void SandboxItemButtonUI::OnDestroy() {
  _onFlipped.Disconnect();
  _dragHintSequence.Kill();
}

void SandboxItemButtonUI::SetupUI(SandboxItemData& itemData) {
  _itemData = &itemData;
  if (_iconImage) _iconImage->SetSprite(SandboxItemIcon(itemData.Icon()));
  if (_background) _background->SetSprite(IconSprite(icons::Tile));
}

void SandboxItemButtonUI::SandboxManager_OnFlipped(bool flipped) {
  if (_iconImage) _iconImage->transform().SetLocalEulerAngles({0, flipped ? 180.0f : 0.0f, 0});
}

void SandboxItemButtonUI::OnPointerDown(ui::PointerEventData& e) {
  SandboxManager* manager = SandboxManager::Instance;
  if (!manager) return;
  // The button receives this press itself, so it passes it on to the bar's scroll rect as well.
  if (kw::SandboxScrollRect* bar = manager->SandboxScrollRect()) bar->OnPointerDown(e);
  if (CameraController::Instance) CameraController::Instance->Velocity = 0;
  // Set before the event is raised, so that its listeners already find the item of this press.
  manager->ItemToSpawnData = _itemData;
  manager->OnSandboxItemButtonPointerDown.Invoke();
}

void SandboxItemButtonUI::OnPointerClick(ui::PointerEventData&) {
  if (SandboxManager::Instance)
    if (ToastUI* toast = SandboxManager::Instance->ItemDragHintToast()) toast->StartToast();
  DragHint();
}

void SandboxItemButtonUI::DragHint() {
  if (!_face) return;
  // A second tap may come in mid-bounce. Putting the card back and killing the old sequence makes
  // each bounce start at rest, rise 25 in 0.2 seconds and fall back in another 0.2, with no two
  // tweens moving the card at once.
  _face->SetAnchoredPositionY(_defaultPositionY);
  _dragHintSequence.Kill();
  _dragHintSequence = Tweens::NewSequence();
  _dragHintSequence.Append(ui::TweenAnchorPosY(*_face, _defaultPositionY + DragHintRise, DragHintStepSeconds));
  _dragHintSequence.Append(ui::TweenAnchorPosY(*_face, _defaultPositionY, DragHintStepSeconds));
}

SandboxItemButtonUI& CreateSandboxItemButton(Transform& row) {
  const Vector2 size{SandboxItemButtonSize, SandboxItemButtonSize};
  ui::RectTransform& slot = ui::CreateRect("SandboxItemButton", row, size);
  // The slot takes the press, the card only shows.
  ui::Image& hit = ui::CreateImage("HitArea", slot.transform(), {}, Color(0, 0, 0, 0), size);
  hit.rectTransform().Stretch();
  auto& button = slot.gameObject().AddComponent<SandboxItemButtonUI>();
  ui::Image& face = ui::CreateImage("Face", slot.transform(), {}, palette::ParchmentDeep, size - Vector2{8, 8});
  face.SetRaycastTarget(false);
  ui::Image& icon = ui::CreateImage("Icon", face.transform(), {}, Color::white(), size - Vector2{28, 28});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  // Start reads _face for the resting height, so these must be set before it runs. The card is 150
  // - 8 = 142 square and the icon 150 - 28 = 122.
  button._face = &face.rectTransform();
  button._background = &face;
  button._iconImage = &icon;
  return button;
}

}  // namespace kw
