/*
 * Holds the chosen terrain and map size as two indices and repaints the view whenever one changes.
 * The indices are cast straight to the level's enums, so their order must match. Nothing reaches
 * the level data until OnClickStart.
 */
#include "menus/select_sandbox_terrain_menu_ui.h"

#include "core/game_manager.h"
#include "menus/terrain_picture_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/widgets.h"

namespace kw {

// Only stores the references; the view is painted by the next OnEnable or click.
void SelectSandboxTerrainMenuUI::SetView(TerrainPictureUI& picture, ui::Text& terrainName,
                                         const std::array<ui::Button*, MapSizeCount>& mapSizeButtons) {
  _selectedTerrainImage = picture;
  _terrainNameLabel = terrainName;
  for (int i = 0; i < MapSizeCount; ++i) _mapSizeButtons[i] = mapSizeButtons[i];
}

void SelectSandboxTerrainMenuUI::OnEnable() {
  _currentTerrainIndex = 0;
  ShowTerrain();
  _currentMapSizeIndex = 0;
  // Paints all the buttons, not just the first, so the size chosen on an earlier visit loses its
  // mark.
  for (int i = 0; i < MapSizeCount; ++i) ShowMapSize(i, i == 0);
}

void SelectSandboxTerrainMenuUI::ShowTerrain() {
  const auto terrain = static_cast<SandboxLevelData::TERRAIN>(_currentTerrainIndex);
  if (TerrainPictureUI* picture = _selectedTerrainImage.Get()) picture->Show(terrain);
  if (ui::Text* name = _terrainNameLabel.Get()) name->SetText(ToString(terrain));
}

void SelectSandboxTerrainMenuUI::ShowMapSize(int index, bool chosen) {
  ui::Button* button = _mapSizeButtons[index].Get();
  if (!button) return;
  kit::ShowChosen(button->GetComponent<ui::Image>(), button->gameObject().GetComponentInChildren<ui::Text>(true), chosen);
}

void SelectSandboxTerrainMenuUI::OnClickNextTerrain() {
  _currentTerrainIndex = (_currentTerrainIndex + 1) % TerrainCount;
  ShowTerrain();
}

void SelectSandboxTerrainMenuUI::OnClickPreviousTerrain() {
  // Adding TerrainCount - 1 steps back without going negative, where % would give -1: from 0 it is
  // 5 % 6 = 5, from 3 it is 8 % 6 = 2.
  _currentTerrainIndex = (_currentTerrainIndex + TerrainCount - 1) % TerrainCount;
  ShowTerrain();
}

void SelectSandboxTerrainMenuUI::OnClickToggleTerrainSize(int clickedMapSizeIndex) {
  // A click on the chosen size is ignored, so one size stays chosen. The range is checked here
  // because ShowMapSize indexes the array directly.
  if (clickedMapSizeIndex == _currentMapSizeIndex || clickedMapSizeIndex < 0 || clickedMapSizeIndex >= MapSizeCount)
    return;
  ShowMapSize(clickedMapSizeIndex, true);
  ShowMapSize(_currentMapSizeIndex, false);
  // Comes last, as the line above still needs the old index to unmark its button.
  _currentMapSizeIndex = clickedMapSizeIndex;
}

void SelectSandboxTerrainMenuUI::OnClickStart() {
  GameManager* game = GameManager::Instance;
  if (!game || !MainMenuManagerUI::Instance) return;
  SandboxLevelData& level = game->SandboxLevelData();
  // The reset must come before the two choices are written, or it would undo them.
  level.ResetToDefault();
  level.Terrain = static_cast<SandboxLevelData::TERRAIN>(_currentTerrainIndex);
  level.MapSize = static_cast<SandboxLevelData::MAP_SIZE>(_currentMapSizeIndex);
  MainMenuManagerUI::Instance->OpenSandbox(level);
}

}  // namespace kw
