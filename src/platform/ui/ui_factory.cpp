/*
 * Builds ready-made interface objects by stacking small steps: an object on the UI layer gets a
 * rectangle, then a graphic, then the behaviour that uses it. Panels, buttons, scroll views and
 * input fields all start from a background image with a skin sprite, and add their inner parts as
 * children of it. The returned references point at components owned by the created objects, so
 * callers adjust a widget after it is built.
 */
#include "platform/ui/ui_factory.h"

#include "platform/core/engine.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_skin.h"

namespace kw::ui {

namespace {
GameObject& NewObject(const std::string& name, Transform* parent) {
  GameObject& go = Engine::Current().CreateObject(name, parent);
  go.SetLayer(UILayer);
  return go;
}
}  // namespace

GameObject& CreateCanvas(const std::string& name, RenderMode mode, int sortingOrder) {
  GameObject& go = NewObject(name, nullptr);
  go.AddComponent<RectTransform>();
  Canvas& canvas = go.AddComponent<Canvas>();
  canvas.SetRenderMode(mode);
  canvas.SetSortingOrder(sortingOrder);
  return go;
}

// Both the local position and the anchored position are reset, so the new element starts with no
// offset from its parent.
RectTransform& CreateRect(const std::string& name, Transform& parent, Vector2 size) {
  GameObject& go = NewObject(name, &parent);
  go.transform().SetLocalPosition({});
  RectTransform& rect = go.AddComponent<RectTransform>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({});
  return rect;
}

Image& CreateImage(const std::string& name, Transform& parent, const Sprite& sprite, Color color, Vector2 size) {
  RectTransform& rect = CreateRect(name, parent, size);
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  return image;
}

Image& CreatePanel(const std::string& name, Transform& parent, Color color, Vector2 size) {
  Image& image = CreateImage(name, parent, UISkin::Default().panel, color, size);
  image.SetType(ImageType::Sliced);
  return image;
}

Text& CreateText(const std::string& name, Transform& parent, const std::string& text, float fontSize, Color color,
                 TextAnchor alignment, Vector2 size) {
  RectTransform& rect = CreateRect(name, parent, size);
  Text& label = rect.gameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  return label;
}

Button& CreateButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size, Color color) {
  Image& image = CreateImage(name, parent, UISkin::Default().button, color, size);
  image.SetType(ImageType::Sliced);
  Button& button = image.gameObject().AddComponent<Button>();
  // The button works on its own background image. The label added below does not get in the way of
  // the pointer, since Text switches its raycast target off.
  button.SetTargetGraphic(&image);
  // An empty label creates no child at all, so a later search for a Text under such a button finds
  // none from here.
  if (!label.empty()) {
    // The font follows the button's height: the default 100 units give a size of 40.
    Text& text = CreateText("Label", image.transform(), label, size.y * 0.4f, Color::white(), TextAnchor::MiddleCenter);
    text.rectTransform().Stretch({12, 6}, {12, 6});
    text.SetBold(true);
    text.SetShadow(Color(0, 0, 0, 0.45f), {0, -2});
  }
  return button;
}

ScrollView CreateScrollView(const std::string& name, Transform& parent, Vector2 size, bool horizontal, bool vertical,
                            Color background) {
  Image& bg = CreatePanel(name, parent, background, size);
  ScrollRect& scroll = bg.gameObject().AddComponent<ScrollRect>();
  scroll.SetHorizontal(horizontal);
  scroll.SetVertical(vertical);
  RectTransform& viewport = CreateRect("Viewport", bg.transform());
  viewport.Stretch({8, 8}, {8, 8});
  // The mask sits on the viewport and not on the background, so the content is cut 8 units inside
  // the panel's edge while the panel itself stays whole.
  viewport.gameObject().AddComponent<RectMask>();
  RectTransform& content = CreateRect("Content", viewport.transform());
  // The size given leaves out the viewport's 8-unit margin on both sides: a 400 x 300 view starts
  // with content of 384 x 284. Callers with more to show have to enlarge the content.
  content.Place({0, 1}, {size.x - 16, size.y - 16}, {}, Vector2{0, 1});
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  return {scroll, viewport, content};
}

InputField& CreateInputField(const std::string& name, Transform& parent, ContentType type,
                             const std::string& placeholder, Vector2 size) {
  Image& bg = CreateImage(name, parent, UISkin::Default().field, Color::white(), size);
  bg.SetType(ImageType::Sliced);
  InputField& field = bg.gameObject().AddComponent<InputField>();
  // Long text is cut at the field's edge (the field shows the end of it while editing).
  bg.gameObject().AddComponent<RectMask>();
  // Shared by the text and the placeholder so that both sit alike; a height of 90 gives 40.5.
  const float fontSize = size.y * 0.45f;
  Text& text = CreateText("Text", bg.transform(), "", fontSize, Color::Hex(0x2E2015), TextAnchor::MiddleLeft);
  text.rectTransform().Stretch({20, 6}, {20, 6});
  // Without wrapping, long input stays on one line and runs past its rectangle, where the mask on
  // the background cuts it.
  text.SetWrap(false);
  Text& hint = CreateText("Placeholder", bg.transform(), placeholder, fontSize, Color(0.18f, 0.13f, 0.08f, 0.45f),
                          TextAnchor::MiddleLeft);
  hint.rectTransform().Stretch({20, 6}, {20, 6});
  hint.SetWrap(false);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.SetContentType(type);
  return field;
}

}  // namespace kw::ui
