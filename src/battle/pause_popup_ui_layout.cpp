// The pause pop-up's panel: the campaign on the band, the level under it, a wide resume button
// and a row of restart, the sound switch and the way out; over it, hidden, the small question
// the way out asks.
#include "battle/pause_popup_ui.h"
#include "battle/popup_ui_parts.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

namespace {

using namespace kit;
using namespace palette;
using namespace popup_ui;
using Sound = AudioManager::SoundUI::Sound;

// The button row takes 100 less than this width, 1060. Restart, sound and one way out need 300 +
// 180 + 300 = 780; with both ways out showing it would be 1080, too wide.
constexpr Vector2 PanelSize{1160, 720};
constexpr Vector2 ConfirmSize{860, 480};

// Its own dim over the pause panel, so the buttons under it take no tap while it asks.
GameObject& BuildLeaveConfirm(Transform& root, Ref<PausePopupUI> self) {
  ui::Image& dim = CreateBlocker("LeaveConfirm", root);
  Panel ask = CreatePanel("LeavePanel", dim.transform(), ConfirmSize, "Leave the battle?", BandDark);
  Transform& panel = ask.panel.transform();
  ui::Text& note = CreateLabel("Note", panel, "This battle will be lost.", 46, InkSoft, ui::TextAnchor::MiddleCenter,
                               {ConfirmSize.x - 80, 90});
  // Hung from the panel's top centre by its own top edge, so the note starts 40 units below the
  // title band whatever the band's height.
  note.rectTransform().Place({0.5f, 1}, {ConfirmSize.x - 80, 90}, {0, -TitleBandHeight - 40}, Vector2{0.5f, 1});
  ui::RectTransform& row = CreateButtonRow(panel, ConfirmSize.x - 100, 48, 48);
  CreateButton("CancelLeave", row.transform(), "No", {300, ButtonHeight}, Olive, Sound::StandardClick,
               [self] { if (self) self->OnClickCancelLeave(); });
  CreateButton("ConfirmLeave", row.transform(), "Yes", {300, ButtonHeight}, Rust, Sound::BackClick,
               [self] { if (self) self->OnClickConfirmLeave(); });
  return dim.gameObject();
}

}  // namespace

// Creates the objects first, collecting pointers to them in a local Parts, and hands these to the
// pop-up near the end. The click handlers need only the Ref, so they can be attached before that.
PausePopupUI& BuildPausePopupUI(Transform& canvas) {
  ui::Image& root = CreateBlocker("PauseMenu", canvas);
  auto& popup = root.gameObject().AddComponent<PausePopupUI>();
  Panel main = CreatePanel("PausePanel", root.transform(), PanelSize, PausePopupUI::DefaultHeadline, BandDark);
  Transform& panel = main.panel.transform();
  PausePopupUI::Parts parts;
  // The band's title doubles as the headline label: it starts as the default text and is
  // overwritten when the pop-up opens on a sandbox or campaign battle.
  parts.headlineLabel = &main.title;
  LevelLines lines = CreateLevelLines(panel, PanelSize.x);
  parts.levelNameLabel = &lines.name;
  parts.levelLabel = &lines.number;

  Ref<PausePopupUI> self(popup);
  ui::Button& resume = CreateButton("Resume", panel, "Resume", {640, 130}, Olive, Sound::StandardClick,
                                    [self] { if (self) self->OnClickResume(); });
  // The button's top edge lies 190 units under the title band, below the level lines, and its
  // bottom edge at 190 + 130 = 320.
  resume.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {640, 130}, {0, -TitleBandHeight - 190}, Vector2{0.5f, 1});

  ui::RectTransform& row = CreateButtonRow(panel, PanelSize.x - 100, 56, 32);
  CreateButton("Restart", row.transform(), "Restart", {300, ButtonHeight}, Rust, Sound::StandardClick,
               [self] { if (self) self->OnClickRestart(); });
  ui::Button& sound = CreateButton("Sound", row.transform(), "", {180, ButtonHeight}, Steel, Sound::StandardClick,
                                   [self] { if (self) self->OnClickToggleSound(); });
  // Both icons sit on the one sound button; ShowAudioIcons switches one on and the other off at
  // each opening and after each toggle.
  parts.audioEnabledIcon = &CreateIcon("On", sound.transform(), icons::SoundOn, {84, 84}).gameObject();
  parts.audioDisabledIcon = &CreateIcon("Off", sound.transform(), icons::SoundOff, {84, 84}).gameObject();
  parts.homeButton = &CreateButton("Leave", row.transform(), "Leave", {300, ButtonHeight}, Steel, Sound::BackClick,
                                   [self] { if (self) self->OnClickBackToLevelSelection(); })
                          .gameObject();
  parts.sandboxButton = &CreateButton("Sandbox", row.transform(), "Editor", {300, ButtonHeight}, Steel,
                                      Sound::BackClick, [self] { if (self) self->OnClickCreative(); })
                             .gameObject();
  // Leave and Editor share the row's last place. This start state lasts until OnEnable finds a
  // level and picks one of them.
  parts.sandboxButton->SetActive(false);
  parts.leaveConfirm = &BuildLeaveConfirm(root.transform(), self);
  // The pop-up copies parts, so leaveConfirm must be set by now: with a null there, AskToLeave
  // would leave the battle without asking.
  popup.SetParts(parts);
  // The key handler lives on the canvas because it must also run while the pop-up's own object is
  // inactive, which is when Escape has to open it.
  canvas.gameObject().AddComponent<PauseKeyUI>().SetPausePopup(popup);
  return popup;
}

}  // namespace kw
