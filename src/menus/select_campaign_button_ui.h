#pragma once
// One campaign's card: flag, emblem and name; the levels won so far, or what unlocks it, or the
// coming-soon marker.
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/sprite/sprite.h"

namespace kw {

namespace ui {
class Button;
class Text;
class Image;
}  // namespace ui

class CampaignData;

class SelectCampaignButtonUI : public Component {
 public:
  // Five side by side fit a 16:9 screen, the most the game ships; more scroll.
  static constexpr float Width = 336, Height = 660;
  // The card's look, built into an object Instantiate made.
  static ObjectTemplate Template();

  void SetupUI(CampaignData& campaign);

  ui::Button* Button() const { return _button.Get(); }
  const std::string& ProgressText() const;
  const std::string& UnlockText() const;
  bool ShowsProgress() const;
  bool ShowsLockedOverlay() const;
  bool ShowsLockedInfo() const;
  bool ShowsComingSoon() const;
  Sprite UnlockIcon() const;

 private:
  Ref<ui::Button> _button;
  Ref<ui::Text> _countryNameLabel;
  Ref<ui::Image> _countryIconImage;
  Ref<ui::Image> _countryFlagImage;
  Ref<GameObject> _comingSoon;
  Ref<ui::Text> _campaignLevelReached;
  Ref<ui::Image> _progressFill;
  Ref<GameObject> _progressContainer;
  Ref<GameObject> _lockedOverlay;
  Ref<GameObject> _campaignLockedInfoContainer;
  Ref<ui::Text> _completeLevelToUnlockCampaign;
  Ref<ui::Image> _campaignWhereUnlockIcon;
};

}  // namespace kw
