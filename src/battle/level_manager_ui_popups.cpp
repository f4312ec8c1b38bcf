// The pop-ups over the field. Pause, victory and defeat are plain panels for now: their title and
// the buttons that lead on (the statistics, rewards and unlocks come with the pop-ups' own
// classes). The briefing is the level's text box.
#include <functional>
#include <string>

#include "audio/button_on_click_sound_ui.h"
#include "audio/play_sound_on_enable_ui.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/level_manager_ui_parts.h"
#include "battle/level_textbox_ui.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "scenes/screen_style.h"

namespace kw::level_ui {

namespace {

// Buttons are sized against this panel: two of them side by side must fit its width.
constexpr Vector2 PanelSize{960, 470};
constexpr Vector2 ButtonSize{380, 116};

// Looks the level manager up at the moment of the click, so the button holds no pointer that could
// outlive its level. Without a level the click does nothing.
void Restart() {
  if (LevelManager::Instance) LevelManager::Instance->RestartLevel();
}

// On from the end of a level: the level selection, or the editor for a sandbox battle.
void Continue() {
  // The order of the cases matters. A sandbox level goes to the editor only if a game manager
  // exists to load it; otherwise it leaves like an ordinary level, through BackToLevelSelection.
  // The main menu is the way out when there is no level at all.
  LevelManager* level = LevelManager::Instance;
  if (level && level->IsSandboxLevel() && GameManager::Instance) GameManager::Instance->LoadSandboxScene();
  else if (level) level->BackToLevelSelection();
  else if (GameManager::Instance) GameManager::Instance->LoadMainMenuScene();
}

// A full-screen dim that takes every tap, with a panel and its title.
ui::Image& BuildShell(Transform& canvas, const std::string& name, const std::string& title, Color titleColor) {
  // Raycasts are left on for this image, which is what keeps taps from reaching the field and the
  // bar behind it.
  ui::Image& dim = ui::CreateImage(name, canvas, {}, Color(0, 0, 0, 0.5f));
  dim.rectTransform().Stretch();
  // The panel is a child of the dim and is what gets returned, so callers add content to it
  // directly and reach the whole pop-up through its parent.
  ui::Image& panel = ui::CreatePanel("Panel", dim.transform(), style::Backdrop.WithAlpha(0.96f), PanelSize);
  panel.rectTransform().Place({0.5f, 0.5f}, PanelSize, {0, 40});
  ui::Text& label = ui::CreateText("Title", panel.transform(), title, 100, titleColor, ui::TextAnchor::MiddleCenter,
                                   {PanelSize.x - 60, 150});
  label.SetBold(true);
  label.SetShadow(Color(0, 0, 0, 0.6f), {3, -3});
  // The title box is 900 wide in the 960 panel, which leaves 30 on each side, and hangs 40 below
  // the top edge.
  label.rectTransform().Place({0.5f, 1}, {PanelSize.x - 60, 150}, {0, -40}, Vector2{0.5f, 1});
  return panel;
}

// A centred row of buttons along the bottom of the panel.
ui::RectTransform& ButtonRow(ui::Image& panel, int count) {
  // Two buttons of 380 and a gap of 30 make 790, which leaves 85 on each side of the panel. A
  // third would need 1200 and overflow it. The 30 here has to match the spacing set on the layout
  // below.
  const float width = ui::LayoutGroup::ContainerLength(count, ButtonSize.x, 30, 0, 0);
  ui::RectTransform& row = ui::CreateRect("Buttons", panel.transform(), {width, ButtonSize.y});
  row.Place({0.5f, 0}, {width, ButtonSize.y}, {0, 60}, Vector2{0.5f, 0});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(30);
  layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
  return row;
}

// The layout group places buttons in the order they are added, so the first call gives the
// leftmost one. The label also serves as the object's name.
void AddButton(ui::RectTransform& row, const std::string& label, Color color, AudioManager::SoundUI::Sound sound,
               std::function<void()> onClick) {
  ui::Button& button = ui::CreateButton(label, row.transform(), label, ButtonSize, color);
  button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(sound);
  (void)button.OnClick().AddListener(std::move(onClick));
}

GameObject& BuildEndPopup(Transform& canvas, const std::string& name, const std::string& title, Color color,
                          AudioManager::SoundUI::Sound sound) {
  ui::Image& panel = BuildShell(canvas, name, title, color);
  ui::RectTransform& row = ButtonRow(panel, 2);
  AddButton(row, "Restart", style::Rust, AudioManager::SoundUI::Sound::StandardClick, Restart);
  AddButton(row, "Continue", style::Olive, AudioManager::SoundUI::Sound::StandardClick, Continue);
  // The panel's parent is the full-screen dim, so switching this one object shows or hides dim,
  // panel and buttons together.
  GameObject& popup = panel.transform().Parent()->gameObject();
  popup.AddComponent<PlaySoundOnEnableUI>().SetSound(sound);
  // Hidden only once it is complete; from then on a single SetActive(true) opens it.
  popup.SetActive(false);
  return popup;
}

}  // namespace

GameObject& BuildPausePopup(Transform& canvas) {
  ui::Image& panel = BuildShell(canvas, "PauseMenu", "Paused", style::Parchment);
  ui::RectTransform& row = ButtonRow(panel, 2);
  GameObject& popup = panel.transform().Parent()->gameObject();
  // The Resume listener keeps this Ref and tests it before use, so if the pop-up is gone the game
  // is still resumed.
  Ref<GameObject> self(popup);
  // Leaving from the pause menu uses the same exit as finishing a level, so a sandbox battle
  // returns to the editor here too.
  AddButton(row, "Leave", style::Rust, AudioManager::SoundUI::Sound::BackClick, Continue);
  AddButton(row, "Resume", style::Olive, AudioManager::SoundUI::Sound::StandardClick, [self] {
    // Both steps belong together: hiding alone would leave the battle paused, and resuming alone
    // would leave the dim over a running field.
    if (self) self->SetActive(false);
    if (LevelManager::Instance) LevelManager::Instance->ResumeGame();
  });
  popup.SetActive(false);
  return popup;
}

// Victory and defeat share one builder and differ only in name, title, colour and sound.
GameObject& BuildWinPopup(Transform& canvas) {
  return BuildEndPopup(canvas, "WinPopup", "Victory", style::Khaki, AudioManager::SoundUI::Sound::LevelVictory);
}

GameObject& BuildDefeatPopup(Transform& canvas) {
  return BuildEndPopup(canvas, "DefeatMenu", "Defeat", Color::Hex(0xD0644F), AudioManager::SoundUI::Sound::LevelDefeat);
}

LevelTextboxUI& BuildBriefing(Transform& canvas) {
  // The whole screen takes the tap that turns the page.
  ui::Button& box = ui::CreateButton("Briefing", canvas, "", {1920, 1080}, Color(0, 0, 0, 0.55f));
  // Stretching replaces the 1920 by 1080 size, so the tap area covers the screen at other aspects
  // too.
  box.GetComponent<ui::RectTransform>()->Stretch();
  // The text box sits on the button's own object, so when it deactivates its game object the page
  // and the tap area vanish with it.
  auto& textbox = box.gameObject().AddComponent<LevelTextboxUI>();
  ui::Image& panel = ui::CreatePanel("Page", box.transform(), style::Parchment, {1400, 420});
  panel.rectTransform().Place({0.5f, 0.5f}, {1400, 420}, {0, 40});
  ui::Text& title = ui::CreateText("Title", panel.transform(), "", 52, style::Ink, ui::TextAnchor::UpperLeft, {1300, 70});
  title.SetBold(true);
  title.rectTransform().Place({0.5f, 1}, {1300, 70}, {0, -50});
  ui::Text& message = ui::CreateText("Message", panel.transform(), "", 40, style::Ink, ui::TextAnchor::UpperLeft, {1300, 260});
  // Messages are free text of unknown length, so they wrap within the 1300-wide box.
  message.SetWrap(true);
  message.rectTransform().Place({0.5f, 1}, {1300, 260}, {0, -140});
  ui::Text& hint = ui::CreateText("Hint", panel.transform(), "Tap to continue", 30, style::Muted,
                                  ui::TextAnchor::MiddleRight, {600, 50});
  hint.rectTransform().Place({1, 0}, {600, 50}, {-40, 40}, Vector2{1, 0});
  // Title and message were created empty; LevelTextboxUI writes the level's texts through these
  // pointers.
  textbox.TitleLabel = &title;
  textbox.MessageLabel = &message;
  LevelTextboxUI* handler = &textbox;
  (void)box.OnClick().AddListener([handler] { handler->OnClickTextboxCanvas(); });
  // Stays hidden until LevelTextboxUI::SetupUI activates it, so a level without a briefing never
  // shows it.
  box.gameObject().SetActive(false);
  return textbox;
}

}  // namespace kw::level_ui
