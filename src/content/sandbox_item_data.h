#pragma once
// One kind of item the sandbox editor can place. Its position in the catalogue is its identity in
// placed items and save files, so new kinds go at the end of the catalogue.
#include <string>

#include "content/auto_resetting_asset.h"

namespace kw {

class ContentLoader;

class SandboxItemData : public AutoResettingAsset {
 public:
  // Set at start-up to the record's position in the catalogue.
  int ID = 0;

  const std::string& Icon() const { return _icon; }
  // The editable copy the editor creates.
  const std::string& SandboxItemPrefab() const { return _sandboxItem; }
  // The working copy the battle creates.
  const std::string& LevelPrefab() const { return _levelPrefab; }

 private:
  friend class ContentLoader;

  std::string _icon;
  std::string _sandboxItem;
  std::string _levelPrefab;
};

}  // namespace kw
