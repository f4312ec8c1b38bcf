/*
 * Fills the level menu from the game manager's campaign and turns clicks into a new selection.
 * Enabling it settles the selection first, then builds the header, the chapter tabs and the level
 * buttons, which all read that selection; disabling it removes the tabs and buttons again. A click
 * on another chapter rebuilds the grid, while a click on a level moves the highlight and refreshes
 * the play area. The mode chosen stays in the menu until Play copies it onto the level and passes
 * that level to the game manager. Missing labels, icons and containers of the view are skipped.
 */
#include "menus/level_selection_menu_ui.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "core/game_manager.h"
#include "menus/menu_art.h"
#include "menus/select_chapter_button_ui.h"
#include "menus/select_level_button_ui.h"
#include "platform/core/object_templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/widgets.h"

namespace kw {

namespace {

// Compares by pointer, since the menu may still hold a chapter of a campaign selected earlier.
// Null gives false.
bool ChapterOf(const CampaignData& campaign, const ChapterData* chapter) {
  const auto& chapters = campaign.Chapters();
  return chapter && std::find(chapters.begin(), chapters.end(), chapter) != chapters.end();
}

const char* EnemyText(LevelData::AIDIFFICULTY d) {
  switch (d) {
    case LevelData::AIDIFFICULTY::Defensive: return "Enemy on the defensive";
    case LevelData::AIDIFFICULTY::Balanced: return "Steady enemy";
    case LevelData::AIDIFFICULTY::Aggresive: return "Aggressive enemy";
  }
  // Empty rather than null for a value without a case, because ShowSelectedLevel appends the
  // result to a std::string.
  return "";
}

}  // namespace

void LevelSelectionMenuUI::SetView(View view) { _view = std::move(view); }

// Without a game manager or a playable campaign this returns early, with nothing built and no
// subscription made.
void LevelSelectionMenuUI::OnEnable() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  SelectedCampaign = game->SelectedCampaign;
  if (!SelectedCampaign) {
    // Reached without a campaign chosen: the first one that can be played.
    for (CampaignData* c : game->Campaigns())
      if (c->Unlocked && !c->ComingSoon()) {
        // Written back to the game manager as well, so that both agree on the campaign.
        SelectedCampaign = game->SelectedCampaign = c;
        break;
      }
    if (!SelectedCampaign) return;
  }
  AutoSelectOnOpen();
  UpdateHeader();
  BuildChapterTabs();
  BuildLevelButtons();
  UpdateUpgradeAvaliableUI();
  _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] { UpdateUpgradeAvaliableUI(); });
}

// The selection itself is left alone: AutoSelect::LevelSelected picks it up again at the next
// opening.
void LevelSelectionMenuUI::OnDisable() {
  DestroyChapterTabs();
  DestroyLevelButtons();
  _onMoneyChanged.Disconnect();
}

// LevelPlayed falls back to LevelReached when the game manager's level is no campaign level or
// belongs to another campaign. LevelSelected keeps the menu's selection as long as its chapter is
// in this campaign, and otherwise ends in the same fallback.
void LevelSelectionMenuUI::AutoSelectOnOpen() {
  CampaignData& campaign = *SelectedCampaign;
  AutoSelect mode = WhatToAutoSelect;
  if (mode == AutoSelect::LevelPlayed) {
    auto* played = dynamic_cast<CampaignLevelData*>(GameManager::Instance->SelectedLevel);
    // An index below the total is the membership test; one at or past it is read as a level of
    // some other campaign.
    if (played && campaign.GetLevelIndex(played) < campaign.TotalLevelsInCampaign()) {
      SelectedLevel = played;
      SelectedChapter = campaign.GetChapterOfCampaignLevel(played);
      // Has to be read here, before BuildLevelButtons clears the flag on the levels it shows.
      _hardModeSelected = played->IsHardMode;
      return;
    }
    mode = AutoSelect::LevelReached;
  }
  // The level may be null here, if a chapter was clicked but no level after it; the play area then
  // stays hidden.
  if (mode == AutoSelect::LevelSelected && ChapterOf(campaign, SelectedChapter)) return;
  SelectedChapter = campaign.GetChapterReached();
  SelectedLevel = campaign.GetCampaignLevelReached();
  _hardModeSelected = false;
}

// Needs a campaign, but the chapter may be null, which blanks its two labels. The medal depends on
// the chapter too, so a chapter click has to come through here.
void LevelSelectionMenuUI::UpdateHeader() {
  if (ui::Text* t = _view.campaignNameLabel.Get()) t->SetText(SelectedCampaign->Name());
  if (ui::Image* icon = _view.campaignIcon.Get()) icon->SetSprite(ChapterMedal(*SelectedCampaign, SelectedChapter));
  if (ui::Text* t = _view.chapterNameLabel.Get()) t->SetText(SelectedChapter ? SelectedChapter->Name() : "");
  if (ui::Text* t = _view.chapterDateLabel.Get()) t->SetText(SelectedChapter ? SelectedChapter->Date() : "");
}

// Adds to the layout without emptying it, so the tabs of an earlier opening must be gone by now;
// OnDisable removes them.
void LevelSelectionMenuUI::BuildChapterTabs() {
  ui::RectTransform* layout = _view.chaptersLayout.Get();
  if (!layout) return;
  int number = 1;
  for (ChapterData* chapter : SelectedCampaign->Chapters()) {
    GameObject& go = Instantiate(_view.chapterTemplate, "Chapter " + std::to_string(number), {}, {}, &layout->transform());
    auto* tab = go.GetComponent<SelectChapterButtonUI>();
    tab->SetupUI(number, chapter == SelectedChapter);
    (void)tab->Button()->OnClick().AddListener([this, chapter] { OnClickChapter(*chapter); });
    _selectChapterButtons[chapter] = tab;
    ++number;
  }
}

void LevelSelectionMenuUI::BuildLevelButtons() {
  // Hidden until ShowSelectedLevel brings it back, so a grid without a selected level offers no
  // Play.
  if (GameObject* play = _view.playContainer.Get()) play->SetActive(false);
  ui::RectTransform* grid = _view.levelsGrid.Get();
  if (!grid || !SelectedChapter) return;
  CampaignData& campaign = *SelectedCampaign;
  for (CampaignLevelData* level : SelectedChapter->Levels()) {
    // Drops the mode left from an earlier game. The menu keeps the choice in _hardModeSelected,
    // and OnClickPlay writes it to the one level that is started.
    level->IsHardMode = false;
    const int number = campaign.GetLevelNumber(level);
    GameObject& go = Instantiate(_view.levelTemplate, "Level " + std::to_string(number), {}, {}, &grid->transform());
    auto* button = go.GetComponent<SelectLevelButtonUI>();
    button->SetupUI(campaign.IsLevelUnlocked(level), number, level == SelectedLevel,
                    campaign.LevelCompletedOnHardMode(level));
    (void)button->Button()->OnClick().AddListener([this, level] { OnClickLevel(*level); });
    _selectLevelButtons[level] = button;
  }
  // A selected level outside this chapter has no button in the map and is not shown.
  if (SelectedLevel && _selectLevelButtons.count(SelectedLevel)) ShowSelectedLevel();
}

// A tab that no longer exists leaves an empty Ref and is skipped. With the map cleared, a second
// call finds nothing to remove.
void LevelSelectionMenuUI::DestroyChapterTabs() {
  for (auto& [chapter, tab] : _selectChapterButtons) {
    if (SelectChapterButtonUI* t = tab.Get()) kit::RemoveListItem(*t, t->Button());
  }
  _selectChapterButtons.clear();
}

void LevelSelectionMenuUI::DestroyLevelButtons() {
  for (auto& [level, button] : _selectLevelButtons) {
    if (SelectLevelButtonUI* b = button.Get()) kit::RemoveListItem(*b, b->Button());
  }
  _selectLevelButtons.clear();
}

// SelectedLevel must be set. The mode and the labels are brought up to date before the container
// is activated, so a hidden play area never appears with the previous level's texts.
void LevelSelectionMenuUI::ShowSelectedLevel() {
  ApplyModeAvailability();
  CampaignLevelData& level = *SelectedLevel;
  if (ui::Text* t = _view.levelNumberLabel.Get())
    t->SetText("Level " + std::to_string(SelectedCampaign->GetLevelNumber(&level)));
  if (ui::Text* t = _view.levelNameLabel.Get()) t->SetText(level.Name());
  if (ui::Text* t = _view.levelDetailLabel.Get())
    t->SetText(std::string(ToString(level.Weather)) + "  \xC2\xB7  " + EnemyText(level.AIDifficulty));
  if (GameObject* play = _view.playContainer.Get()) play->SetActive(true);
}

// False once the campaign is completed, even for the level that counts as reached, so hard mode is
// then open on that one too.
bool LevelSelectionMenuUI::LevelReached() const {
  return SelectedCampaign && SelectedLevel == SelectedCampaign->GetCampaignLevelReached() &&
         !SelectedCampaign->CampaignCompleted();
}

void LevelSelectionMenuUI::ApplyModeAvailability() {
  const bool reached = LevelReached();
  if (GameObject* lock = _view.hardModeLockedIcon.Get()) lock->SetActive(reached);
  if (GameObject* icon = _view.hardModeIcon.Get()) icon->SetActive(!reached);
  if (ui::Button* hard = _view.hardModeButton.Get()) hard->SetInteractable(!reached);
  // Goes through the click handlers so that flag, looks and reward change together. The hard
  // choice carries over between levels until one is locked: with level 4 reached, hard on level 3
  // turns to normal on clicking 4, and stays normal on going back to 3.
  if (reached || !_hardModeSelected) OnClickToggleOnNormalMode();
  else OnClickToggleOnHardMode();
}

void LevelSelectionMenuUI::SetModeLooks(bool hard) {
  auto face = [](const Ref<ui::Button>& button) { return button ? button->GetComponent<ui::Image>() : nullptr; };
  kit::ShowChosen(face(_view.normalModeButton), _view.normalModeLabel.Get(), !hard);
  kit::ShowChosen(face(_view.hardModeButton), _view.hardModeLabel.Get(), hard);
}

void LevelSelectionMenuUI::OnClickToggleOnNormalMode() {
  _hardModeSelected = false;
  SetModeLooks(false);
  // Only the level still to be won shows its first-time reward. The null check is needed because
  // LevelReached compares pointers and can hold when both are null.
  int reward = LevelReached() && SelectedLevel ? SelectedLevel->FirstTimeReward() : CampaignLevelData::ReplayReward;
  if (ui::Text* t = _view.rewardAmountLabel.Get()) t->SetText(std::to_string(reward));
}

void LevelSelectionMenuUI::OnClickToggleOnHardMode() {
  // Both hard mode rewards are looked up through the level, so without one the mode stays as it
  // was.
  if (!SelectedLevel) return;
  SetModeLooks(true);
  _hardModeSelected = true;
  int reward = SelectedCampaign->LevelCompletedOnHardMode(SelectedLevel) ? CampaignLevelData::ReplayReward
                                                                         : SelectedLevel->HardModeFirstTimeReward;
  if (ui::Text* t = _view.rewardAmountLabel.Get()) t->SetText(std::to_string(reward));
}

void LevelSelectionMenuUI::OnClickLevel(CampaignLevelData& clickedCampaignLevel) {
  // The old button is found through SelectedLevel, so this has to precede the assignment below.
  // Clicking the selected level again just refreshes it.
  if (SelectedLevel && SelectedLevel != &clickedCampaignLevel) {
    auto it = _selectLevelButtons.find(SelectedLevel);
    if (it != _selectLevelButtons.end() && it->second) it->second->Unselect();
  }
  auto it = _selectLevelButtons.find(&clickedCampaignLevel);
  if (it != _selectLevelButtons.end() && it->second) it->second->Select();
  SelectedLevel = &clickedCampaignLevel;
  ShowSelectedLevel();
}

void LevelSelectionMenuUI::OnClickChapter(ChapterData& clickedChapter) {
  // Clicking the open chapter's tab keeps the selected level, which a rebuild would lose.
  if (SelectedChapter == &clickedChapter) return;
  auto old = _selectChapterButtons.find(SelectedChapter);
  if (old != _selectChapterButtons.end() && old->second) old->second->Unselect();
  auto now = _selectChapterButtons.find(&clickedChapter);
  if (now != _selectChapterButtons.end() && now->second) now->second->Select();
  SelectedChapter = &clickedChapter;
  // Cleared before the rebuild, so that BuildLevelButtons leaves the play area hidden until a
  // level is clicked.
  SelectedLevel = nullptr;
  UpdateHeader();
  // Only the grid is rebuilt. The tabs stay, so the one whose click is being handled is not
  // removed during its own callback.
  DestroyLevelButtons();
  BuildLevelButtons();
}

void LevelSelectionMenuUI::OnClickPlay() {
  if (!SelectedLevel || !GameManager::Instance) return;
  // Set before the load is requested. AutoSelectOnOpen reads the same flag to restore the mode for
  // AutoSelect::LevelPlayed.
  SelectedLevel->IsHardMode = _hardModeSelected;
  GameManager::Instance->LoadLevelScene(SelectedLevel);
}

// Runs on opening and at each money change while the menu is enabled. Without a game manager the
// badge is hidden.
void LevelSelectionMenuUI::UpdateUpgradeAvaliableUI() {
  if (GameObject* badge = _view.upgradeAvaliableIcon.Get())
    badge->SetActive(GameManager::Instance && GameManager::Instance->CanAffordAnyUnitUpgrade());
}

bool LevelSelectionMenuUI::PlayAreaShown() const {
  GameObject* play = _view.playContainer.Get();
  return play && play->ActiveSelf();
}

const std::string& LevelSelectionMenuUI::RewardText() const {
  // Gives the returned reference something lasting to point at when there is no label.
  static const std::string none;
  ui::Text* t = _view.rewardAmountLabel.Get();
  return t ? t->GetText() : none;
}

}  // namespace kw
