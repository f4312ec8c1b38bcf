#pragma once
// A harness with a 1920 x 1080 output, so canvas units are output pixels (y flipped), and a
// screen canvas to build on.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace kw::ui {

class UITest : public ::testing::Test {
 protected:
  UITest() {
    h.engine().System<RenderSystem>().SetDefaultOutputSize({1920, 1080});
    canvas = &CreateCanvas("Canvas").transform();
  }
  // An element with its centre at a screen point (pixels, y down).
  static void PutAt(Component& c, Vector2 screenCentre, Vector2 size) {
    auto* rect = c.gameObject().GetComponent<RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->transform().SetPosition({screenCentre.x, 1080 - screenCentre.y, 0});
  }
  GameHarness h;
  Transform* canvas = nullptr;
};

}  // namespace kw::ui
