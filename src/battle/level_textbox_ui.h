#pragma once
// The briefing text box of a campaign level: the officer who speaks, his name, and the level's
// story one page at a time, the game held paused (time and audio) until the last page is tapped
// away. Opened by the interface at the level's start with SetupUI; a tap anywhere on it turns
// the page.
#include "platform/core/component.h"

namespace kw {

class CampaignLevelData;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui

class LevelTextboxUI : public Component {
 public:
  // Set by the builder (BuildLevelTextboxUI).
  ui::Image* TalkerIcon = nullptr;
  ui::Text* TitleLabel = nullptr;
  ui::Text* MessageLabel = nullptr;
  ui::Text* LevelLabel = nullptr;  // "Level 1 – The Canal at Mons"
  ui::Text* PageLabel = nullptr;   // "2 / 4"
  ui::Text* HintLabel = nullptr;   // what the next tap does

  // Opens the box on the level's current page (the first, at the level's start) and pauses.
  void SetupUI(CampaignLevelData& campaignLevelData);
  // A tap anywhere on the box: the next page, or closing it (and resuming) after the last.
  void OnClickTextboxCanvas();
  // Hides the briefing and starts the battle's clock.
  void Close();
  int CurrentMessageIndex() const { return _currentMessageIndex; }

 private:
  void ShowPage();

  CampaignLevelData* _campaignLevelData = nullptr;
  int _currentMessageIndex = 0;
};

// Builds the text box on the battle's screen canvas, hidden: a full-screen tap target with the
// page on a panel.
LevelTextboxUI& BuildLevelTextboxUI(Transform& canvas);

}  // namespace kw
