#pragma once
// A campaign's levels: its chapters as tabs, the chosen chapter's levels as a grid of numbered
// buttons, and for the chosen level its title, the normal/hard switch with the reward of the
// chosen mode, and Play. What it selects on opening depends on how it was reached
// (WhatToAutoSelect); the selection itself lives on the menu for the life of the scene.
#include <map>
#include <string>

#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

namespace ui {
class Button;
class Text;
class Image;
class RectTransform;
}  // namespace ui

class CampaignData;
class ChapterData;
class CampaignLevelData;
class SelectChapterButtonUI;
class SelectLevelButtonUI;

class LevelSelectionMenuUI : public Component, public BackToMenu {
 public:
  enum class AutoSelect { LevelReached = 0, LevelPlayed = 1, LevelSelected = 2 };

  struct View {
    Ref<ui::Text> campaignNameLabel;
    Ref<ui::Image> campaignIcon;
    Ref<ui::Text> chapterNameLabel;
    Ref<ui::Text> chapterDateLabel;
    ObjectTemplate chapterTemplate;
    Ref<ui::RectTransform> chaptersLayout;
    ObjectTemplate levelTemplate;
    Ref<ui::RectTransform> levelsGrid;
    Ref<GameObject> playContainer;
    Ref<ui::Text> levelNumberLabel;
    Ref<ui::Text> levelNameLabel;
    Ref<ui::Text> levelDetailLabel;
    Ref<ui::Button> normalModeButton;
    Ref<ui::Text> normalModeLabel;
    Ref<ui::Button> hardModeButton;
    Ref<ui::Text> hardModeLabel;
    Ref<GameObject> hardModeLockedIcon;
    Ref<GameObject> hardModeIcon;
    Ref<ui::Text> rewardAmountLabel;
    Ref<GameObject> upgradeAvaliableIcon;
  };
  void SetView(View view);

  CampaignData* SelectedCampaign = nullptr;
  ChapterData* SelectedChapter = nullptr;
  CampaignLevelData* SelectedLevel = nullptr;
  AutoSelect WhatToAutoSelect = AutoSelect::LevelReached;

  void OnClickChapter(ChapterData& clickedChapter);
  void OnClickLevel(CampaignLevelData& clickedCampaignLevel);
  void OnClickToggleOnNormalMode();
  void OnClickToggleOnHardMode();
  void OnClickPlay();
  // The selected level is the campaign's next one to win: only normal mode is open.
  bool LevelReached() const;
  void UpdateUpgradeAvaliableUI();

  bool HardModeSelected() const { return _hardModeSelected; }
  bool PlayAreaShown() const;
  const std::string& RewardText() const;
  const View& GetView() const { return _view; }
  const std::map<ChapterData*, Ref<SelectChapterButtonUI>>& ChapterButtons() const { return _selectChapterButtons; }
  const std::map<CampaignLevelData*, Ref<SelectLevelButtonUI>>& LevelButtons() const { return _selectLevelButtons; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AutoSelectOnOpen();
  void UpdateHeader();
  void BuildChapterTabs();
  void BuildLevelButtons();
  void DestroyLevelButtons();
  void DestroyChapterTabs();
  void ApplyModeAvailability();
  void ShowSelectedLevel();
  void SetModeLooks(bool hard);

  View _view;
  bool _hardModeSelected = false;
  std::map<ChapterData*, Ref<SelectChapterButtonUI>> _selectChapterButtons;
  std::map<CampaignLevelData*, Ref<SelectLevelButtonUI>> _selectLevelButtons;
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw
