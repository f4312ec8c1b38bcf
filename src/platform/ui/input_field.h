#pragma once
// A one-line text entry. A press on it (or ActivateInputField) focuses it; typed text (SDL text
// input) goes in at the end, Backspace takes the last character off, Return ends the edit and
// Escape puts back what was there before. A press anywhere else deselects it: OnEndEdit, then
// OnDeselect, both with the text. Integer fields take digits and one leading minus only. The
// text component shows exactly what was typed (no rich text).
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

namespace kw::ui {

class Image;

enum class ContentType { Standard, IntegerNumber };

class InputField : public Component, public ISelectHandler, public IDeselectHandler {
 public:
  const std::string& GetText() const { return _text; }
  // Set by code: filtered like typing, no change events.
  void SetText(const std::string& text);
  kw::ui::ContentType ContentType() const { return _contentType; }
  void SetContentType(kw::ui::ContentType t);
  // Characters (not bytes); 0: no limit.
  int CharacterLimit() const { return _limit; }
  void SetCharacterLimit(int limit);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on);

  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  Text* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Text* text);
  void SetTextColor(Color c);
  Color CaretColor() const { return _caretColor; }
  void SetCaretColor(Color c) { _caretColor = c; }

  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;
  Event<const std::string&> OnDeselect;

  // Whether one more character may follow text in a field of this type.
  static bool Accepts(kw::ui::ContentType type, const std::string& text, char32_t c);

  void OnSelected() override;
  void OnDeselected() override;
  bool ReceivesPointerEvents() const override { return _interactable; }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void Append(const std::string& utf8);
  void Backspace();
  void EndEdit(bool deselect);

  std::string _text, _original;
  kw::ui::ContentType _contentType = kw::ui::ContentType::Standard;
  int _limit = 0;
  bool _interactable = true;
  bool _focused = false;
  float _blink = 0;
  Color _caretColor{0.15f, 0.12f, 0.1f, 1};
  Ref<Text> _textComponent, _placeholder;
  Ref<Image> _caret;
  TextAnchor _textAlignment = TextAnchor::MiddleLeft;
};

}  // namespace kw::ui
