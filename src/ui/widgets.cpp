#include "menus/menu_widgets.h"

#include "menus/menu_art.h"
#include "platform/core/engine.h"

namespace kw::menu_widgets {

using namespace menu_style;

ui::RectTransform& RectOf(Component& c) { return *c.gameObject().GetComponent<ui::RectTransform>(); }

void ShowChosen(ui::Image* face, ui::Text* label, bool chosen) {
  if (face) face->SetColor(chosen ? Green : Beige);
  if (label) label->SetColor(chosen ? Color::white() : Ink);
}

void RemoveListItem(Component& item, ui::Button* button) {
  if (button) button->OnClick().RemoveAllListeners();
  item.gameObject().SetActive(false);
  Destroy(item.gameObject());
}

GameObject& CreateMenu(const std::string& name, Transform& canvas, bool veil) {
  ui::RectTransform& root = ui::CreateRect(name, canvas);
  root.Stretch();
  if (veil) {
    ui::Image& dim = ui::CreateImage("Veil", root.transform(), {}, Veil);
    dim.rectTransform().Stretch();
  }
  root.gameObject().SetActive(false);
  return root.gameObject();
}

Header CreateHeader(Transform& menu, const std::string& title) {
  ui::Button& back = ui::CreateButton("Back", menu, "", {150, 100}, Rust);
  back.GetComponent<ui::RectTransform>()->Place({0, 1}, {150, 100}, {40, -24}, Vector2{0, 1});
  CreateIcon("Arrow", back.transform(), menu_art::Back, {64, 64});
  ui::Text& heading = CreateLabel("Title", menu, title, 64, Parchment, ui::TextAnchor::MiddleLeft, {1200, 100}, true);
  heading.rectTransform().Place({0, 1}, {1200, 100}, {220, -24}, Vector2{0, 1});
  heading.SetShadow(Color(0, 0, 0, 0.6f), {3, -3});
  return {back, heading};
}

ui::Image& CreateIcon(const std::string& name, Transform& parent, const Sprite& sprite, Vector2 size) {
  ui::Image& icon = ui::CreateImage(name, parent, sprite, Color::white(), size);
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  return icon;
}

ui::Image& CreateIcon(const std::string& name, Transform& parent, std::string_view sprite, Vector2 size) {
  return CreateIcon(name, parent, MenuSprite(sprite), size);
}

ui::Button& CreateMenuButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                             Color color, float fontSize) {
  ui::Button& button = ui::CreateButton(name, parent, label, size, color);
  if (auto* text = button.gameObject().GetComponentInChildren<ui::Text>(); text && fontSize > 0) text->SetFontSize(fontSize);
  return button;
}

ui::Text& CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize, Color color,
                      ui::TextAnchor alignment, Vector2 size, bool bold) {
  ui::Text& label = ui::CreateText(name, parent, text, fontSize, color, alignment, size);
  label.SetBold(bold);
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace kw::menu_widgets
