/*
 * Fills the player's pick lists and tracks what is chosen from them. The support attack half is
 * handled here: a grid button adds an entry to the chosen row, and that entry's remove button
 * takes it out and frees the grid button again. Unit clicks go through the base class's
 * AddChosenUnit and RemoveChosenUnit, with the count kept here. SetupUI builds the buttons and
 * then replays the record's choices as clicks; PopulateSandboxLevelData later writes the chosen
 * lists back.
 */
#include "sandbox/sandbox_player_loadout_ui.h"

#include <algorithm>
#include <cmath>

#include "audio/button_on_click_sound_ui.h"
#include "core/game_manager.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/sandbox_loadout_parts_ui.h"

namespace kw {

void SandboxPlayerLoadoutUI::SetAttackView(const AttackView& view) {
  _selectedSupportAttacksLayout = view.selectedSupportAttacksLayout;
  _supportAttacksLayout = view.supportAttacksLayout;
  _attackButtonWidth = view.buttonWidth;
}

void SandboxPlayerLoadoutUI::SetupUI() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  // Both sets of buttons must exist before the loops below, because ButtonOf finds them by their
  // data.
  SetupUnitCountries();
  SetupSupportAttacks();
  const SandboxLevelData& level = game->SandboxLevelData();
  // Saved choices take the same path as real clicks, so limits, counts and entries stay in step.
  // One without a button is skipped and will be absent from the lists written back.
  for (UnitData* unit : level.PlayerUnits)
    if (SandboxSelectUnitButtonUI* button = ButtonOf(unit)) OnClickSelectUnit(*button, *unit);
  for (SupportAttackData* attack : level.PlayerSupportAttacks)
    if (SandboxSelectSupportAttackButtonUI* button = ButtonOf(attack)) OnClickSelectSupportAttack(*button, *attack);
}

void SandboxPlayerLoadoutUI::SetupSupportAttacks() {
  ui::RectTransform* grid = _supportAttacksLayout.Get();
  if (!grid || !GameManager::Instance) return;
  Ref<SandboxPlayerLoadoutUI> self(*this);
  const auto& attacks = GameManager::Instance->SandboxSupportAttacks();
  for (SupportAttackData* attack : attacks) {
    SandboxSelectSupportAttackButtonUI& button = CreateSandboxSelectSupportAttackButton(grid->transform(), _attackButtonWidth);
    button.SetupUI(*attack);
    button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(AudioManager::SoundUI::Sound::StandardClick);
    // The listener holds Refs to the window and the button and checks both, so a click after
    // either is gone does nothing. The attack is a plain pointer and must outlive the button.
    Ref<SandboxSelectSupportAttackButtonUI> ref(button);
    (void)button.Button()->OnClick().AddListener([self, ref, attack] {
      SandboxPlayerLoadoutUI* window = self.Get();
      SandboxSelectSupportAttackButtonUI* b = ref.Get();
      if (window && b) window->OnClickSelectSupportAttack(*b, *attack);
    });
    SelectSupportAttackButtons[attack] = ref;
  }
  if (auto* layout = grid->GetComponent<ui::GridLayoutGroup>()) {
    // Two buttons share a row, so an odd one out still needs a row of its own: 5 attacks give 2.5,
    // rounded up to 3.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(attacks.size()) * 0.5));
    const ui::Padding pad = layout->GetPadding();
    grid->SetSizeWithCurrentAnchors(ui::Axis::Vertical, ui::LayoutGroup::ContainerLength(rows, layout->CellSize().y,
                                                                                         layout->Spacing().y, pad.top,
                                                                                         pad.bottom));
  }
}

void SandboxPlayerLoadoutUI::OnClickSelectUnit(SandboxSelectUnitButtonUI& button, UnitData& unit) {
  // AddChosenUnit can refuse, and a refused unit must not be counted.
  if (AddChosenUnit(button, unit)) ++_selectedUnits;
}

void SandboxPlayerLoadoutUI::OnClickDeselectUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit) {
  RemoveChosenUnit(entry, unit);
  --_selectedUnits;
}

void SandboxPlayerLoadoutUI::OnClickSelectSupportAttack(SandboxSelectSupportAttackButtonUI& button,
                                                        SupportAttackData& attack) {
  ui::RectTransform* row = _selectedSupportAttacksLayout.Get();
  // With a limit of 2, a third pick is refused here, before Select has changed the button's state.
  if (_selectedSupportAttacks > MaxSupportAttacks - 1 || !row) return;
  button.Select();
  SandboxSelectedSupportAttackContainerUI& entry = CreateSandboxSelectedSupportAttackEntry(row->transform());
  entry.SetupUI(attack);
  entry.RemoveButton()->gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(
      AudioManager::SoundUI::Sound::BackClick);
  Ref<SandboxPlayerLoadoutUI> self(*this);
  Ref<SandboxSelectedSupportAttackContainerUI> entryRef(entry);
  SupportAttackData* chosen = &attack;
  (void)entry.RemoveButton()->OnClick().AddListener([self, entryRef, chosen] {
    SandboxPlayerLoadoutUI* window = self.Get();
    SandboxSelectedSupportAttackContainerUI* e = entryRef.Get();
    if (window && e) window->OnClickDeselectSupportAttack(*e, *chosen);
  });
  // Entries are appended in click order, which is the order ChosenSupportAttacks returns and the
  // record receives.
  _attackEntries.emplace_back(entry);
  ++_selectedSupportAttacks;
}

void SandboxPlayerLoadoutUI::OnClickDeselectSupportAttack(SandboxSelectedSupportAttackContainerUI& entry,
                                                          SupportAttackData& attack) {
  // Listeners go first, so another click on this entry cannot run the removal again and lower the
  // count twice.
  if (ui::Button* remove = entry.RemoveButton()) remove->OnClick().RemoveAllListeners();
  entry.SupportAttackData = nullptr;
  if (SandboxSelectSupportAttackButtonUI* button = ButtonOf(&attack)) button->Unselect();
  // Matches by address, and drops any Refs whose entry no longer exists in the same pass.
  std::erase_if(_attackEntries, [&](const auto& e) { return e.Get() == &entry || !e.Get(); });
  RemoveLoadoutEntry(entry, nullptr);
  --_selectedSupportAttacks;
}

std::vector<SupportAttackData*> SandboxPlayerLoadoutUI::ChosenSupportAttacks() const {
  std::vector<SupportAttackData*> attacks;
  // Entries that are gone, or whose attack was cleared on removal, are passed over.
  for (const auto& entry : _attackEntries)
    if (auto* e = entry.Get(); e && e->SupportAttackData) attacks.push_back(e->SupportAttackData);
  return attacks;
}

SandboxSelectSupportAttackButtonUI* SandboxPlayerLoadoutUI::ButtonOf(SupportAttackData* attack) const {
  auto it = SelectSupportAttackButtons.find(attack);
  // Null covers both an attack that never had a button and a button since destroyed; callers check
  // for it.
  return it == SelectSupportAttackButtons.end() ? nullptr : it->second.Get();
}

void SandboxPlayerLoadoutUI::PopulateSandboxLevelData() {
  if (!GameManager::Instance) return;
  SandboxLevelData& level = GameManager::Instance->SandboxLevelData();
  // Both lists are replaced whole, so anything deselected since SetupUI leaves the record here.
  level.PlayerUnits = ChosenUnits();
  level.PlayerSupportAttacks = ChosenSupportAttacks();
}

}  // namespace kw
