#pragma once
// A chapter of a campaign: a name, the historical date shown with it, and its levels in play order.
#include <string>
#include <vector>

#include "content/auto_resetting_asset.h"

namespace kw {

class CampaignLevelData;
class ContentLoader;

class ChapterData : public AutoResettingAsset {
 public:
  const std::string& Name() const { return _name; }
  const std::string& Date() const { return _date; }
  const std::string& Icon() const { return _icon; }
  const std::vector<CampaignLevelData*>& Levels() const { return _levels; }

 private:
  friend class ContentLoader;

  std::string _name;
  std::string _date;
  std::string _icon;
  std::vector<CampaignLevelData*> _levels;
};

}  // namespace kw
