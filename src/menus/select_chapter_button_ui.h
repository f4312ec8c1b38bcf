#pragma once
// A chapter's tab ("Ch. 2"); the selected one stands raised and light.
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace kw {

namespace ui {
class Button;
class Text;
}  // namespace ui

class SelectChapterButtonUI : public Component {
 public:
  static constexpr float Width = 210, Height = 96;
  static ObjectTemplate Template();

  void SetupUI(int chapterNumber, bool autoSelected);
  void Select();
  void Unselect();
  bool IsSelected() const { return _isSelected; }
  ui::Button* Button() const { return _button.Get(); }

 private:
  Ref<ui::Button> _button;
  Ref<ui::Text> _chapterLabel;
  bool _isSelected = false;
};

}  // namespace kw
