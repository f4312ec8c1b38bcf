#pragma once
// The main menu's sandbox screen: every save slot in a scroll list (loading a used one opens the
// editor on it, each used one can be cleared after a confirmation), and the way to a new level.
// The rows are built each time the screen is shown and deleted when it is hidden. A shared level
// file in the data folder's levels/ can be taken into the first empty slot.
#include <filesystem>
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
class ToastUI;
namespace ui {
class Button;
}

class SandboxMenuUI final : public Component, public BackToMenu {
 public:
  struct View {
    ui::ScrollRect* scroll = nullptr;
    ui::RectTransform* loadSlotsLayout = nullptr;  // a vertical layout inside the scroll
    float rowWidth = 0;
    GameObject* clearSavePopup = nullptr;
    ui::Text* clearSaveWarningMessageLabel = nullptr;
    GameObject* newLevelMenu = nullptr;
    GameObject* importPopup = nullptr;
    ui::RectTransform* importListLayout = nullptr;  // a vertical layout inside a scroll view
    ui::Text* importFolderLabel = nullptr;
    ToastUI* importToast = nullptr;
  };
  void SetView(const View& view);

  void OnClickLoadSlot(int index);
  void OnClickClearSlot(int index);
  void OnClickClearSlotConfirm();
  void OnClickClearSlotCancel();
  void OnClickNewLevel();
  // Lists the level files; one tapped goes into the first empty slot.
  void OnClickImport();
  // A file tapped in the list or dropped on the window while the slots show: into the first
  // empty slot, said in a toast either way.
  void OnClickImportFile(const std::filesystem::path& file);
  void OnClickImportClose();

  void SetupLoadSlots();
  void SetupLoadSlot(SandboxLoadSlotUI& row, int index);

  const std::vector<Ref<SandboxLoadSlotUI>>& LoadSlots() const { return _loadSlots; }
  GameObject* ClearSavePopup() const { return _clearSavePopup.Get(); }
  GameObject* ImportPopup() const { return _importPopup.Get(); }
  size_t ImportChoices() const { return _importButtons.size(); }
  const std::string& ClearSaveWarningMessage() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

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
  Ref<GameObject> _importPopup;
  Ref<ui::RectTransform> _importListLayout;
  Ref<ui::Text> _importFolderLabel;
  Ref<ToastUI> _importToast;
  std::vector<Ref<ui::Button>> _importButtons;
};

}  // namespace kw
