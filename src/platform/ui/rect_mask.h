#pragma once
// Clips the drawing and the ray cast of everything below its object to its rectangle (as an
// axis-aligned box on the output). Scroll views put one on their viewport.
#include "platform/core/component.h"

namespace kw::ui {

class RectMask final : public Component {};

}  // namespace kw::ui
