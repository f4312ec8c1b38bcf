/*
 * Drives the slot list: each showing rebuilds a row per save slot, hiding deletes them, and clicks
 * reach the handlers through listeners that carry the slot's index. GameManager's UsedSaveSlots
 * decides what a row shows: a slot found there is used, one not found is empty. Clearing and
 * importing change the saved slots first and then redraw just the row concerned. That works
 * because rows are stored in slot order, so a position in _loadSlots is also the slot index.
 * SetView has to come before the screen is shown, or no rows are built.
 */
#include "menus/sandbox_menu_ui.h"

#include "core/game_manager.h"
#include "core/sandbox_slots.h"
#include "core/save_manager.h"
#include "menus/menu_audio.h"
#include "menus/sandbox_slot_row_ui.h"
#include "platform/input/input.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

// The raw pointers from the builder are kept as Refs, and the handlers test each one before use,
// so a part left null just drops its share of the work.
void SandboxMenuUI::SetView(const View& view) {
  _scroll = view.scroll;
  _loadSlotsLayout = view.loadSlotsLayout;
  _rowWidth = view.rowWidth;
  _clearSavePopup = view.clearSavePopup;
  _clearSaveWarningMessageLabel = view.clearSaveWarningMessageLabel;
  _newLevelMenu = view.newLevelMenu;
  _importPopup = view.importPopup;
  _importListLayout = view.importListLayout;
  _importFolderLabel = view.importFolderLabel;
  _importToast = view.importToast;
}

// Returns a reference, so the case without a label needs a string that outlives the call; hence
// the static one.
const std::string& SandboxMenuUI::ClearSaveWarningMessage() const {
  static const std::string none;
  return _clearSaveWarningMessageLabel.Get() ? _clearSaveWarningMessageLabel.Get()->GetText() : none;
}

void SandboxMenuUI::OnEnable() { SetupLoadSlots(); }

// The import list goes too, so its file buttons and popup do not linger into the next showing. The
// delete question is closed on the next SetupLoadSlots instead.
void SandboxMenuUI::OnDisable() {
  RemoveLoadSlots();
  OnClickImportClose();
}

// Several files dropped at once are taken one after another, each through the same path as a tap
// in the list. Each sets the toast's message anew.
void SandboxMenuUI::Update() {
  for (const std::filesystem::path& file : Input::FilesDropped()) OnClickImportFile(file);
}

// RemoveListItem is handed only the row's main button, so the listeners of the clear button are
// dropped here first. Rows that are already gone are skipped.
void SandboxMenuUI::RemoveLoadSlots() {
  for (auto& row : _loadSlots) {
    SandboxLoadSlotUI* r = row.Get();
    if (!r) continue;
    if (ui::Button* clear = r->ClearSlotButton()) clear->OnClick().RemoveAllListeners();
    kit::RemoveListItem(*r, r->Button());
  }
  _loadSlots.clear();
}

// Starts by removing the old rows, so calling it twice does not double the list. It also returns
// the list to its top and closes a delete question left open.
void SandboxMenuUI::SetupLoadSlots() {
  RemoveLoadSlots();
  ui::RectTransform* layout = _loadSlotsLayout.Get();
  GameManager* game = GameManager::Instance;
  if (!layout || !game) return;
  layout->SetAnchoredPosition({0, 0});
  if (GameObject* popup = _clearSavePopup.Get()) popup->SetActive(false);
  const int n = game->SaveSlotsAmount();
  for (int i = 0; i < n; ++i) {
    SandboxLoadSlotUI& row = CreateSandboxLoadSlot(layout->transform(), _rowWidth);
    SetupLoadSlot(row, i);
    // The listeners hold a Ref rather than this, so a click that arrives after the menu is gone
    // does nothing.
    Ref<SandboxMenuUI> self(*this);
    AddClickSound(*row.Button(), MenuSound::StandardClick);
    (void)row.Button()->OnClick().AddListener([self, i] {
      if (SandboxMenuUI* menu = self.Get()) menu->OnClickLoadSlot(i);
    });
    AddClickSound(*row.ClearSlotButton(), MenuSound::BackClick);
    (void)row.ClearSlotButton()->OnClick().AddListener([self, i] {
      if (SandboxMenuUI* menu = self.Get()) menu->OnClickClearSlot(i);
    });
    _loadSlots.emplace_back(row);
  }
  // The content's height is set by hand from the row count, using the layout group's own padding
  // and spacing. Without a group both count as zero.
  auto* column = layout->GetComponent<ui::VerticalLayoutGroup>();
  const ui::Padding pad = column ? column->GetPadding() : ui::Padding{};
  const float spacing = column ? column->Spacing() : 0;
  layout->SetSizeWithCurrentAnchors(ui::Axis::Vertical,
                                    ui::LayoutGroup::ContainerLength(n, SandboxSlotRowUI::Height, spacing, pad.top, pad.bottom));
}

// Used for new rows and for redrawing one in place after a clear or an import. Without a game the
// iterator is a blank one that is not compared, and the row is set up as empty.
void SandboxMenuUI::SetupLoadSlot(SandboxLoadSlotUI& row, int index) {
  GameManager* game = GameManager::Instance;
  auto it = game ? game->UsedSaveSlots.find(index) : decltype(game->UsedSaveSlots)::iterator{};
  if (game && it != game->UsedSaveSlots.end()) row.SetupUsedLoadSlot(it->second, index);
  else row.SetupEmptyLoadSlot(index);
}

void SandboxMenuUI::OnClickLoadSlot(int index) {
  _selectedSlotIndex = index;
  GameManager* game = GameManager::Instance;
  if (!game || !MainMenuManagerUI::Instance) return;
  auto it = game->UsedSaveSlots.find(index);
  if (it == game->UsedSaveSlots.end()) return;
  // A reference to the game's own level data: the record is restored into it, and the editor then
  // opens on that same object.
  SandboxLevelData& level = game->SandboxLevelData();
  RestoreSandboxLevel(it->second, level, *game);
  MainMenuManagerUI::Instance->OpenSandbox(level);
}

// Only remembers the slot and asks; nothing is deleted until OnClickClearSlotConfirm reads
// _selectedSlotIndex. An empty slot brings up no question.
void SandboxMenuUI::OnClickClearSlot(int index) {
  _selectedSlotIndex = index;
  GameManager* game = GameManager::Instance;
  if (!game) return;
  auto it = game->UsedSaveSlots.find(index);
  if (it == game->UsedSaveSlots.end()) return;
  if (ui::Text* label = _clearSaveWarningMessageLabel.Get())
    label->SetText("You are about to delete: " + it->second.Name.value_or(""));
  if (GameObject* popup = _clearSavePopup.Get()) popup->SetActive(true);
}

void SandboxMenuUI::OnClickClearSlotConfirm() {
  GameManager* game = GameManager::Instance;
  if (game && SaveManager::Instance) ClearSandboxSlot(_selectedSlotIndex, *game, *SaveManager::Instance);
  // Redraws the one row from UsedSaveSlots rather than rebuilding the list, which would send the
  // scroll back to the top.
  if (_selectedSlotIndex >= 0 && _selectedSlotIndex < static_cast<int>(_loadSlots.size()))
    if (SandboxLoadSlotUI* row = _loadSlots[_selectedSlotIndex].Get()) SetupLoadSlot(*row, _selectedSlotIndex);
  OnClickClearSlotCancel();
}

void SandboxMenuUI::OnClickClearSlotCancel() {
  if (GameObject* popup = _clearSavePopup.Get()) popup->SetActive(false);
}

void SandboxMenuUI::OnClickNewLevel() {
  if (MainMenuManagerUI::Instance && _newLevelMenu.Get()) MainMenuManagerUI::Instance->OnClickNavigate(*_newLevelMenu.Get());
}

}  // namespace kw

namespace kw {

// Closes first, so buttons from an earlier opening are not listed twice. With no files the popup
// still opens, and its label names the folder that was searched.
void SandboxMenuUI::OnClickImport() {
  OnClickImportClose();
  ui::RectTransform* list = _importListLayout.Get();
  GameObject* popup = _importPopup.Get();
  if (!list || !popup) return;
  const std::filesystem::path folder = SharedLevelsFolder();
  const std::vector<std::filesystem::path> files = SharedLevelFiles(folder);
  if (ui::Text* label = _importFolderLabel.Get())
    label->SetText(files.empty() ? "No level files in " + folder.string() : "From " + folder.string());
  Ref<SandboxMenuUI> self(*this);
  constexpr float RowHeight = 96;
  for (const auto& file : files) {
    // The 16 taken off the width matches the 8 of padding on either side of the list's column.
    ui::Button& b = kit::CreateMenuButton("ImportFile", list->transform(), file.filename().string(),
                                          {list->Size().x - 16, RowHeight}, palette::ParchmentDeep, 36);
    if (auto* label = b.gameObject().GetComponentInChildren<ui::Text>(true)) {
      label->SetRichText(false);
      label->SetColor(palette::Ink);
      kit::FitToWidth(*label, 22);
    }
    AddClickSound(b, MenuSound::StandardClick);
    (void)b.OnClick().AddListener([self, file] {
      if (SandboxMenuUI* menu = self.Get()) menu->OnClickImportFile(file);
    });
    _importButtons.emplace_back(b);
  }
  auto* column = list->GetComponent<ui::VerticalLayoutGroup>();
  const ui::Padding pad = column ? column->GetPadding() : ui::Padding{};
  list->SetSizeWithCurrentAnchors(ui::Axis::Vertical,
                                  ui::LayoutGroup::ContainerLength(static_cast<int>(files.size()), RowHeight,
                                                                   column ? column->Spacing() : 0, pad.top, pad.bottom));
  popup->SetActive(true);
}

// The path may belong to the listener of the very button that OnClickImportClose removes, so it is
// used up before the list is closed.
void SandboxMenuUI::OnClickImportFile(const std::filesystem::path& file) {
  GameManager* game = GameManager::Instance;
  if (!game || !SaveManager::Instance) return;
  const SandboxLevelImport result = ImportSandboxLevel(file, *game, *SaveManager::Instance);
  std::string message;
  if (result.slot < 0) message = "Not taken: " + result.error;
  else {
    // Slots count from 0 but are shown from 1, so slot 0 reads "slot 1". One problem adds ", 1
    // entry left out", three add ", 3 entries left out".
    message = "Taken into slot " + std::to_string(result.slot + 1);
    if (!result.problems.empty())
      message += ", " + std::to_string(result.problems.size()) + " entr" + (result.problems.size() == 1 ? "y" : "ies") +
                 " left out";
    if (result.slot < static_cast<int>(_loadSlots.size()))
      if (SandboxLoadSlotUI* row = _loadSlots[result.slot].Get()) SetupLoadSlot(*row, result.slot);
  }
  OnClickImportClose();
  if (ToastUI* toast = _importToast.Get()) {
    toast->SetMessage(message);
    toast->StartToast();
  }
}

// Also called before opening, after an import and on hiding, so it must do no harm when the list
// is already closed.
void SandboxMenuUI::OnClickImportClose() {
  for (auto& button : _importButtons)
    if (ui::Button* b = button.Get()) kit::RemoveListItem(*b, b);
  _importButtons.clear();
  if (GameObject* popup = _importPopup.Get()) popup->SetActive(false);
}

}  // namespace kw
