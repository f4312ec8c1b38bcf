#pragma once
// Takes an element out of its parent's layout group when IgnoreLayout is set.
#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

class LayoutElement final : public Component {
 public:
  bool IgnoreLayout() const { return _ignore; }
  void SetIgnoreLayout(bool ignore) {
    _ignore = ignore;
    RectTransform::LayoutChanged();
  }

 protected:
  void OnDestroy() override { RectTransform::LayoutChanged(); }

 private:
  bool _ignore = false;
};

}  // namespace kw::ui
