#pragma once
// The battle's money offer: a reward film for battle money scaled to the level's income, then a
// cooldown before the next. Its button sits under the money plate; it is hidden when the level
// ends (with the rest of LevelAdCanvas).
//
// The amount is fixed at the level's first frame (RewardAmount). The watch button shows the
// film under the level's placement: the hard-mode one for a campaign level in hard mode, the
// normal one for a campaign level, the sandbox one for a level without campaign data. While
// shown it listens to the advert manager for those three placements only. A film watched to the
// end opens the pop-up over the darkened field; its confirm pays the money, starts the cooldown
// and lets the game run again. The cooldown is game time, so a pause stretches it; it shows as a
// dark sector over the button that shrinks to nothing. In the level's test mode the watch button
// pays at once, without a film, and starts the cooldown.
#include <string>

#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"

namespace kw {

class GameObject;
class LevelManager;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class LevelAdUI : public Component {
 public:
  static constexpr int MaximumReward = 1000;

  // The objects it drives, set by the builder (BuildLevelAdUI).
  struct Parts {
    ui::Button* adButton = nullptr;
    ui::Text* watchAdButtonAmountLabel = nullptr;
    ui::Image* cooldownOverlay = nullptr;  // filled radially
    GameObject* darkenedBackground = nullptr;
    GameObject* adRewardPopup = nullptr;
    ui::Text* adRewardPopupAmountLabel = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // The money a film pays: a minute of the level's income (its money without an income, a sixth
  // of it), to the nearest 25 with halves to the even neighbour, at most MaximumReward; never
  // below 0.
  static int RewardAmount(int moneyIncrease, int currentMoney, int secondsBetweenMoneyIncrease);
  // Halves go to the even neighbour (2.5 to 2, 3.5 to 4).
  static double RoundHalfToEven(double value);
  static const char* Placement(const LevelManager& level);

  int Reward() const { return _rewardAmount; }
  float CooldownTime() const { return _cooldownTime; }
  bool CoolingDown() const { return _cooldownFillTween.IsActive(); }

  void OnClickWatchAd();
  // Collecting issues the reward as a command (BattleCommands); PayReward applies it: the money,
  // the cooldown, and the battle going on after the film.
  void OnClickConfirm();
  void PayReward();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void StartCooldown();
  void _adManager_OnRewardAdEarnedSuccessful(const std::string& placement);
  void _adManager_OnAdOpened(const std::string& placement);
  void _adManager_OnAdClosed(bool userWatchedAd, const std::string& placement);

  Parts _parts;
  int _rewardAmount = 0;
  int _secondsBetweenMoneyIncrease = 2;
  float _cooldownTime = 180;
  bool _started = false;
  bool _rewardWaiting = false;
  Tween _cooldownFillTween;
  ConnectionSet _adConnections;
};

// Builds the offer under the battle's canvas: a full-screen holder (LevelAdCanvas) with the
// button and the hidden pop-up.
LevelAdUI& BuildLevelAdUI(Transform& canvas);

}  // namespace kw
