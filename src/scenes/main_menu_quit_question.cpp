/*
 * Builds the quit question, a panel with a heading, a line of text and two buttons, and hands it
 * to the title menu. Both buttons call back into MainMenuUI, and Quit calls the same OnClickQuit
 * as the title menu's own Quit button.
 */
#include "menus/main_menu_ui.h"
#include "menus/menu_widgets.h"
#include "scenes/main_menu_scene_parts.h"

namespace kw {

using namespace menu_style;
using namespace menu_widgets;

void BuildQuitQuestion(MainMenuUI& title, Transform& canvas) {
  // A veil over the whole screen takes every touch while the question stands.
  GameObject& question = CreateMenu("QuitQuestion", canvas);
  ui::Image& panel = ui::CreatePanel("Panel", question.transform(), Parchment, {900, 440});
  panel.rectTransform().Place({0.5f, 0.5f}, {900, 440}, {0, 0});
  Transform& p = panel.transform();
  ui::Text& heading = CreateLabel("Title", p, "Leave the front?", 64, Ink, ui::TextAnchor::MiddleCenter, {820, 90}, true);
  heading.rectTransform().Place({0.5f, 1}, {820, 90}, {0, -40}, Vector2{0.5f, 1});
  ui::Text& body = CreateLabel("Text", p, "Quit Kestrowan? Your progress is kept.", 38, InkSoft,
                               ui::TextAnchor::MiddleCenter, {820, 70});
  body.rectTransform().Place({0.5f, 1}, {820, 70}, {0, -140}, Vector2{0.5f, 1});

  ui::Button& stay = CreateMenuButton("StayInGame", p, "Stay", {360, 110}, Olive, 46);
  // Each button is 360 wide and centred 200 from the middle, so it spans 20 to 380 on its side.
  // That leaves 40 between the two and 70 to the panel's edge at 450.
  stay.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {360, 110}, {-200, 50}, Vector2{0.5f, 0});
  BindClick(stay, title, &MainMenuUI::OnClickQuitQuestionNo, MenuSound::BackClick);
  ui::Button& quit = CreateMenuButton("ConfirmQuit", p, "Quit", {360, 110}, Rust, 46);
  quit.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {360, 110}, {200, 50}, Vector2{0.5f, 0});
  BindClick(quit, title, &MainMenuUI::OnClickQuit, MenuSound::BackClick);

  title.SetQuitQuestion(question);
}

}  // namespace kw
