#pragma once
// Building blocks for screens, so a scene builder writes what it wants and not the plumbing.
// Every object made here is on the "UI" layer with a RectTransform (centred, 100 x 100 unless
// said otherwise). A typical screen:
//
//   GameObject& canvas = ui::CreateCanvas("LevelCanvas");
//   ui::Button& pause = ui::CreateButton("Pause", canvas.transform(), "II", {120, 120});
//   pause.GetComponent<ui::RectTransform>()->Place({1, 1}, {120, 120}, {-40, -40});
//   pause.OnClick().AddListener([this] { OnClickPause(); });
#include <string>

#include "platform/core/game_object.h"
#include "platform/sprite/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace kw::ui {

inline constexpr int UILayer = 5;

GameObject& CreateCanvas(const std::string& name, RenderMode mode = RenderMode::ScreenSpace, int sortingOrder = 0);
// A bare element under parent.
RectTransform& CreateRect(const std::string& name, Transform& parent, Vector2 size = {100, 100});
Image& CreateImage(const std::string& name, Transform& parent, const Sprite& sprite = {},
                   Color color = Color::white(), Vector2 size = {100, 100});
// The skin's rounded panel, sliced.
Image& CreatePanel(const std::string& name, Transform& parent, Color color, Vector2 size = {400, 300});
Text& CreateText(const std::string& name, Transform& parent, const std::string& text, float fontSize = 36,
                 Color color = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter,
                 Vector2 size = {400, 60});
// A skin button with a centred label child named "Label" (GetComponentInChildren<Text>()).
Button& CreateButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size = {320, 100},
                     Color color = Color::Hex(0x6B7F4E));

struct ScrollView {
  ScrollRect& scroll;
  RectTransform& viewport;  // masked, fills the scroll view
  RectTransform& content;   // anchored at the viewport's top-left (pivot there too)
};
// A scroll view with a background image of the given colour (alpha 0 for none).
ScrollView CreateScrollView(const std::string& name, Transform& parent, Vector2 size, bool horizontal, bool vertical,
                            Color background = Color(0, 0, 0, 0.25f));

InputField& CreateInputField(const std::string& name, Transform& parent, ContentType type,
                             const std::string& placeholder = "", Vector2 size = {320, 90});

}  // namespace kw::ui
