#pragma once
// The battle's settings in the set-up pop-up: the player's start money and money increase, the
// enemy AI's temperament, the weather and the terrain. Weather and terrain show at once in the
// editor behind the pop-up (through the scene's weather system and the editor's terrain switch);
// all of it reaches the record only through PopulateSandboxLevelData. The map size is never
// changed here.
#include <array>
#include <functional>

#include "content/level_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class Button;
class InputField;
}  // namespace ui
class TerrainPictureUI;
class WeatherSystem;

class SandboxPlaySettingsUI final : public Component {
 public:
  static constexpr int WeatherCount = 8, TerrainCount = 6, AICount = 3;

  struct View {
    ui::InputField* startMoneyInputField = nullptr;
    ui::InputField* moneyIncreaseInputField = nullptr;
    std::array<ui::Button*, AICount> aiButtons{};  // Defensive, Balanced, Aggresive
    std::array<ui::Button*, WeatherCount> weatherButtons{};
    TerrainPictureUI* selectedTerrainImage = nullptr;
  };
  void SetView(const View& view);
  // Switches the editor's ground from one terrain to another (hide the old, show the new).
  std::function<void(int oldTerrain, int newTerrain)> SwitchTerrain;

  void SetupUI();
  void PopulateSandboxLevelData();

  void OnClickDefensiveAI() { ChooseAI(LevelData::AIDIFFICULTY::Defensive); }
  void OnClickBalancedAI() { ChooseAI(LevelData::AIDIFFICULTY::Balanced); }
  void OnClickAggresiveAI() { ChooseAI(LevelData::AIDIFFICULTY::Aggresive); }
  void OnClickToggleWeather(int clickedWeatherIndex);
  void OnClickNextTerrain();
  void OnClickPreviousTerrain();

  LevelData::AIDIFFICULTY AIDifficulty() const { return _AIDifficulty; }
  int CurrentWeatherIndex() const { return _currentWeatherIndex; }
  int CurrentTerrainIndex() const { return _currentTerrainIndex; }

 protected:
  void Awake() override;

 private:
  void ChooseAI(LevelData::AIDIFFICULTY ai);
  void ShowChosen(ui::Button* button, bool chosen);
  void ChangeTerrain(int next);

  Ref<ui::InputField> _startMoneyInputField, _moneyIncreaseInputField;
  std::array<Ref<ui::Button>, AICount> _aiButtons;
  std::array<Ref<ui::Button>, WeatherCount> _weatherButtons;
  Ref<TerrainPictureUI> _selectedTerrainImage;
  Ref<WeatherSystem> _weatherSystem;
  LevelData::AIDIFFICULTY _AIDifficulty = LevelData::AIDIFFICULTY::Balanced;
  int _currentWeatherIndex = 0;
  int _currentTerrainIndex = 0;
};

}  // namespace kw
