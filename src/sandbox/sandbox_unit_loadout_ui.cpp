/*
 * Builds the unit buttons and keeps the row of chosen units behind a loadout window.
 * SetupUnitCountries makes the buttons and files each under its unit in SelectUnitButtons, which
 * is how a removal finds the button to unselect. Clicks go out to the deriving window's virtual
 * handlers, and AddChosenUnit and RemoveChosenUnit do the shared part of the work for it. Neither
 * changes _selectedUnits, though AddChosenUnit tests it, so the deriving window has to keep that
 * count.
 */
#include "sandbox/sandbox_unit_loadout_ui.h"

#include <algorithm>

#include "audio/button_on_click_sound_ui.h"
#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/sandbox_loadout_parts_ui.h"

namespace kw {

void SandboxUnitLoadoutUI::SetUnitView(const View& view) {
  _selectedUnitsLayout = view.selectedUnitsLayout;
  _unitCountriesLayout = view.unitCountriesLayout;
  _countryWidth = view.countryWidth;
}

std::vector<UnitData*> SandboxUnitLoadoutUI::ChosenUnits() const {
  std::vector<UnitData*> units;
  for (const auto& entry : _entries)
    if (SandboxSelectedUnitContainerUI* e = entry.Get(); e && e->UnitData) units.push_back(e->UnitData);
  return units;
}

SandboxSelectUnitButtonUI* SandboxUnitLoadoutUI::ButtonOf(UnitData* unit) const {
  auto it = SelectUnitButtons.find(unit);
  return it == SelectUnitButtons.end() ? nullptr : it->second.Get();
}

// Needs SetUnitView and the game manager first, or it returns without making a row. A call appends
// its rows without clearing earlier ones, so a second call would list the campaigns twice.
void SandboxUnitLoadoutUI::SetupUnitCountries() {
  ui::RectTransform* column = _unitCountriesLayout.Get();
  if (!column || !GameManager::Instance) return;
  Ref<SandboxUnitLoadoutUI> self(*this);
  auto onClick = [self](SandboxSelectUnitButtonUI& button, UnitData& unit) {
    if (SandboxUnitLoadoutUI* window = self.Get()) window->OnClickSelectUnit(button, unit);
  };
  for (CampaignData* campaign : GameManager::Instance->Campaigns()) {
    if (campaign->ComingSoon()) continue;
    SandboxUnitCountryContainerUI& row = CreateSandboxUnitCountryContainer(column->transform(), _countryWidth);
    row.Setup(*campaign, onClick);
    for (const auto& button : row.Buttons())
      if (SandboxSelectUnitButtonUI* b = button.Get()) {
        b->gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(AudioManager::SoundUI::Sound::StandardClick);
        SelectUnitButtons[b->Unit()] = button;
      }
    _countries.emplace_back(row);
  }
  auto* vertical = column->GetComponent<ui::VerticalLayoutGroup>();
  const ui::Padding pad = vertical ? vertical->GetPadding() : ui::Padding{};
  column->SetSizeWithCurrentAnchors(
      ui::Axis::Vertical, ui::LayoutGroup::ContainerLength(static_cast<int>(_countries.size()),
                                                           SandboxUnitCountryContainerUI::Height(),
                                                           vertical ? vertical->Spacing() : 0, pad.top, pad.bottom));
}

bool SandboxUnitLoadoutUI::AddChosenUnit(SandboxSelectUnitButtonUI& button, UnitData& unit) {
  ui::RectTransform* row = _selectedUnitsLayout.Get();
  // With _selectedUnits at 4 a fifth unit passes; at 5 the choice is refused here, before the
  // button or the row has changed.
  if (_selectedUnits > MaxUnits - 1 || !row) return false;
  button.Select();
  SandboxSelectedUnitContainerUI& entry = CreateSandboxSelectedUnitEntry(row->transform());
  entry.SetupUI(unit);
  Ref<SandboxUnitLoadoutUI> self(*this);
  // The listener below holds Refs and looks both up again when pressed, so a press after the
  // window or the entry is gone does nothing.
  Ref<SandboxSelectedUnitContainerUI> entryRef(entry);
  UnitData* chosen = &unit;
  entry.RemoveButton()->gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(
      AudioManager::SoundUI::Sound::BackClick);
  (void)entry.RemoveButton()->OnClick().AddListener([self, entryRef, chosen] {
    SandboxUnitLoadoutUI* window = self.Get();
    SandboxSelectedUnitContainerUI* e = entryRef.Get();
    if (window && e) window->OnClickDeselectUnit(*e, *chosen);
  });
  _entries.emplace_back(entry);
  return true;
}

int SandboxUnitLoadoutUI::RemoveChosenUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit) {
  const int before = static_cast<int>(_entries.size());
  if (ui::Button* remove = entry.RemoveButton()) remove->OnClick().RemoveAllListeners();
  entry.UnitData = nullptr;
  if (SandboxSelectUnitButtonUI* button = ButtonOf(&unit)) button->Unselect();
  // The entry leaves the list before its object is removed, and Refs that are already dead go with
  // it. The returned count was taken before either, so it can include dead ones.
  std::erase_if(_entries, [&](const Ref<SandboxSelectedUnitContainerUI>& e) { return e.Get() == &entry || !e.Get(); });
  RemoveLoadoutEntry(entry, nullptr);
  return before;
}

}  // namespace kw
