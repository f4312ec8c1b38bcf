#pragma once
// The default look of the widgets: recipes (no art files), white so that an image's colour tints
// them, nine-sliced where they stretch. Interface art: one logical pixel is one canvas unit, and
// the pictures are painted for the screen canvas's scale when first drawn.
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

  // Defined once, on first use.
  static const UISkin& Default();
};

}  // namespace kw::ui
