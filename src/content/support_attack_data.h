#pragma once
// Support-attack types (artillery strike, gas attack): the dragged marker's template, price and unlock.
#include <string>

#include "content/auto_resetting_asset.h"

namespace kw {

class ContentLoader;

class SupportAttackData : public AutoResettingAsset {
 public:
  const std::string& SupportAttackPrefab() const { return _supportAttackPrefab; }
  const std::string& Name() const { return _name; }
  const std::string& Description() const { return _description; }
  int LevelPrice() const { return _levelPrice; }
  const std::string& Icon() const { return _icon; }
  int CompleteLevelToUnlock() const { return _completeLevelToUnlock; }

  bool Unlocked = false;

  // Same rule as for units: unlocks at the owning campaign's unlock level, never locks again.
  bool ShouldUnlock(int levelsCompleted);

 private:
  friend class ContentLoader;

  std::string _supportAttackPrefab;
  std::string _name;
  std::string _description;
  int _levelPrice = 0;
  std::string _icon;
  int _completeLevelToUnlock = 0;
};

}  // namespace kw
