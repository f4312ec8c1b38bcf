#pragma once
// One unit up close: its picture, texts and statistics, and its three upgrade tracks (damage,
// health, accuracy), each bought a level at a time with special currency up to the top level.
// A track's button is only pressable when its next level is affordable, and every purchase is
// saved at once.
#include <string>

#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "ui/palette.h"

namespace kw {

namespace ui {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace ui

class UnitData;

class UpgradeMenuUI : public Component, public IMenuBack {
 public:
  struct UpgradeableStat {
    Ref<ui::Image> UpgradeBar;
    Ref<ui::Text> AmountLabel;
    Ref<ui::Button> Button;
    Ref<ui::Text> PriceLabel;
    Ref<GameObject> SpecialCurrencyIcon;
    Ref<GameObject> LockedIcon;
  };
  struct View {
    Ref<ui::Image> unitPortrait;
    Ref<ui::Text> unitLevelPriceLabel;
    Ref<ui::Text> unitDescriptionLabel;
    Ref<ui::Text> unitNameLabel;
    Ref<ui::RectTransform> unitNameRT;
    Ref<ui::Text> unlocksAtLevelLabel;
    Ref<ui::Text> speedStatLabel;
    Ref<ui::Text> rangeStatLabel;
    Ref<ui::Text> firingRateStatLabel;
    Ref<GameObject> trenchBonusContainer;
    Ref<ui::Text> healthTrenchBonusLabel;
    Ref<ui::Text> accuracyTrenchBonusLabel;
    Ref<ui::Text> rangeTrenchBonusLabel;
    UpgradeableStat damage, health, accuracy;
  };
  void SetView(View view);

  static constexpr Color CanUpgradeColor = palette::Green;
  static constexpr Color CannotUpgradeColor = Color::Hex(0xB53534);
  static constexpr Color MaxUpgradeColor = Color::Hex(0xC7AD27);
  static constexpr Color LockedUpgradeColor = Color::Hex(0x828282);

  UnitData* SelectedUnit = nullptr;
  Ref<GameObject> FormerMenu;

  // From either army list: remembers the open menu to come back to, then opens.
  void Open(UnitData& unit);
  void SetUnitUI();
  // 0 damage, 1 health, anything else accuracy.
  void OnClickUpgrade(int index);
  void OnClickBackButton() override;

  const View& GetView() const { return _view; }

  // The amount label of a track: the value, and while a level is left the step to the next one.
  static std::string AmountText(const std::vector<float>& values, int index, bool showNextStep);
  // The value in the default number format: no trailing zeros, at most seven significant digits.
  static std::string FormatNumber(double value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  UpgradeableStat& Stat(int index);
  void SetUpgradeBar(int index);
  void SetUpgradeButton(int index);
  void SetAllUpgradeButtons();

  View _view;
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw
