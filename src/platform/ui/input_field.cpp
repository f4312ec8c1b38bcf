/*
 * Edits one line of text held in _text and shows it through a text component. Focus normally
 * follows the event system's selection: selecting the object leads to OnSelected, and losing the
 * selection leads through OnDeselected to EndEdit, which raises the closing events. While focused,
 * Update feeds typed text and keys into Append and Backspace. Refresh follows changes of text or
 * focus and brings the text, its alignment, the placeholder and the caret into line with them.
 */
#include "platform/ui/input_field.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kw::ui {

namespace {
// Splits UTF-8 into code points, each with its bytes; invalid bytes count as one character.
template <class F>
void ForEachCodePoint(const std::string& s, F&& fn) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
    // four. Anything else stands alone.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is taken byte by byte, so nothing past the end
    // is read.
    if (i + len > s.size()) len = 1;
    // The mask drops the length bits. For C3 A9 it leaves 3, and the loop makes (3 << 6) | 0x29 =
    // 0xE9.
    char32_t cp = len == 1 ? c : static_cast<char32_t>(c & (0xFF >> (len + 1)));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    fn(cp, s.substr(i, len));
    i += len;
  }
}
int CodePointCount(const std::string& s) {
  int n = 0;
  ForEachCodePoint(s, [&](char32_t, const std::string&) { ++n; });
  return n;
}
void StartTextInput(bool on) {
  // SDL's text input belongs to its video subsystem, so without video the field still keeps its
  // focus state but leaves SDL alone.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}
}  // namespace

bool InputField::Accepts(kw::ui::ContentType type, const std::string& text, char32_t c) {
  // Control characters are refused for both types, so line breaks and tabs never enter the text.
  if (c < 0x20 || c == 0x7F) return false;
  if (type == kw::ui::ContentType::Standard) return true;
  if (c >= '0' && c <= '9') return true;
  return c == '-' && text.empty();
}

void InputField::SetText(const std::string& text) {
  std::string filtered;
  int count = 0;
  ForEachCodePoint(text, [&](char32_t cp, const std::string& bytes) {
    if (_limit > 0 && count >= _limit) return;
    // Tested against what has been kept so far, and refused characters do not count towards the
    // limit. An integer field with a limit of 3 turns "a-1234" into "-12".
    if (!Accepts(_contentType, filtered, cp)) return;
    filtered += bytes;
    ++count;
  });
  _text = filtered;
  Refresh();
}

void InputField::SetContentType(kw::ui::ContentType t) {
  _contentType = t;
  // Passes the present text through the new rule, which may shorten it.
  SetText(_text);
}

void InputField::SetCharacterLimit(int limit) {
  _limit = limit < 0 ? 0 : limit;
  SetText(_text);
}

void InputField::SetInteractable(bool on) {
  if (!on && _focused) {
    // The edit ends before the selection is cleared, so the OnDeselected that follows finds no
    // focus and the closing events are raised once.
    EndEdit(true);
    EventSystem& es = EventSystem::Current();
    if (es.SelectedGameObject() == &gameObject()) es.SetSelectedGameObject(nullptr);
  }
  _interactable = on;
}

void InputField::SetTextComponent(Text* text) {
  _textComponent = text;
  if (text) {
    text->SetRichText(false);
    // Remembered because Refresh replaces the component's alignment while a long text is being
    // edited.
    _textAlignment = text->Alignment();
  }
  Refresh();
}

void InputField::SetPlaceholder(Text* text) {
  _placeholder = text;
  Refresh();
}

void InputField::SetTextColor(Color c) {
  if (Text* t = _textComponent.Get()) t->SetColor(c);
}

void InputField::ActivateInputField() {
  if (!_interactable || !IsActiveAndEnabled()) return;
  EventSystem& es = EventSystem::Current();
  if (es.SelectedGameObject() != &gameObject()) {
    es.SetSelectedGameObject(&gameObject());  // calls OnSelected
  } else if (!_focused) {
    // Already selected but not focused, so focus is taken without changing the selection.
    OnSelected();
  }
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  EventSystem& es = EventSystem::Current();
  if (es.SelectedGameObject() == &gameObject()) {
    es.SetSelectedGameObject(nullptr);  // calls OnDeselected
  } else {
    EndEdit(true);
  }
}

void InputField::OnSelected() {
  // A second call while focused must not overwrite _original, or Escape would bring back a
  // half-edited text.
  if (!_interactable || _focused) return;
  _focused = true;
  _original = _text;
  _blink = 0;
  StartTextInput(true);
  Refresh();
}

void InputField::OnDeselected() {
  if (_focused) EndEdit(true);
}

void InputField::EndEdit(bool deselect) {
  if (!_focused) return;
  // Cleared before the events, so a handler that causes another deselection cannot end the same
  // edit twice.
  _focused = false;
  StartTextInput(false);
  Refresh();
  // A copy, so both events carry the same text even if an OnEndEdit handler calls SetText.
  std::string text = _text;
  OnEndEdit.Invoke(text);
  if (deselect) OnDeselect.Invoke(text);
}

void InputField::OnDisable() {
  if (_focused) DeactivateInputField();
  // The caret is an object of its own beside the text, so it is hidden here explicitly.
  if (Image* caret = _caret.Get()) caret->gameObject().SetActive(false);
}

void InputField::OnDestroy() {
  // Only SDL's text input is stopped; no events are raised during destruction.
  if (_focused) StartTextInput(false);
}

void InputField::Append(const std::string& utf8) {
  bool changed = false;
  int count = CodePointCount(_text);
  ForEachCodePoint(utf8, [&](char32_t cp, const std::string& bytes) {
    if (_limit > 0 && count >= _limit) return;
    if (!Accepts(_contentType, _text, cp)) return;
    _text += bytes;
    ++count;
    changed = true;
  });
  // One change event covers the whole batch of typed characters, and none is raised if all were
  // refused. Resetting the blink shows the caret right after typing.
  if (changed) {
    _blink = 0;
    Refresh();
    OnValueChanged.Invoke(_text);
  }
}

void InputField::Backspace() {
  if (_text.empty()) return;
  // Steps back over continuation bytes to the first byte of the last character. For 61 C3 A9 it
  // moves from index 2 to 1, so both bytes of the last character go and 61 stays.
  size_t i = _text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(_text[i]) & 0xC0) == 0x80) --i;
  _text.erase(i);
  _blink = 0;
  Refresh();
  OnValueChanged.Invoke(_text);
}

void InputField::Update() {
  if (Image* caret = _caret.Get()) {
    // Visible for the first 0.55 of each second of _blink.
    bool show = _focused && std::fmod(_blink, 1.0f) < 0.55f;
    if (caret->gameObject().ActiveSelf() != show) caret->gameObject().SetActive(show);
    if (show && _textComponent) {
      Rect end = _textComponent->EndOfTextRect();
      RectTransform& rect = caret->rectTransform();
      // The caret lives beside the text, under the same parent.
      Vector3 local = _textComponent->transform().LocalPosition();
      rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect.SetPivot({0, 0});
      rect.SetSizeDelta({3, end.height * 0.9f});
      Vector2 parentRef{};
      if (RectTransform* pr = rect.ParentRect()) parentRef = pr->GetRect().center();
      // The text's position is relative to the parent's pivot, but the caret is anchored to the
      // parent's centre, so the centre is subtracted. The 5% lift centres a caret of 90% height on
      // the line.
      rect.SetAnchoredPosition(Vector2{local.x + end.x + 2, local.y + end.y + end.height * 0.05f} - parentRef);
    }
  }
  if (!_focused) return;
  // Unscaled time keeps the caret blinking when game time is slowed or stopped.
  _blink += Time::UnscaledDeltaTime();
  const std::string& typed = Input::TextEntered();
  if (!typed.empty()) Append(typed);
  if (Input::KeyPressed(Key::Backspace)) Backspace();
  if (Input::KeyPressed(Key::Escape)) {
    // Restored and reported before the edit ends, so OnEndEdit carries the old text too.
    _text = _original;
    Refresh();
    OnValueChanged.Invoke(_text);
    DeactivateInputField();
  } else if (Input::KeyPressed(Key::Return)) {
    DeactivateInputField();
  }
}

void InputField::Refresh() {
  if (Text* t = _textComponent.Get()) {
    t->SetText(_text);
    // Text longer than the field keeps its end (and the caret) in view while editing.
    bool overflows = _focused && t->PreferredSize().x > t->rectTransform().Width();
    // Alignments come in rows of three, with right last. Value 3 is in row 1, so an overflowing
    // text gets 1 * 3 + 2 = 5: same row, right-aligned.
    int row = static_cast<int>(_textAlignment) / 3;
    t->SetAlignment(overflows ? static_cast<TextAnchor>(row * 3 + 2) : _textAlignment);
    if (_focused && !_caret) {
      // The caret: a thin bar beside the text object.
      Transform* parent = t->transform().Parent();
      GameObject& go = Engine::Current().CreateObject("Caret", parent);
      go.SetLayer(gameObject().Layer());
      go.AddComponent<RectTransform>();
      Image& img = go.AddComponent<Image>();
      img.SetColor(_caretColor);
      // Presses pass through the caret to whatever is behind it.
      img.SetRaycastTarget(false);
      _caret = &img;
    }
  }
  if (Text* p = _placeholder.Get()) p->gameObject().SetActive(_text.empty() && !_focused);
}

}  // namespace kw::ui
