// The briefing's page: the officer's portrait on the left, the level, his name and the page's
// text on the right, the page count and what a tap does along the bottom. The whole screen is
// one button, so a tap anywhere turns the page.
#include "audio/button_on_click_sound_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/popup_ui_parts.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

namespace {

using namespace kit;
using namespace palette;
using namespace popup_ui;
using ui::TextAnchor;

// Narrow enough for a 4:3 screen (1440 canvas units wide) with a margin either side.
constexpr Vector2 PageSize{1380, 560};
constexpr float PortraitSize = 380;
constexpr float TextX = 470, TextWidth = 860;

}  // namespace

LevelTextboxUI& BuildLevelTextboxUI(Transform& canvas) {
  ui::Button& box = ui::CreateButton("Briefing", canvas, "", {1920, 1080}, Dim);
  box.GetComponent<ui::RectTransform>()->Stretch();
  box.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(AudioManager::SoundUI::Sound::StandardClick);
  auto& textbox = box.gameObject().AddComponent<LevelTextboxUI>();

  ui::Image& page = ui::CreatePanel("Page", box.transform(), Parchment, PageSize);
  page.rectTransform().Place({0.5f, 0.5f}, PageSize, {0, 60});
  page.SetRaycastTarget(false);
  ui::Image& frame = ui::CreatePanel("PortraitFrame", page.transform(), BandDark, {PortraitSize, PortraitSize});
  frame.rectTransform().Place({0, 0.5f}, {PortraitSize, PortraitSize}, {50, 0});
  frame.SetRaycastTarget(false);
  ui::Image& portrait = CreateIcon("Talker", frame.transform(), Sprite{}, {PortraitSize - 28, PortraitSize - 28});
  portrait.rectTransform().Place({0.5f, 0.5f}, {PortraitSize - 28, PortraitSize - 28});
  textbox.TalkerIcon = &portrait;

  ui::Text& level = CreateLabel("Level", page.transform(), "", 34, InkSoft, TextAnchor::MiddleLeft, {TextWidth, 50});
  level.rectTransform().Place({0, 1}, {TextWidth, 50}, {TextX, -36}, Vector2{0, 1});
  textbox.LevelLabel = &level;
  ui::Text& title = CreateLabel("Title", page.transform(), "", 56, Ink, TextAnchor::MiddleLeft, {TextWidth, 76}, true);
  title.rectTransform().Place({0, 1}, {TextWidth, 76}, {TextX, -86}, Vector2{0, 1});
  textbox.TitleLabel = &title;
  ui::Text& message = CreateLabel("Message", page.transform(), "", 42, Ink, TextAnchor::UpperLeft, {TextWidth, 270},
                                  false, true);
  message.rectTransform().Place({0, 1}, {TextWidth, 270}, {TextX, -180}, Vector2{0, 1});
  textbox.MessageLabel = &message;
  ui::Text& count = CreateLabel("Page", page.transform(), "", 32, InkSoft, TextAnchor::MiddleLeft, {200, 50});
  count.rectTransform().Place({0, 0}, {200, 50}, {TextX, 34}, Vector2{0, 0});
  textbox.PageLabel = &count;
  ui::Text& hint = CreateLabel("Hint", page.transform(), "", 34, Olive, TextAnchor::MiddleRight, {600, 50}, true);
  hint.rectTransform().Place({1, 0}, {600, 50}, {-50, 34}, Vector2{1, 0});
  textbox.HintLabel = &hint;

  LevelTextboxUI* handler = &textbox;
  (void)box.OnClick().AddListener([handler] { handler->OnClickTextboxCanvas(); });
  box.gameObject().SetActive(false);
  return textbox;
}

}  // namespace kw
