#include "battle/money_effect_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_tweens.h"

namespace kw {

std::string MoneyEffectText::AmountText(int amount) {
  return amount <= 0 ? std::to_string(amount) : "+" + std::to_string(amount);
}

void MoneyEffectText::Awake() { _text = GetComponent<ui::Text>(); }

void MoneyEffectText::MoneyEffect(int amount) {
  if (!_text) return;
  _text->SetText(AmountText(amount));
  _text->SetColor(amount <= 0 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
  auto& rect = _text->rectTransform();
  _startY = rect.AnchoredPositionY();
  _moveTextTween = ui::TweenAnchorPosY(rect, rect.AnchoredPositionY() + RiseDistance, MoveDuration);
  Ref<GameObject> self(gameObject());
  _fadeTextTween = ui::TweenFade(*_text, 0, FadeDuration).OnComplete([self] {
    if (self) Destroy(*self);
  });
}

void MoneyEffectText::OnDestroy() {
  // If the object goes before its tweens finish, they must stop here, since they act on its rect
  // and text.
  _moveTextTween.Kill();
  _fadeTextTween.Kill();
}

namespace {

using Self = MoneyEffectText;

float HeightAt(float startY, float age) {
  return startY + Self::RiseDistance * EvaluateEase(Ease::OutQuad, std::min(1.0f, age / Self::MoveDuration));
}

float AlphaAt(float age) { return 1 - EvaluateEase(Ease::OutQuad, std::min(1.0f, age / Self::FadeDuration)); }

// Whether a text setting off from startY now would pass within a line of the older one while
// that one is still readable. All rise alike but slow as they go, so a newer text gains on an
// older one above it: their starting places alone do not tell.
bool Crosses(float startY, const MoneyEffectText& older) {
  constexpr float step = 1.0f / 60;
  for (float s = 0, age = older.Age(); AlphaAt(age + s) >= Self::ReadableAlpha; s += step)
    if (std::fabs(HeightAt(startY, s) - HeightAt(older.StartY(), age + s)) < Self::LineHeight - 0.5f) return true;
  return false;
}

// The highest line at or below the spawn point whose rise stays clear of the texts out now.
float StackedStartY(const Transform& parent) {
  std::vector<const MoneyEffectText*> out;
  for (const Transform* child : parent.Children())
    if (!child->gameObject().IsDestroying())
      if (auto* text = child->gameObject().GetComponent<MoneyEffectText>()) out.push_back(text);
  float y = 0;
  for (int i = 0; i < Self::MaxStackedLines; ++i) {
    y = -Self::LineHeight * static_cast<float>(i);
    if (std::none_of(out.begin(), out.end(), [&](const MoneyEffectText* o) { return Crosses(y, *o); })) break;
  }
  return y;
}

}  // namespace

MoneyEffectText& CreateMoneyEffectText(Transform& parent) {
  const float startY = StackedStartY(parent);
  ui::Text& text = ui::CreateText("MoneyEffectText", parent, "", 46, Color::white(), ui::TextAnchor::MiddleLeft,
                                 {260, MoneyEffectText::LineHeight});
  text.SetBold(true);
  text.SetShadow(Color(0, 0, 0, 0.85f), {3, -3});
  text.rectTransform().Place({0.5f, 0.5f}, {260, MoneyEffectText::LineHeight}, {0, startY}, Vector2{0, 0.5f});
  return text.gameObject().AddComponent<MoneyEffectText>();
}

}  // namespace kw
