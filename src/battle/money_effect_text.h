#pragma once
// One change of battle money shown as a signed amount that rises and fades next to the money
// label, then removes itself: red for a cost (and for nothing), green for a gain. Changes that
// come together stack downwards, a line each, instead of printing over each other.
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
  // A text's height; how far below the spawn point texts may stack before a new one gives up
  // and takes the lowest place; and the fade below which a text no longer counts as in the way.
  static constexpr float LineHeight = 60;
  static constexpr int MaxStackedLines = 5;
  static constexpr float ReadableAlpha = 0.3f;

  // "-40" or "0" for amount <= 0, "+7" otherwise.
  static std::string AmountText(int amount);

  void MoneyEffect(int amount);
  // The height it set off from (canvas units under its spawn point), and how long ago.
  float StartY() const { return _startY; }
  float Age() const { return _fadeTextTween.Elapsed(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ui::Text* _text = nullptr;
  float _startY = 0;
  Tween _moveTextTween;
  Tween _fadeTextTween;
};

// A money text under parent, at its pivot (or below the texts still there), unrotated; it
// wakes at once.
MoneyEffectText& CreateMoneyEffectText(Transform& parent);

}  // namespace kw
