#pragma once
// A unit's tile in the army lists: its icon (grey when still locked), its name, and the upgrade
// badge while one of its next levels is affordable.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/event/event.h"

namespace kw {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UnitData;

class SelectUnitButtonUI : public Component {
 public:
  static constexpr float Width = 200, Height = 216;
  static ObjectTemplate Template();
  // A tile for `unit` made from `tileTemplate` under `parent`, with the army's click sound;
  // `onClick` runs when it is tapped.
  static SelectUnitButtonUI& Add(const ObjectTemplate& tileTemplate, UnitData& unit, Transform& parent,
                                 std::function<void()> onClick);
  // Destroys the tiles of a list that are still alive, their listeners first, and empties it.
  static void DestroyAll(std::vector<Ref<SelectUnitButtonUI>>& tiles);

  void SetupUI(UnitData& unitData);
  static constexpr float NameWidth = 172;
  // The name as the tile shows it, in lines of at most `width` as `widthOf` measures them: a
  // word too long for a line breaks after its own hyphen, else with one added.
  static std::string TileName(const std::string& name, const std::function<float(const std::string&)>& widthOf,
                              float width);
  void UpdateUpgradeAvaliableUI();

  ui::Button* Button() const { return _button.Get(); }
  UnitData* Unit() const { return _unitData; }
  ui::Image* UnitIcon() const { return _unitIcon.Get(); }
  bool ShowsUpgradeBadge() const;

 protected:
  void OnDisable() override;

 private:
  UnitData* _unitData = nullptr;
  Ref<ui::Button> _button;
  Ref<ui::Image> _unitIcon;
  Ref<ui::Text> _unitNameLabel;
  Ref<GameObject> _upgradeAvaliableIcon;
  Color _lockedColor = Color::Rgba8(0xAF, 0xAF, 0xAF, 0xFF);
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw
