#pragma once
// The main menu's sandbox screen: every save slot in a scroll list (loading a used one opens the
// editor on it, each used one can be cleared after a confirmation), and the way to a new level.
// The rows are built each time the screen is shown and deleted when it is hidden.
#include <vector>

#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

class SandboxLoadSlotUI;

class SandboxMenuUI final : public Component, public BackToMenu {
 public:
  struct View {
    ui::ScrollRect* scroll = nullptr;
    ui::RectTransform* loadSlotsLayout = nullptr;  // a vertical layout inside the scroll
    float rowWidth = 0;
    GameObject* clearSavePopup = nullptr;
    ui::Text* clearSaveWarningMessageLabel = nullptr;
    GameObject* newLevelMenu = nullptr;
  };
  void SetView(const View& view);

  void OnClickLoadSlot(int index);
  void OnClickClearSlot(int index);
  void OnClickClearSlotConfirm();
  void OnClickClearSlotCancel();
  void OnClickNewLevel();

  void SetupLoadSlots();
  void SetupLoadSlot(SandboxLoadSlotUI& row, int index);

  const std::vector<Ref<SandboxLoadSlotUI>>& LoadSlots() const { return _loadSlots; }
  GameObject* ClearSavePopup() const { return _clearSavePopup.Get(); }
  const std::string& ClearSaveWarningMessage() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RemoveLoadSlots();

  Ref<ui::ScrollRect> _scroll;
  Ref<ui::RectTransform> _loadSlotsLayout;
  float _rowWidth = 0;
  std::vector<Ref<SandboxLoadSlotUI>> _loadSlots;
  int _selectedSlotIndex = 0;
  Ref<GameObject> _clearSavePopup;
  Ref<ui::Text> _clearSaveWarningMessageLabel;
  Ref<GameObject> _newLevelMenu;
};

}  // namespace kw
