#pragma once
// The briefing text box of a campaign level: its pages one at a time, the game held paused
// until the last page is tapped away.
#include "platform/core/component.h"

namespace kw {

class CampaignLevelData;
namespace ui {
class Image;
class Text;
}  // namespace ui

class LevelTextboxUI : public Component {
 public:
  // Set by the builder.
  ui::Image* TalkerIcon = nullptr;
  ui::Text* TitleLabel = nullptr;
  ui::Text* MessageLabel = nullptr;

  // Opens the box on the level's first page and pauses the game.
  void SetupUI(CampaignLevelData& campaignLevelData);
  // A tap anywhere on the box: the next page, or closing it (and resuming) after the last.
  void OnClickTextboxCanvas();
  int CurrentMessageIndex() const { return _currentMessageIndex; }

 private:
  void ShowPage();

  CampaignLevelData* _campaignLevelData = nullptr;
  int _currentMessageIndex = 0;
};

}  // namespace kw
