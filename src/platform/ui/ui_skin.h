#pragma once
// The default look of the widgets: painted at start-up (no art files), white so that an image's
// colour tints them, nine-sliced where they stretch. Painted at reference resolution, so one
// pixel is one canvas unit.
#include "platform/sprite/sprite_atlas.h"

namespace kw::ui {

struct UISkin {
  Sprite panel;    // rounded rectangle, sliced
  Sprite button;   // rounded rectangle with a soft top light and a darker lip, sliced
  Sprite frame;    // rounded outline, sliced
  Sprite field;    // input field well, sliced
  Sprite circle;   // filled disc, for round buttons and radial fills
  Sprite ring;     // disc outline
  Sprite glow;     // soft round shadow, sliced
  SpriteAtlas atlas;

  // Built once, on first use.
  static const UISkin& Default();
};

}  // namespace kw::ui
