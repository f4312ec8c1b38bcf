#pragma once
// One campaign's group in the army menu: its name and flag over a row of its units' tiles.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class Text;
class Image;
class RectTransform;
}  // namespace ui

class CampaignData;
class UnitData;
class SelectUnitButtonUI;

class UnitCountryContainerUI : public Component {
 public:
  static ObjectTemplate Template();

  // Fills the group; its tiles wrap onto as many rows as the list's width asks.
  void SetupUI(CampaignData& campaign);
  float Height() const { return _height; }
  void OnClickSelectUnit(UnitData& unit);

  CampaignData* Campaign() const { return _campaign; }
  const std::vector<Ref<SelectUnitButtonUI>>& UnitButtons() const { return _selectUnitButtons; }

 protected:
  void OnDisable() override;

 private:
  CampaignData* _campaign = nullptr;
  float _height = 0;
  Ref<ui::Text> _countryNameLabel;
  Ref<ui::Image> _countryFlag;
  Ref<ui::RectTransform> _unitsLayout;
  ObjectTemplate _selectUnitButtonPrefab;
  std::vector<Ref<SelectUnitButtonUI>> _selectUnitButtons;
};

}  // namespace kw
