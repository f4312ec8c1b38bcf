/*
 * Shows a campaign level's briefing one page at a time while the game stands still. SetupUI keeps
 * a pointer to the level data, fills the labels, then stops time and audio. Taps arrive at
 * OnClickTextboxCanvas, which advances the shared page index and redraws, or after the last page
 * issues Resume and falls back on Close if that order is refused.
 */
#include "battle/level_textbox_ui.h"

#include "audio/audio_manager.h"
#include "battle/battle_commands.h"
#include "battle/briefing_portrait_art.h"
#include "battle/level_end_texts.h"
#include "battle/level_manager.h"
#include "content/campaign_level_data.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/widgets.h"

namespace kw {

void LevelTextboxUI::SetupUI(CampaignLevelData& campaignLevelData) {
  gameObject().SetActive(true);
  _campaignLevelData = &campaignLevelData;
  if (TalkerIcon) {
    const Sprite portrait = BriefingPortrait(campaignLevelData.TextboxTalkerIcon());
    TalkerIcon->SetSprite(portrait);
    TalkerIcon->gameObject().SetActive(static_cast<bool>(portrait));
  }
  if (TitleLabel) {
    TitleLabel->SetText(campaignLevelData.TextboxTitle());
    kit::FitToWidth(*TitleLabel, 40);  // officers' full names run long
  }
  if (LevelLabel) {
    const LevelManager* level = LevelManager::Instance;
    // The level label is used only when the running level holds this very data object; the dash
    // then joins it to the name only if both have text.
    std::string text = level && level->CampaignLevelData() == &campaignLevelData ? level_end::LevelLabelText(*level) : "";
    if (!campaignLevelData.Name().empty()) text += (text.empty() ? "" : " \u2013 ") + campaignLevelData.Name();
    LevelLabel->SetText(text);
  }
  ShowPage();
  Time::SetTimeScale(0);
  AudioManager::SetAudioPaused(true);
}

void LevelTextboxUI::ShowPage() {
  const auto& pages = _campaignLevelData->TextboxMessages();
  const int count = static_cast<int>(pages.size());
  if (MessageLabel && _currentMessageIndex < count)
    MessageLabel->SetText(pages[static_cast<size_t>(_currentMessageIndex)]);
  if (PageLabel) PageLabel->SetText(count > 1 ? std::to_string(_currentMessageIndex + 1) + " / " + std::to_string(count) : "");
  if (HintLabel) HintLabel->SetText(_currentMessageIndex >= count - 1 ? "Tap to begin" : "Tap to continue");
}

void LevelTextboxUI::Close() {
  gameObject().SetActive(false);
  Time::SetTimeScale(1);
  AudioManager::SetAudioPaused(false);
}

void LevelTextboxUI::OnClickTextboxCanvas() {
  if (!_campaignLevelData) return;
  const int pages = static_cast<int>(_campaignLevelData->TextboxMessages().size());
  // With 4 pages, taps at index 0 to 2 advance and the tap at 3 closes. The signed count matters:
  // no pages gives 0 >= -1, so the first tap closes.
  if (_currentMessageIndex >= pages - 1) {
    // Closing it starts the battle: an order like any other, where there is a battle.
    if (!BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::Resume))) Close();
    return;
  }
  ++_currentMessageIndex;
  ShowPage();
}

}  // namespace kw
