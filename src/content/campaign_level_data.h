#pragma once
// A level of a campaign: its title, battlefield, rewards, briefing and hard-mode settings.
#include <string>
#include <vector>

#include "content/level_data.h"

namespace kw {

class ContentLoader;

class CampaignLevelData : public LevelData {
 public:
  // Special currency paid for winning a level again, in either mode.
  static constexpr int ReplayReward = 1;

  bool OverwriteAI = false;
  int AmountOfUnitsNeededToAttack = 0;
  int AmountOfUnitsNeededToMove = 0;
  int AmountOfUnitsToStayInTrench = 0;

  // The title shown with the level's number in the menus and the battle's pop-ups.
  const std::string& Name() const { return _name; }
  int FirstTimeReward() const { return _firstTimeReward; }

  // The battlefield's template ("battlefield/<id>"), built from the level's BattlefieldData.
  std::string LevelPrefab;

  bool TextboxEnabled() const { return _textboxEnabled; }
  const std::string& TextboxTalkerIcon() const { return _textboxTalkerIcon; }
  const std::string& TextboxTitle() const { return _textboxTitle; }
  const std::vector<std::string>& TextboxMessages() const { return _textboxMessages; }

  // Set by the level selection just before the level starts; never saved.
  bool IsHardMode = false;
  int HardModeFirstTimeReward = 0;
  int HardModeEnemyLevel = 0;
  float HardModeSpawnAmountMultiplier = 1;
  float HardModeTimeBetweenWavesMultiplier = 1;
  float HardModeStartMoneyMultiplier = 1;
  float HardModeMoneyIncreaseMultiplier = 1;

 private:
  friend class ContentLoader;

  std::string _name;
  int _firstTimeReward = 0;
  bool _textboxEnabled = false;
  std::string _textboxTalkerIcon;
  std::string _textboxTitle;
  std::vector<std::string> _textboxMessages;
};

}  // namespace kw
