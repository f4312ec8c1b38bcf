#pragma once
// The screen that starts a new sandbox level: one of the six terrains, pictured from the
// battle's own ground art, and one of the four map sizes; Start opens the editor on a fresh
// level. Each time it is shown it starts again from Mud and Small.
#include <array>

#include "content/sandbox_level_data.h"
#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class Button;
class Text;
}  // namespace ui

class TerrainPictureUI;

class SelectSandboxTerrainMenuUI final : public Component, public BackToMenu {
 public:
  static constexpr int TerrainCount = 6, MapSizeCount = 4;

  void SetView(TerrainPictureUI& picture, ui::Text& terrainName, const std::array<ui::Button*, MapSizeCount>& mapSizeButtons);

  void OnClickNextTerrain();
  void OnClickPreviousTerrain();
  void OnClickToggleTerrainSize(int clickedMapSizeIndex);
  void OnClickStart();

  int CurrentTerrainIndex() const { return _currentTerrainIndex; }
  int CurrentMapSizeIndex() const { return _currentMapSizeIndex; }

 protected:
  void OnEnable() override;

 private:
  void ShowTerrain();
  void ShowMapSize(int index, bool chosen);

  Ref<TerrainPictureUI> _selectedTerrainImage;
  Ref<ui::Text> _terrainNameLabel;
  std::array<Ref<ui::Button>, MapSizeCount> _mapSizeButtons;
  int _currentTerrainIndex = 0;
  int _currentMapSizeIndex = 0;
};

}  // namespace kw
