/*
 * Builds the shared pieces of menus and pop-ups, larger ones out of smaller: headers and panels
 * use the label and icon makers, and the button with sound wraps the plain menu button. Each maker
 * adds its objects under the given parent and hands back references for the caller to fill or wire
 * up. Menus and blockers start hidden, so the caller must activate them. Icons, labels, title
 * bands and insets are taken out of raycasts so that they do not catch presses meant for what they
 * lie on.
 */
#include "ui/widgets.h"

#include <algorithm>

#include "audio/button_on_click_sound_ui.h"
#include "platform/core/engine.h"
#include "platform/ui/layout_group.h"
#include "ui/icons.h"
#include "ui/palette.h"

namespace kw::kit {

using namespace palette;

// The lookup is dereferenced without a test, so the component must sit on an object that has a
// RectTransform.
ui::RectTransform& RectOf(Component& c) { return *c.gameObject().GetComponent<ui::RectTransform>(); }

// Either pointer may be null, for a choice that has just a face or just a label.
void ShowChosen(ui::Image* face, ui::Text* label, bool chosen) {
  if (face) face->SetColor(chosen ? Green : ParchmentDeep);
  if (label) label->SetColor(chosen ? Color::white() : Ink);
}

// Listeners go first so that a late click cannot reach the item's handler, and hiding it before
// Destroy takes it off the screen straight away. `button` may be null.
void RemoveListItem(Component& item, ui::Button* button) {
  if (button) button->OnClick().RemoveAllListeners();
  item.gameObject().SetActive(false);
  Destroy(item.gameObject());
}

GameObject& CreateMenu(const std::string& name, Transform& canvas, bool veil) {
  ui::RectTransform& root = ui::CreateRect(name, canvas);
  root.Stretch();
  if (veil) {
    // The veil is made before the caller can add anything, so it is the menu's first child.
    ui::Image& dim = ui::CreateImage("Veil", root.transform(), {}, Veil);
    dim.rectTransform().Stretch();
  }
  root.gameObject().SetActive(false);
  return root.gameObject();
}

Header CreateHeader(Transform& menu, const std::string& title) {
  // The back button comes without a click handler; the caller attaches one through the returned
  // Header.
  ui::Button& back = ui::CreateButton("Back", menu, "", BackButtonSize, Rust);
  back.GetComponent<ui::RectTransform>()->Place({0, 1}, BackButtonSize, {40, -24}, Vector2{0, 1});
  CreateIcon("Arrow", back.transform(), icons::Back, {64, 64});
  const Vector2 size{1200, BackButtonSize.y};
  ui::Text& heading =
      CreateLabel("Title", menu, title, HeadingSize, Parchment, ui::TextAnchor::MiddleLeft, size, true, true);
  // Both pieces hang 24 below the top left corner and share a height, so they line up. The button
  // starts at 40, which leaves a gap of 30 before the title.
  heading.rectTransform().Place({0, 1}, size, {BackButtonSize.x + 70, -24}, Vector2{0, 1});
  heading.SetShadow(Color(0, 0, 0, 0.6f), {3, -3});
  return {back, heading};
}

ui::Image& CreateIcon(const std::string& name, Transform& parent, const Sprite& sprite, Vector2 size) {
  ui::Image& icon = ui::CreateImage(name, parent, sprite, Color::white(), size);
  // Keeps the picture's proportions when `size` has a different shape.
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  return icon;
}

ui::Image& CreateIcon(const std::string& name, Transform& parent, std::string_view icon, Vector2 size) {
  return CreateIcon(name, parent, IconSprite(icon), size);
}

ui::Button& CreateMenuButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                             Color color, float fontSize) {
  ui::Button& button = ui::CreateButton(name, parent, label, size, color);
  // A fontSize of zero or less keeps the size the button was created with.
  if (auto* text = button.gameObject().GetComponentInChildren<ui::Text>(); text && fontSize > 0) text->SetFontSize(fontSize);
  return button;
}

ui::Button& CreateButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size,
                         Color color, AudioManager::SoundUI::Sound sound, std::function<void()> onClick) {
  // Low buttons get smaller text: at a height of 50 the label is at most 20, and tall ones stop at
  // ButtonLabelSize.
  ui::Button& button = CreateMenuButton(name, parent, label, size, color, std::min(ButtonLabelSize, size.y * 0.4f));
  button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(sound);
  // An empty onClick adds no listener, so the caller can attach its own later; the click sound is
  // there either way.
  if (onClick) (void)button.OnClick().AddListener(std::move(onClick));
  return button;
}

ui::Text& CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize, Color color,
                      ui::TextAnchor alignment, Vector2 size, bool bold, bool wrap) {
  ui::Text& label = ui::CreateText(name, parent, text, fontSize, color, alignment, size);
  label.SetBold(bold);
  label.SetWrap(wrap);
  label.SetRaycastTarget(false);
  return label;
}

ui::Image& CreateBlocker(const std::string& name, Transform& canvas) {
  ui::Image& dim = ui::CreateImage(name, canvas, {}, Dim);
  // Covers the whole canvas. Its raycast setting is left as CreateImage made it, unlike the kit's
  // icons and bands.
  dim.rectTransform().Stretch();
  dim.gameObject().SetActive(false);
  return dim;
}

Panel CreatePanel(const std::string& name, Transform& parent, Vector2 size, const std::string& title, Color band) {
  ui::Image& panel = ui::CreatePanel(name, parent, Parchment, size);
  panel.rectTransform().Place({0.5f, 0.5f}, size, {0, 0});
  ui::Image& bandImage = ui::CreatePanel("Band", panel.transform(), band, {size.x, TitleBandHeight});
  bandImage.rectTransform().Place({0.5f, 1}, {size.x, TitleBandHeight}, {0, 0}, Vector2{0.5f, 1});
  bandImage.SetRaycastTarget(false);
  ui::Text& label = CreateLabel("Title", bandImage.transform(), title, BandTitleSize, Parchment,
                                ui::TextAnchor::MiddleCenter, {size.x - 80, TitleBandHeight}, true);
  // The 40 kept free at each side matches the size.x - 80 given above: a panel 900 wide has 820
  // for its title.
  label.rectTransform().Stretch({40, 0}, {40, 0});
  label.SetShadow(Color(0, 0, 0, 0.55f), {3, -3});
  return {panel, label};
}

// `bottom` is the row's height above the parent's lower edge. Buttons added as children are spaced
// and centred by the layout group, so they need no positions of their own.
ui::RectTransform& CreateButtonRow(Transform& parent, float width, float bottom, float spacing) {
  ui::RectTransform& row = ui::CreateRect("Buttons", parent, {width, ButtonHeight});
  row.Place({0.5f, 0}, {width, ButtonHeight}, {0, bottom}, Vector2{0.5f, 0});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
  return row;
}

ui::Image& CreateInset(const std::string& name, Transform& panel, Vector2 anchor, Vector2 size, Vector2 position) {
  ui::Image& inset = ui::CreatePanel(name, panel, ParchmentDeep, size);
  inset.rectTransform().Place(anchor, size, position, Vector2{0.5f, 0.5f});
  inset.SetRaycastTarget(false);
  return inset;
}

// Shrinks by 2 at a time and lands on minSize exactly: from 31 with a minimum of 28 it tries 29,
// then 28. Text may still be too wide at the minimum. The size is never raised again, so a label
// reused for shorter text needs its font size reset first.
void FitToWidth(ui::Text& label, float minSize) {
  const float width = label.rectTransform().Size().x;
  while (label.FontSize() > minSize && label.PreferredSize().x > width)
    label.SetFontSize(std::max(minSize, label.FontSize() - 2));
}

}  // namespace kw::kit
