// The question Escape on the title asks: a parchment panel over a veil that takes every tap,
// with "Stay" and "Quit" side by side.
#include "menus/main_menu_ui.h"
#include "menus/menus_layout.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

namespace {

using namespace kit;
using namespace palette;

constexpr Vector2 PanelSize{900, 440};

}  // namespace

void BuildQuitQuestion(MainMenuUI& title, Transform& canvas) {
  ui::Image& root = CreateBlocker("QuitQuestion", canvas);
  Panel main = CreatePanel("QuitPanel", root.transform(), PanelSize, "Leave the front?", BandDark);
  Transform& panel = main.panel.transform();
  ui::Text& body = CreateLabel("Text", panel, "Quit Kestrowan? Your progress is kept.", 38, InkSoft,
                               ui::TextAnchor::MiddleCenter, {PanelSize.x - 80, 70});
  body.rectTransform().Place({0.5f, 0.5f}, {PanelSize.x - 80, 70}, {0, 10});

  Transform& row = CreateButtonRow(panel, PanelSize.x - 100, 50).transform();
  BindClick(CreateMenuButton("StayInGame", row, "Stay", {340, 110}, Olive, ButtonLabelSize), title,
            &MainMenuUI::OnClickQuitQuestionNo, MenuSound::BackClick);
  BindClick(CreateMenuButton("ConfirmQuit", row, "Quit", {340, 110}, Rust, ButtonLabelSize), title,
            &MainMenuUI::OnClickQuit, MenuSound::BackClick);

  title.SetQuitQuestion(root.gameObject());
}

}  // namespace kw
