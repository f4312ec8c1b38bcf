#pragma once
// One button of the build bar: the item's icon on a card. A press starts a placement (the item
// appears once the finger is pulled up out of the bar); a tap without a drag shows the hint toast
// and bounces the card; in flip mode the icon is mirrored.
//
// The card ("Face") is a child of the button, so the bounce moves it inside the slot the bar's
// layout keeps placing.
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace kw {

class SandboxItemData;
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

class SandboxItemButtonUI final : public Component, public ui::IPointerDownHandler, public ui::IPointerClickHandler {
 public:
  static constexpr float DragHintRise = 25;
  static constexpr float DragHintStepSeconds = 0.2f;

  void SetupUI(SandboxItemData& itemData);
  SandboxItemData* ItemData() const { return _itemData; }

  void OnPointerDown(ui::PointerEventData& e) override;
  void OnPointerClick(ui::PointerEventData& e) override;
  void DragHint();
  void SandboxManager_OnFlipped(bool flipped);

  ui::RectTransform* Face() const { return _face; }
  ui::Image* IconImage() const { return _iconImage; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  friend SandboxItemButtonUI& CreateSandboxItemButton(Transform& row);

  SandboxItemData* _itemData = nullptr;
  ui::Image* _background = nullptr;
  ui::Image* _iconImage = nullptr;
  ui::RectTransform* _face = nullptr;
  float _defaultPositionY = 0;
  Sequence _dragHintSequence;
  ScopedConnection _onFlipped;
};

// The button template: a slot in the bar's row with its card and icon.
inline constexpr float SandboxItemButtonSize = 150;
SandboxItemButtonUI& CreateSandboxItemButton(Transform& row);

}  // namespace kw
