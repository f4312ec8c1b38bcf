#pragma once
// The house advert on the screen: a full-screen canvas over everything, holding a recruiting
// poster of one of the game's campaigns, a countdown to the reward and a close button. It takes
// every touch while it is up, so nothing under it can be played.
//
// The screen keeps no clock of its own: the house advert service advances it with real time,
// which runs while the game is paused for the advert. It reports, and the service reads: whether
// it ran to the end, and whether the player asked to close it. Closing is allowed at any time;
// before the end it forfeits the reward, which the countdown's caption says.
#include <string>

#include "platform/core/component.h"

namespace kw {

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// What a poster advertises.
struct HouseAdCampaign {
  enum class Standing { Open, Locked, ComingSoon };
  std::string country;  // the poster's art ("verenne")
  std::string name;     // "Republic of Verenne"
  Standing standing = Standing::Open;
};

class HouseAdScreen : public Component {
 public:
  static constexpr int SortingOrder = 500;

  // A hidden screen on a canvas of its own that survives scene loads.
  static HouseAdScreen& Create();

  // Dresses the poster for the campaign and shows the screen with the countdown at `seconds`.
  void Play(const HouseAdCampaign& campaign, float seconds);
  void Advance(float realSeconds);
  void Hide();

  bool IsPlaying() const;
  bool Finished() const { return _playing && _left <= 0; }
  bool CloseRequested() const { return _closeRequested; }
  float SecondsLeft() const { return _left; }
  const HouseAdCampaign& Campaign() const { return _campaign; }
  ui::Button* CloseButton() const { return _close; }

  void OnClickClose();

 protected:
  void LateUpdate() override;

 private:
  void Build();
  void ShowCountdown();

  HouseAdCampaign _campaign;
  float _length = 0;
  float _left = 0;
  bool _playing = false;
  bool _closeRequested = false;

  ui::RectTransform* _root = nullptr;  // the canvas's rectangle
  ui::RectTransform* _posterFrame = nullptr;
  ui::Image* _poster = nullptr;
  ui::Text* _headline = nullptr;
  ui::Text* _name = nullptr;
  ui::Text* _body = nullptr;
  ui::Text* _callToAction = nullptr;
  ui::Image* _ring = nullptr;
  ui::Text* _seconds = nullptr;
  ui::Text* _caption = nullptr;
  ui::Button* _close = nullptr;
};

}  // namespace kw
