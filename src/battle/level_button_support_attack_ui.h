#pragma once
// A support-attack button of the unit bar. Pressing it (when the attack is bound and
// affordable) arms the level manager's drag of the attack; dragging up onto the field brings out
// the marker, and the level manager charges the price when it is dropped there (LevelManager
// BeginSupportAttackDrag). A tap instead of a drag shows the drag hint and nudges the button's
// face up and back. An empty slot shows its padlock.
//
// Put onto one of the bar's slots with AttachSupportAttackButton, which finds the slot's parts.
// The face (icon and price) is a child of its own that bounces: the slot's place belongs to the
// bar's layout, which would undo any move of the slot itself.
#include "battle/bar_slot_face.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace kw {

class GameObject;
class SupportAttackData;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class LevelButtonSupportAttackUI : public Component, public ui::IPointerDownHandler, public ui::IPointerClickHandler {
 public:
  static constexpr float BounceHeight = 25;
  static constexpr float BounceSeconds = 0.2f;

  // --- parts, set when attached ---
  ui::Button* SlotButton = nullptr;
  ui::Image* Background = nullptr;
  ui::Image* Icon = nullptr;
  ui::Text* PriceLabel = nullptr;
  GameObject* LockedIcon = nullptr;
  ui::RectTransform* Face = nullptr;
  Color UnaffordableIconColor = Color::Rgba8(204, 204, 204, 204);
  Color UninteractableButtonColor = Color::Rgba8(204, 204, 204, 178);

  // Binds the button to an attack, or to nothing (an empty slot).
  void SetupUI(SupportAttackData* supportAttack);
  SupportAttackData* SupportAttack() const { return _supportAttack; }
  bool Interactable() const { return _interactable; }
  bool IsBouncing() const { return _dragHintSequence.IsActive(); }
  float DefaultPositionY() const { return _defaultPositionY; }

  void OnPointerDown(ui::PointerEventData& e) override;
  void OnPointerClick(ui::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyAffordability(int money);
  BarSlotFace SlotFace() const { return {Icon, PriceLabel, LockedIcon}; }
  Routine ReadDefaultPosition();

  SupportAttackData* _supportAttack = nullptr;
  bool _interactable = false;
  Color _buttonColor = Color::white();  // the background's own colour, tinted while not interactable
  float _defaultPositionY = 0;
  Sequence _dragHintSequence;
  ScopedConnection _onMoneyChanged;
};

// Makes the bar slot (a button with children "Icon", "Price" and "Locked") a support-attack
// button, as an empty slot until SetupUI binds it.
LevelButtonSupportAttackUI& AttachSupportAttackButton(GameObject& slot);

}  // namespace kw
