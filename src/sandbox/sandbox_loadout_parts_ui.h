#pragma once
// The pieces both loadout windows are made of: a unit's or a support attack's button in the
// catalogue (greyed and deaf once chosen, so each is chosen once a window), one campaign's row
// of unit buttons, and the entries of the chosen row, each with its remove button.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kw {

class CampaignData;
class SupportAttackData;
class UnitData;

inline constexpr float SandboxLoadoutTileSize = 150;

class SandboxSelectUnitButtonUI final : public Component {
 public:
  void SetupUI(UnitData& unit);
  // Chosen: no more clicks, the icon at half alpha. Unselect undoes it.
  void Select();
  void Unselect();
  ui::Button* Button() const { return _button.Get(); }
  UnitData* Unit() const { return _unit; }
  bool IsSelected() const;

 private:
  friend SandboxSelectUnitButtonUI& CreateSandboxSelectUnitButton(Transform&);
  Ref<ui::Button> _button;
  Ref<ui::Image> _icon;
  Ref<ui::Text> _infoLabel;
  UnitData* _unit = nullptr;
};

class SandboxSelectSupportAttackButtonUI final : public Component {
 public:
  void SetupUI(SupportAttackData& attack);
  void Select();
  void Unselect();
  ui::Button* Button() const { return _button.Get(); }
  SupportAttackData* Attack() const { return _attack; }
  bool IsSelected() const;

 private:
  friend SandboxSelectSupportAttackButtonUI& CreateSandboxSelectSupportAttackButton(Transform&, float);
  Ref<ui::Button> _button;
  Ref<ui::Image> _icon;
  Ref<ui::Text> _infoLabel;
  SupportAttackData* _attack = nullptr;
};

// A chosen unit; its UnitData is none once removed.
class SandboxSelectedUnitContainerUI final : public Component {
 public:
  ::kw::UnitData* UnitData = nullptr;
  void SetupUI(::kw::UnitData& unit);
  ui::Button* RemoveButton() const { return _removeButton.Get(); }

 private:
  friend SandboxSelectedUnitContainerUI& CreateSandboxSelectedUnitEntry(Transform&);
  Ref<ui::Image> _icon;
  Ref<ui::Button> _removeButton;
};

class SandboxSelectedSupportAttackContainerUI final : public Component {
 public:
  ::kw::SupportAttackData* SupportAttackData = nullptr;
  void SetupUI(::kw::SupportAttackData& attack);
  ui::Button* RemoveButton() const { return _removeButton.Get(); }

 private:
  friend SandboxSelectedSupportAttackContainerUI& CreateSandboxSelectedSupportAttackEntry(Transform&);
  Ref<ui::Image> _icon;
  Ref<ui::Button> _removeButton;
};

// One campaign's row: its name over its units' buttons. `onClick` is called with each button and
// its unit when it is tapped.
class SandboxUnitCountryContainerUI final : public Component {
 public:
  using OnSelect = std::function<void(SandboxSelectUnitButtonUI&, UnitData&)>;
  void Setup(CampaignData& campaign, const OnSelect& onClick);
  const std::vector<Ref<SandboxSelectUnitButtonUI>>& Buttons() const { return _selectUnitButtons; }
  static float Height();

 private:
  friend SandboxUnitCountryContainerUI& CreateSandboxUnitCountryContainer(Transform&, float);
  Ref<ui::Text> _countryNameLabel;
  Ref<ui::RectTransform> _unitsLayout;
  std::vector<Ref<SandboxSelectUnitButtonUI>> _selectUnitButtons;
};

SandboxSelectUnitButtonUI& CreateSandboxSelectUnitButton(Transform& parent);
SandboxSelectSupportAttackButtonUI& CreateSandboxSelectSupportAttackButton(Transform& parent, float width);
SandboxSelectedUnitContainerUI& CreateSandboxSelectedUnitEntry(Transform& parent);
SandboxSelectedSupportAttackContainerUI& CreateSandboxSelectedSupportAttackEntry(Transform& parent);
SandboxUnitCountryContainerUI& CreateSandboxUnitCountryContainer(Transform& parent, float width);

// Takes an entry out of its row at once and deletes it at the end of the frame.
void RemoveLoadoutEntry(Component& entry, ui::Button* removeButton);

}  // namespace kw
