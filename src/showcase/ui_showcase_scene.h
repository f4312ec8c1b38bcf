#pragma once
// "UIShowcase": every widget of the UI canvas on one screen over a small battlefield, for
// screenshots and for trying clicks, drags, scrolling and typing by hand.

namespace kw::ui {

void RegisterUIShowcaseScene();

}  // namespace kw::ui
