/*
 * Shows one money change: MoneyEffect sets the text and colour, then starts a rise and a fade side
 * by side, and the end of the fade destroys the object. CreateMoneyEffectText adds the component
 * to an object that already has its text, so Awake finds it.
 */
#include "battle/money_effect_text.h"

#include "platform/core/engine.h"
#include "platform/core/ref.h"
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
  _moveTextTween = ui::TweenAnchorPosY(rect, rect.AnchoredPositionY() + RiseDistance, MoveDuration);
  Ref<GameObject> self(gameObject());
  // The fade lasts 0.8 s against 0.6 s for the rise, so the object outlives its movement.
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

MoneyEffectText& CreateMoneyEffectText(Transform& parent) {
  ui::Text& text = ui::CreateText("MoneyEffectText", parent, "", 46, Color::white(), ui::TextAnchor::MiddleLeft, {260, 60});
  text.SetBold(true);
  text.SetShadow(Color(0, 0, 0, 0.85f), {3, -3});
  text.rectTransform().Place({0.5f, 0.5f}, {260, 60}, {}, Vector2{0, 0.5f});
  return text.gameObject().AddComponent<MoneyEffectText>();
}

}  // namespace kw
