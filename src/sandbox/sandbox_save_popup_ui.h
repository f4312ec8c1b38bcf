#pragma once
// The editor's save pop-up: every save slot in a list; pressing an empty one asks for a name and
// saves the level there, pressing a used one asks again with the old name filled in and
// overwrites it. A blank name is refused with a toast and the prompt stays. The rows are built
// each time the pop-up is shown and deleted when it is hidden.
#include <functional>
#include <string>
#include <vector>

#include "menus/sandbox_slot_row_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/input_field.h"

namespace kw {

namespace ui {
class InputField;
class RectTransform;
class Text;
}  // namespace ui
class ToastUI;

// A row of the save pop-up; a used one also has the button that shares it as a file.
class SandboxSaveSlotUI final : public SandboxSlotRowUI {
 public:
  void SetupUsedSaveSlot(const SandboxLevelSaveData& record, int saveSlotIndex);
  void SetupEmptySaveSlot(int saveSlotIndex);
  ui::Button* ShareButton() const { return _shareButton.Get(); }
  void SetShareButton(ui::Button& button) { _shareButton = button; }

 private:
  Ref<ui::Button> _shareButton;
};

class SandboxSaveGamePopupMenuUI final : public Component {
 public:
  struct View {
    ui::Text* currentGameLabel = nullptr;
    ui::RectTransform* saveSlotsLayout = nullptr;  // a vertical layout inside a scroll view
    float rowWidth = 0;
    ToastUI* noNameInputtedToast = nullptr;
    GameObject* newSavePopup = nullptr;
    ui::InputField* newSaveInputField = nullptr;
    GameObject* overwriteSavePopup = nullptr;
    ui::InputField* overwriteSaveInputField = nullptr;
    ToastUI* sharedToast = nullptr;  // names the file a shared slot went to
  };
  void SetView(const View& view);
  // Writes the editor's state into the working record (the editor's PopulateSandboxLevelData).
  std::function<void()> PopulateEditorState;

  void OnClickSaveSlot(int index);
  void OnClickNewSave();
  void OnClickOverwriteSave();
  void OnClickCancelSave();
  // Writes the slot as a level file into the data folder's levels/ and names the file.
  void OnClickShareSlot(int index);
  void OnClickClose();
  void SetupSaveSlots();
  void SetupSaveSlot(SandboxSaveSlotUI& row, int index);
  void PopulateSaveSlotData();

  const std::vector<Ref<SandboxSaveSlotUI>>& SaveSlots() const { return _saveSlots; }
  const std::string& CurrentGameText() const;
  GameObject* NewSavePopup() const { return _newSavePopup.Get(); }
  GameObject* OverwriteSavePopup() const { return _overwriteSavePopup.Get(); }
  ui::InputField* NewSaveInputField() const { return _newSaveInputField.Get(); }
  ui::InputField* OverwriteSaveInputField() const { return _overwriteSaveInputField.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Save(ui::InputField* field, GameObject* prompt);
  void ShowCurrentGame();
  void RemoveSaveSlots();

  Ref<ui::Text> _currentGameLabel;
  Ref<ui::RectTransform> _saveSlotsLayout;
  float _rowWidth = 0;
  std::vector<Ref<SandboxSaveSlotUI>> _saveSlots;
  int _selectedSlotIndex = 0;
  Ref<ToastUI> _noNameInputtedToast, _sharedToast;
  Ref<GameObject> _newSavePopup, _overwriteSavePopup;
  Ref<ui::InputField> _newSaveInputField, _overwriteSaveInputField;
};

}  // namespace kw
