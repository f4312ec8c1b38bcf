#pragma once
// The victory pop-up: the level, the battle's numbers, the special currency the win paid, an
// advert that pays that reward once more, and the unit or support attack the win unlocked.
//
// Opened by activating its object, which the interface does on the player's win after the level
// manager applied the win's rewards and progress (so this only shows them, the advert bonus
// aside). Its activation fills the texts, listens to the advert manager for its two placements
// and plays the victory sound. The game stays paused while it is open; every way out loads a
// scene, which puts time and audio back.
//
// The ways through it:
//   main panel -> Watch advert (watched to the end) -> bonus panel -> Collect
//              -> unlocked panel (when the win unlocked something) -> Claim -> level selection
//   main panel -> Continue -> unlocked panel or level selection (campaign) / editor (sandbox)
//   main panel -> Restart
// The bonus is paid at most once per pop-up, and only for a viewing the advert manager reports
// as rewarded; an advert that fails to show or is closed early pays nothing and leaves the main
// panel as it was.
#include <optional>
#include <string>

#include "battle/level_end_texts.h"
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/sprite/sprite.h"

namespace kw {

class CampaignData;
class GameObject;
class LevelManager;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class WinPopupUI : public Component {
 public:
  // What the unlocked panel presents.
  struct UnlockedPopupData {
    std::string Name;
    std::string Description;
    int LevelPrice = 0;
    Sprite Icon;
  };

  // The objects it drives, set by the builder (BuildWinPopupUI).
  struct Parts : level_end::SummaryParts {
    GameObject* winPopup = nullptr;  // the main panel
    GameObject* watchAdButton = nullptr;
    GameObject* adRewardPopup = nullptr;
    ui::Text* adRewardPopupAmountLabel = nullptr;
    GameObject* unlockedPopup = nullptr;
    ui::Text* unlockedLevelPriceLabel = nullptr;
    ui::Image* unlockedPortrait = nullptr;
    ui::Text* unlockedNameLabel = nullptr;
    ui::Text* unlockedDescriptionLabel = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Set from the level manager's unlock record when the pop-up opens; none when nothing unlocked.
  std::optional<UnlockedPopupData> UnlockedPopupValues;
  int RewardAmount() const { return _rewardAmount; }
  bool AdRewardPaid() const { return _adRewardPaid; }

  void OnClickWatchAd();
  void OnClickAdRewardPopupConfirm();
  void OnClickContinue();
  void OnClickUnlockedPopupClaim();
  void OnClickRestart();

  // The placement the watch button shows: the hard-mode one in hard mode.
  static const char* Placement(bool hardMode);
  // The unlock record's picture, by the content's name: a unit's picture, or the icon of the
  // campaign's support attack of that icon name.
  static Sprite UnlockedArt(const std::string& name, const CampaignData* campaign);

 protected:
  void OnEnable() override;

 private:
  void _adManager_OnRewardAdEarnedSuccessful(const std::string& placement);
  void _adManager_OnAdClosed(bool userWatchedAd, const std::string& placement);
  void ShowUnlockedPopup();
  void FillTexts(const LevelManager& level);

  Parts _parts;
  int _rewardAmount = 0;
  bool _adRewardPaid = false;
  ConnectionSet _adConnections;
};

// Builds the pop-up on the battle's screen canvas, hidden.
WinPopupUI& BuildWinPopupUI(Transform& canvas);

}  // namespace kw
