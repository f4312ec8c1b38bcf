#pragma once
// The main menu's builder in pieces, one file per group of menus. Each builds its menus hidden
// under the canvas and returns their components for the navigator.
#include "platform/core/game_object.h"

namespace kw {

class CampaignSelectionMenuUI;
class LevelSelectionMenuUI;
class ArmyMenuUI;
class UpgradesAvailableMenuUI;
class UpgradeMenuUI;

struct CampaignMenus {
  CampaignSelectionMenuUI& campaignSelection;
  LevelSelectionMenuUI& levelSelection;
};
// back: the menu the campaign selection returns to.
CampaignMenus BuildCampaignMenus(Transform& canvas, GameObject& back);

struct ArmyMenus {
  ArmyMenuUI& army;
  UpgradesAvailableMenuUI& upgradesAvailable;
  UpgradeMenuUI& upgrade;
};
ArmyMenus BuildArmyMenus(Transform& canvas);

// The painted battlefield behind every menu.
void BuildTitleArt(Transform& canvas);

}  // namespace kw
