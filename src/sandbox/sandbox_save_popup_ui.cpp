/*
 * Runs the save pop-up from opening to closing. Enabling it shows the current name and builds one
 * row per slot; disabling it removes the rows and hides the prompts. Clicking a row remembers its
 * index and opens the new or overwrite prompt, depending on whether the slot is used. Confirming
 * goes through Save, which checks the name and puts it in the working record, and then
 * PopulateSaveSlotData, which gathers the editor's state, writes the slot and refreshes that row.
 */
#include "sandbox/sandbox_save_popup_ui.h"

#include "audio/button_on_click_sound_ui.h"
#include "core/game_manager.h"
#include "core/sandbox_slots.h"
#include "core/save_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

void SandboxSaveSlotUI::SetupUsedSaveSlot(const SandboxLevelSaveData& record, int saveSlotIndex) {
  SetupUsed(record, saveSlotIndex);
  // A row can turn from empty to used while it is on screen, so each setup sets the share button's
  // visibility explicitly.
  if (ui::Button* share = _shareButton.Get()) share->gameObject().SetActive(true);
}

void SandboxSaveSlotUI::SetupEmptySaveSlot(int saveSlotIndex) {
  SetupEmpty(saveSlotIndex);
  if (ui::Button* share = _shareButton.Get()) share->gameObject().SetActive(false);
}

void SandboxSaveGamePopupMenuUI::SetView(const View& view) {
  _currentGameLabel = view.currentGameLabel;
  _saveSlotsLayout = view.saveSlotsLayout;
  _rowWidth = view.rowWidth;
  _noNameInputtedToast = view.noNameInputtedToast;
  _newSavePopup = view.newSavePopup;
  _newSaveInputField = view.newSaveInputField;
  _overwriteSavePopup = view.overwriteSavePopup;
  _overwriteSaveInputField = view.overwriteSaveInputField;
  _sharedToast = view.sharedToast;
}

const std::string& SandboxSaveGamePopupMenuUI::CurrentGameText() const {
  // A reference is returned, so the empty case needs a string that outlives the call.
  static const std::string none;
  return _currentGameLabel.Get() ? _currentGameLabel.Get()->GetText() : none;
}

void SandboxSaveGamePopupMenuUI::OnEnable() {
  ShowCurrentGame();
  SetupSaveSlots();
}

void SandboxSaveGamePopupMenuUI::OnDisable() {
  RemoveSaveSlots();
  // A prompt left open would otherwise still be showing the next time the pop-up is opened.
  if (GameObject* p = _newSavePopup.Get()) p->SetActive(false);
  if (GameObject* p = _overwriteSavePopup.Get()) p->SetActive(false);
}

void SandboxSaveGamePopupMenuUI::ShowCurrentGame() {
  ui::Text* label = _currentGameLabel.Get();
  if (!label || !GameManager::Instance) return;
  const auto& name = GameManager::Instance->SandboxLevelData().Name;
  // The name is optional and is dereferenced only on the branch where it is not blank, so
  // IsBlankLevelName has to count an unset name as blank.
  label->SetText(IsBlankLevelName(name) ? "Current game: None" : "Current game: " + *name);
}

void SandboxSaveGamePopupMenuUI::RemoveSaveSlots() {
  for (auto& row : _saveSlots)
    if (SandboxSaveSlotUI* r = row.Get()) {
      // RemoveListItem is given just the row's main button, so the share button's listener is
      // cleared separately.
      if (ui::Button* share = r->ShareButton()) share->OnClick().RemoveAllListeners();
      kit::RemoveListItem(*r, r->Button());
    }
  _saveSlots.clear();
}

void SandboxSaveGamePopupMenuUI::SetupSaveSlots() {
  // Starting from an empty list keeps a repeated call from adding a second set of rows.
  RemoveSaveSlots();
  ui::RectTransform* layout = _saveSlotsLayout.Get();
  GameManager* game = GameManager::Instance;
  if (!layout || !game) return;
  const int n = game->SaveSlotsAmount();
  Ref<SandboxSaveGamePopupMenuUI> self(*this);
  for (int i = 0; i < n; ++i) {
    constexpr Vector2 ShareSize{190, 88};
    // The row is passed 190 + 16 = 206 for the share button, which sits 10 in from the right edge,
    // leaving 6 on its other side.
    auto& row = CreateSandboxSlotRow<SandboxSaveSlotUI>(layout->transform(), _rowWidth, ShareSize.x + 16);
    ui::Button& share = kit::CreateButton("ShareSlot", row.transform(), "Share", ShareSize, palette::Steel,
                                          AudioManager::SoundUI::Sound::StandardClick, [self, i] {
                                            if (SandboxSaveGamePopupMenuUI* popup = self.Get()) popup->OnClickShareSlot(i);
                                          });
    share.GetComponent<ui::RectTransform>()->Place({1, 0.5f}, ShareSize, {-10, 0}, Vector2{1, 0.5f});
    // The share button must be attached before SetupSaveSlot, which shows or hides it according to
    // the slot.
    row.SetShareButton(share);
    SetupSaveSlot(row, i);
    row.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(AudioManager::SoundUI::Sound::StandardClick);
    (void)row.Button()->OnClick().AddListener([self, i] {
      if (SandboxSaveGamePopupMenuUI* popup = self.Get()) popup->OnClickSaveSlot(i);
    });
    // Rows are stored in slot order, so _saveSlots[i] is slot i's row; PopulateSaveSlotData
    // depends on that.
    _saveSlots.emplace_back(row);
  }
  auto* column = layout->GetComponent<ui::VerticalLayoutGroup>();
  const ui::Padding pad = column ? column->GetPadding() : ui::Padding{};
  layout->SetSizeWithCurrentAnchors(ui::Axis::Vertical,
                                    ui::LayoutGroup::ContainerLength(n, SandboxSlotRowUI::Height,
                                                                     column ? column->Spacing() : 0, pad.top, pad.bottom));
}

void SandboxSaveGamePopupMenuUI::SetupSaveSlot(SandboxSaveSlotUI& row, int index) {
  GameManager* game = GameManager::Instance;
  // Without a game the iterator is a mere placeholder, and the test below checks game first so it
  // is never compared.
  auto it = game ? game->UsedSaveSlots.find(index) : decltype(game->UsedSaveSlots)::iterator{};
  if (game && it != game->UsedSaveSlots.end()) row.SetupUsedSaveSlot(it->second, index);
  else row.SetupEmptySaveSlot(index);
}

void SandboxSaveGamePopupMenuUI::OnClickSaveSlot(int index) {
  // The prompt's confirm button carries no index, so the slot is remembered here until
  // PopulateSaveSlotData uses it.
  _selectedSlotIndex = index;
  GameManager* game = GameManager::Instance;
  if (!game) return;
  auto it = game->UsedSaveSlots.find(index);
  if (it != game->UsedSaveSlots.end()) {
    ui::InputField* field = _overwriteSaveInputField.Get();
    // Overwriting offers the slot's existing name for editing, whereas a new save clears whatever
    // an earlier, cancelled prompt left behind.
    if (field) field->SetText(it->second.Name.value_or(""));
    if (GameObject* prompt = _overwriteSavePopup.Get()) prompt->SetActive(true);
    if (field) field->ActivateInputField();
  } else {
    ui::InputField* field = _newSaveInputField.Get();
    if (field) field->SetText("");
    if (GameObject* prompt = _newSavePopup.Get()) prompt->SetActive(true);
    if (field) field->ActivateInputField();
  }
}

void SandboxSaveGamePopupMenuUI::OnClickNewSave() { Save(_newSaveInputField.Get(), _newSavePopup.Get()); }

void SandboxSaveGamePopupMenuUI::OnClickOverwriteSave() {
  Save(_overwriteSaveInputField.Get(), _overwriteSavePopup.Get());
}

void SandboxSaveGamePopupMenuUI::Save(ui::InputField* field, GameObject* prompt) {
  if (!field || !GameManager::Instance) return;
  const std::string name = field->GetText();
  // A blank name leaves the prompt open and the record untouched, so the player can type another
  // and confirm again.
  if (IsBlankLevelName(name)) {
    if (ToastUI* toast = _noNameInputtedToast.Get()) toast->StartToast();
    return;
  }
  // The name must be in the record first, because PopulateSaveSlotData reads it from there.
  GameManager::Instance->SandboxLevelData().Name = name;
  PopulateSaveSlotData();
  if (prompt) prompt->SetActive(false);
}

void SandboxSaveGamePopupMenuUI::PopulateSaveSlotData() {
  GameManager* game = GameManager::Instance;
  if (!game || !SaveManager::Instance) return;
  // The editor's current state has to reach the working record before the slot is written from it.
  if (PopulateEditorState) PopulateEditorState();
  // The editor's write leaves the name alone: the one just typed is the slot's.
  const std::string name = game->SandboxLevelData().Name.value_or("");
  SaveSandboxLevelIntoSlot(_selectedSlotIndex, name, *game, *SaveManager::Instance);
  // Just the saved row is redrawn, turning an empty one into a used one without rebuilding the
  // list. The range check covers a slot index with no row.
  if (_selectedSlotIndex >= 0 && _selectedSlotIndex < static_cast<int>(_saveSlots.size()))
    if (SandboxSaveSlotUI* row = _saveSlots[_selectedSlotIndex].Get()) SetupSaveSlot(*row, _selectedSlotIndex);
  ShowCurrentGame();
}

void SandboxSaveGamePopupMenuUI::OnClickCancelSave() {
  // Nothing else is undone: the remembered index and typed text stay until the next slot click
  // replaces them.
  if (GameObject* p = _newSavePopup.Get()) p->SetActive(false);
  if (GameObject* p = _overwriteSavePopup.Get()) p->SetActive(false);
}

void SandboxSaveGamePopupMenuUI::OnClickShareSlot(int index) {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  auto file = ExportSandboxSlot(index, *game, SharedLevelsFolder());
  if (ToastUI* toast = _sharedToast.Get()) {
    // An empty result from the export is reported as a failure; otherwise the message gives the
    // path of the file.
    toast->SetMessage(file ? "Shared as " + file->string() : "The level could not be written");
    toast->StartToast();
  }
}

// Deactivating the object is what leads to OnDisable, where the rows and prompts are cleared away.
void SandboxSaveGamePopupMenuUI::OnClickClose() { gameObject().SetActive(false); }

}  // namespace kw
