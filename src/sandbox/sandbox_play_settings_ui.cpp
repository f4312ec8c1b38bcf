/*
 * Keeps the pop-up's own copy of the AI, weather and terrain choices, while the two money values
 * live in their input fields until they are read. SetView has to supply the widgets first; SetupUI
 * then copies the working record into them. Clicks change the copies and the highlights, and
 * weather and terrain clicks also act on the scene straight away. PopulateSandboxLevelData closes
 * the loop by parsing the fields and writing everything back to the GameManager's record.
 */
#include "sandbox/sandbox_play_settings_ui.h"

#include <charconv>

#include "core/game_manager.h"
#include "menus/terrain_picture_ui.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/widgets.h"
#include "world/weather_system.h"

namespace kw {

namespace {

// The field's whole number, 1 when it holds none (leaving a field sets it so).
int WholeNumber(const Ref<ui::InputField>& field, int fallback) {
  // The fallback serves a missing field, not bad text in a field that exists.
  const ui::InputField* f = field.Get();
  if (!f) return fallback;
  const std::string& text = f->GetText();
  int value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "250" gives 250, while "12a" stops at the letter and gives 1. Empty
  // text, a number too big for int, zero and negatives also end as 1.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1) return 1;
  return value;
}

}  // namespace

void SandboxPlaySettingsUI::SetView(const View& view) {
  _startMoneyInputField = view.startMoneyInputField;
  _moneyIncreaseInputField = view.moneyIncreaseInputField;
  for (int i = 0; i < AICount; ++i) _aiButtons[i] = view.aiButtons[i];
  for (int i = 0; i < WeatherCount; ++i) _weatherButtons[i] = view.weatherButtons[i];
  _selectedTerrainImage = view.selectedTerrainImage;
}

void SandboxPlaySettingsUI::Awake() {
  if (WeatherSystem* weather = FindObjectOfType<WeatherSystem>()) _weatherSystem = *weather;
}

void SandboxPlaySettingsUI::ShowChosen(ui::Button* button, bool chosen) {
  if (!button) return;
  kit::ShowChosen(button->GetComponent<ui::Image>(), button->gameObject().GetComponentInChildren<ui::Text>(true), chosen);
}

void SandboxPlaySettingsUI::SetupUI() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  const SandboxLevelData& level = game->SandboxLevelData();
  if (ui::InputField* f = _startMoneyInputField.Get()) f->SetText(std::to_string(level.StartMoney));
  if (ui::InputField* f = _moneyIncreaseInputField.Get()) f->SetText(std::to_string(level.MoneyIncrease));
  _AIDifficulty = level.AIDifficulty;
  // A difficulty that is neither Defensive nor Aggresive lights the middle button, yet
  // _AIDifficulty keeps the record's own value, so saving without a click writes it back
  // unchanged.
  const int shown = level.AIDifficulty == LevelData::AIDIFFICULTY::Defensive  ? 0
                    : level.AIDifficulty == LevelData::AIDIFFICULTY::Aggresive ? 2
                                                                               : 1;
  for (int i = 0; i < AICount; ++i) ShowChosen(_aiButtons[i].Get(), i == shown);
  _currentWeatherIndex = static_cast<int>(level.Weather);
  for (int i = 0; i < WeatherCount; ++i) ShowChosen(_weatherButtons[i].Get(), i == _currentWeatherIndex);
  _currentTerrainIndex = static_cast<int>(level.Terrain);
  if (TerrainPictureUI* picture = _selectedTerrainImage.Get()) picture->Show(level.Terrain);
}

void SandboxPlaySettingsUI::ChooseAI(LevelData::AIDIFFICULTY ai) {
  // Here the enum's number is used directly as the button index, so its values must follow the
  // button order: Defensive, Balanced, Aggresive.
  for (int i = 0; i < AICount; ++i) ShowChosen(_aiButtons[i].Get(), i == static_cast<int>(ai));
  _AIDifficulty = ai;
}

void SandboxPlaySettingsUI::OnClickToggleWeather(int clickedWeatherIndex) {
  // Clicking the current weather is ignored: going on would light its button and then unlight it,
  // leaving none chosen.
  if (clickedWeatherIndex == _currentWeatherIndex || clickedWeatherIndex < 0 || clickedWeatherIndex >= WeatherCount)
    return;
  ShowChosen(_weatherButtons[clickedWeatherIndex].Get(), true);
  ShowChosen(_weatherButtons[_currentWeatherIndex].Get(), false);
  // Awake may have found no weather system, or the one it found may be gone, so the scene is
  // searched again before giving up on the live preview. The choice is still recorded without one.
  if (!_weatherSystem.Get())
    if (WeatherSystem* found = FindObjectOfType<WeatherSystem>()) _weatherSystem = *found;
  if (WeatherSystem* weather = _weatherSystem.Get()) {
    // The old weather is taken off before the new one goes on, and _currentWeatherIndex must still
    // hold the old index here.
    weather->UnsetWeather(static_cast<LevelData::WEATHER>(_currentWeatherIndex));
    weather->SetWeather(static_cast<LevelData::WEATHER>(clickedWeatherIndex));
  }
  _currentWeatherIndex = clickedWeatherIndex;
}

void SandboxPlaySettingsUI::ChangeTerrain(int next) {
  // The callback needs both indices, so it runs before _currentTerrainIndex is overwritten.
  if (SwitchTerrain) SwitchTerrain(_currentTerrainIndex, next);
  _currentTerrainIndex = next;
  if (TerrainPictureUI* picture = _selectedTerrainImage.Get())
    picture->Show(static_cast<SandboxLevelData::TERRAIN>(next));
}

void SandboxPlaySettingsUI::OnClickNextTerrain() { ChangeTerrain((_currentTerrainIndex + 1) % TerrainCount); }

void SandboxPlaySettingsUI::OnClickPreviousTerrain() {
  // Adding TerrainCount first keeps the left side from going negative, as % would then give a
  // negative index: from 0, (0 + 6 - 1) % 6 is 5.
  ChangeTerrain((_currentTerrainIndex + TerrainCount - 1) % TerrainCount);
}

void SandboxPlaySettingsUI::PopulateSandboxLevelData() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  SandboxLevelData& level = game->SandboxLevelData();
  // The record's present value is the fallback, so a missing field leaves its amount as it was.
  level.StartMoney = WholeNumber(_startMoneyInputField, level.StartMoney);
  level.MoneyIncrease = WholeNumber(_moneyIncreaseInputField, level.MoneyIncrease);
  level.AIDifficulty = _AIDifficulty;
  level.Weather = static_cast<LevelData::WEATHER>(_currentWeatherIndex);
  level.Terrain = static_cast<SandboxLevelData::TERRAIN>(_currentTerrainIndex);
}

}  // namespace kw
