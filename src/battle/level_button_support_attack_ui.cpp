/*
 * Turns a slot of the unit bar into a support-attack button and keeps it in step with the battle's
 * money. SetupUI binds an attack and subscribes to the level's money changes; each change runs
 * ApplyAffordability, and the _interactable it sets decides whether a press arms the drag and a
 * click gives the hint. AttachSupportAttackButton must have found the slot's parts before SetupUI
 * can show anything on them.
 */
#include "battle/level_button_support_attack_ui.h"

#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "content/support_attack_data.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_tweens.h"
#include "support/art/support_attack_art.h"
#include "util/toast_ui.h"

namespace kw {

LevelButtonSupportAttackUI& AttachSupportAttackButton(GameObject& slot) {
  auto& button = slot.AddComponent<LevelButtonSupportAttackUI>();
  button.SlotButton = slot.GetComponent<ui::Button>();
  button.Background = slot.GetComponent<ui::Image>();
  ui::RectTransform& face = ui::CreateRect("Face", slot.transform());
  face.Stretch();
  button.Face = &face;
  Transform& t = slot.transform();
  if (Transform* icon = t.Find("Icon")) {
    button.Icon = icon->gameObject().GetComponent<ui::Image>();
    icon->SetParent(&face.transform(), false);
  }
  if (Transform* price = t.Find("Price")) {
    button.PriceLabel = price->gameObject().GetComponent<ui::Text>();
    price->SetParent(&face.transform(), false);
  }
  // The padlock stays a child of the slot, outside the face, so it does not move with the bounce.
  if (Transform* locked = t.Find("Locked")) button.LockedIcon = &locked->gameObject();
  return button;
}

void LevelButtonSupportAttackUI::Awake() {
  if (Background) _buttonColor = Background->GetColor();
}

void LevelButtonSupportAttackUI::Start() { StartRoutine(ReadDefaultPosition()); }

Routine LevelButtonSupportAttackUI::ReadDefaultPosition() {
  // The resting height is read at the end of the frame; until then it counts as 0.
  co_await EndOfFrame();
  if (Face) _defaultPositionY = Face->AnchoredPosition().y;
}

void LevelButtonSupportAttackUI::SetupUI(SupportAttackData* supportAttack) {
  _supportAttack = supportAttack;
  // Ends the previous binding's updates first, so an emptied slot no longer follows the money.
  _onMoneyChanged.Disconnect();
  if (!supportAttack) {
    _interactable = false;
    if (SlotButton) SlotButton->SetInteractable(false);
    if (Background) Background->SetColor(_buttonColor * UninteractableButtonColor);
    SlotFace().ShowLocked();
    return;
  }
  SlotFace().ShowItem(SupportAttackIcon(supportAttack->SupportAttackPrefab()), supportAttack->LevelPrice());
  LevelManager* level = LevelManager::Instance;
  // The event reports only later changes, so the present sum is applied once here; without a level
  // it counts as 0.
  ApplyAffordability(level ? level->CurrentMoney() : 0);
  if (level) _onMoneyChanged = level->OnMoneyChanged.Subscribe([this](int, int money) { ApplyAffordability(money); });
}

void LevelButtonSupportAttackUI::ApplyAffordability(int money) {
  if (!_supportAttack) return;
  _interactable = money >= _supportAttack->LevelPrice();
  if (SlotButton) SlotButton->SetInteractable(_interactable);
  // Tinted from the stored colour, not the one shown, so repeated updates do not darken it
  // further.
  if (Background) Background->SetColor(_interactable ? _buttonColor : _buttonColor * UninteractableButtonColor);
  SlotFace().ShowAffordable(_interactable, UnaffordableIconColor);
}

void LevelButtonSupportAttackUI::OnPointerDown(ui::PointerEventData&) {
  if (!_interactable || !_supportAttack) return;
  if (LevelManager* level = LevelManager::Instance) level->BeginSupportAttackDrag(*_supportAttack);
}

void LevelButtonSupportAttackUI::OnPointerClick(ui::PointerEventData&) {
  if (!_interactable) return;
  LevelManager* level = LevelManager::Instance;
  if (LevelManagerUI* ui = level ? level->GetLevelManagerUI() : nullptr)
    if (ui->SupportAttackDragHintToast) ui->SupportAttackDragHintToast->StartToast();
  if (!Face) return;
  Vector2 at = Face->AnchoredPosition();
  // Going back to the resting height first keeps quick taps from adding up: from 0 the face rises
  // to 25 and is back after 0.4 s.
  Face->SetAnchoredPosition({at.x, _defaultPositionY});
  _dragHintSequence.Kill();
  _dragHintSequence = Tweens::NewSequence();
  _dragHintSequence.Append(ui::TweenAnchorPosY(*Face, _defaultPositionY + BounceHeight, BounceSeconds))
      .Append(ui::TweenAnchorPosY(*Face, _defaultPositionY, BounceSeconds));
}

// The sequence moves Face, so it must not run on after the button is destroyed.
void LevelButtonSupportAttackUI::OnDestroy() { _dragHintSequence.Kill(); }

}  // namespace kw
