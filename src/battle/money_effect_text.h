#pragma once
// One change of battle money shown as a signed amount that rises and fades next to the money
// label, then removes itself: red for a cost (and for nothing), green for a gain.
#include <string>

#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace kw {

class Transform;
namespace ui {
class Text;
}

class MoneyEffectText : public Component {
 public:
  // How far the text rises, in canvas units (about 40 pixels at 720p).
  static constexpr float RiseDistance = 60;
  static constexpr float MoveDuration = 0.6f;
  static constexpr float FadeDuration = 0.8f;

  // "-40" or "0" for amount <= 0, "+7" otherwise.
  static std::string AmountText(int amount);

  void MoneyEffect(int amount);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ui::Text* _text = nullptr;
  Tween _moveTextTween;
  Tween _fadeTextTween;
};

// A money text under parent, at its pivot, unrotated; it wakes at once.
MoneyEffectText& CreateMoneyEffectText(Transform& parent);

}  // namespace kw
