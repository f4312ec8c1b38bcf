#include "battle/level_textbox_ui.h"

#include "audio/audio_manager.h"
#include "content/campaign_level_data.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace kw {

void LevelTextboxUI::SetupUI(CampaignLevelData& campaignLevelData) {
  gameObject().SetActive(true);
  _campaignLevelData = &campaignLevelData;
  if (TitleLabel) TitleLabel->SetText(campaignLevelData.TextboxTitle());
  ShowPage();
  Time::SetTimeScale(0);
  AudioManager::SetAudioPaused(true);
}

void LevelTextboxUI::ShowPage() {
  const auto& pages = _campaignLevelData->TextboxMessages();
  if (MessageLabel && _currentMessageIndex < static_cast<int>(pages.size()))
    MessageLabel->SetText(pages[static_cast<size_t>(_currentMessageIndex)]);
}

void LevelTextboxUI::OnClickTextboxCanvas() {
  if (!_campaignLevelData) return;
  const int pages = static_cast<int>(_campaignLevelData->TextboxMessages().size());
  if (_currentMessageIndex >= pages - 1) {
    gameObject().SetActive(false);
    Time::SetTimeScale(1);
    AudioManager::SetAudioPaused(false);
    return;
  }
  ++_currentMessageIndex;
  ShowPage();
}

}  // namespace kw
