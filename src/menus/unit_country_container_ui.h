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
  static constexpr float Height = 330;
  static ObjectTemplate Template();

  void SetupUI(CampaignData& campaign);
  void OnClickSelectUnit(UnitData& unit);

  CampaignData* Campaign() const { return _campaign; }
  const std::vector<Ref<SelectUnitButtonUI>>& UnitButtons() const { return _selectUnitButtons; }

 protected:
  void OnDisable() override;

 private:
  CampaignData* _campaign = nullptr;
  Ref<ui::Text> _countryNameLabel;
  Ref<ui::Image> _countryFlag;
  Ref<ui::RectTransform> _unitsLayout;
  ObjectTemplate _selectUnitButtonPrefab;
  std::vector<Ref<SelectUnitButtonUI>> _selectUnitButtons;
};

}  // namespace kw
