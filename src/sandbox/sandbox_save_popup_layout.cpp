/*
 * Builds the save pop-up's widget tree and hands the parts its component works with to SetView.
 * The component sits on the full-screen blocker, with the main panel, both name prompts and the
 * toasts beneath it. Slot rows are not made here: the list's content starts empty, and the
 * component fills and sizes it when enabled. Buttons reach the component through a Ref checked at
 * click time.
 */
#include "sandbox/sandbox_save_popup_layout.h"

#include <string>

#include "core/sandbox_slots.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "sandbox/sandbox_save_popup_ui.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

using namespace palette;
using namespace kit;
using Sound = AudioManager::SoundUI::Sound;

namespace {

constexpr Vector2 PanelSize{1400, 980};

// The two parts of a prompt the pop-up needs later: the root it shows and hides, and the field it
// reads the name from.
struct Prompt {
  GameObject& root;
  ui::InputField& field;
};

// A name prompt over the list: the field (one line, the name's limit) and Cancel beside confirm.
Prompt NamePrompt(const std::string& name, Transform& parent, const std::string& title, const std::string& confirm,
                  SandboxSaveGamePopupMenuUI& popup, void (SandboxSaveGamePopupMenuUI::*onConfirm)()) {
  // One builder serves both prompts; the member pointer onConfirm decides whether confirming makes
  // a new save or overwrites one.
  constexpr Vector2 size{1000, 520};
  ui::Image& dim = CreateBlocker(name, parent);
  Panel panel = CreatePanel(name + "Panel", dim.transform(), size, title, BandDark);
  FitToWidth(panel.title, 48);
  Transform& p = panel.panel.transform();
  ui::InputField& field = ui::CreateInputField("Name", p, ui::ContentType::Standard, "Name of the battlefield", {860, 100});
  field.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {860, 100}, {0, 30});
  field.SetCharacterLimit(SandboxLevelNameLimit);
  Ref<SandboxSaveGamePopupMenuUI> ref(popup);
  Transform& row = CreateButtonRow(p, size.x - 100, 50).transform();
  // Both prompts share this handler, which hides whichever of them is open.
  CreateButton("CancelSave", row, "Cancel", {340, 110}, Olive, Sound::BackClick, [ref] {
    if (auto* s = ref.Get()) s->OnClickCancelSave();
  });
  CreateButton(name + "Confirm", row, confirm, {340, 110}, Green, Sound::StandardClick, [ref, onConfirm] {
    if (auto* s = ref.Get()) (s->*onConfirm)();
  });
  return {dim.gameObject(), field};
}

}  // namespace

SandboxSaveGamePopupMenuUI& BuildSandboxSavePopup(Transform& canvas) {
  ui::Image& root = CreateBlocker("SandboxSavePopup", canvas);
  // Being on the root object, the component can hide the panel, prompts and toasts together by
  // deactivating its own object.
  auto& popup = root.gameObject().AddComponent<SandboxSaveGamePopupMenuUI>();
  Panel panel = CreatePanel("SavePanel", root.transform(), PanelSize, "Save the battlefield", BandDark);
  Transform& p = panel.panel.transform();
  Ref<SandboxSaveGamePopupMenuUI> ref(popup);
  ui::Button& close = CreateButton("CloseSave", p, "", {100, 100}, Rust, Sound::BackClick, [ref] {
    if (auto* s = ref.Get()) s->OnClickClose();
  });
  close.GetComponent<ui::RectTransform>()->Place({1, 1}, {100, 100}, {-20, -20}, Vector2{1, 1});
  CreateLabel("Cross", close.transform(), "\xC3\x97", 70, Parchment, ui::TextAnchor::MiddleCenter, {100, 100}, true);

  ui::Text& current = CreateLabel("CurrentGame", p, "", 40, Ink, ui::TextAnchor::MiddleLeft, {PanelSize.x - 80, 70}, true);
  current.rectTransform().Place({0.5f, 1}, {PanelSize.x - 80, 70}, {0, -TitleBandHeight - 14}, Vector2{0.5f, 1});
  current.SetRichText(false);  // it ends with the name as typed

  // The name label begins 14 below the title band and is 70 tall, so it ends at 84; starting the
  // list at 100 leaves a gap of 16.
  const float listTop = TitleBandHeight + 100;
  ui::ScrollView view = ui::CreateScrollView("SlotList", p, {PanelSize.x - 40, PanelSize.y - listTop - 20}, false, true,
                                             Color::clear());
  RectOf(view.scroll).Stretch({20, 20}, {20, listTop});
  // Anchored across the top edge with its pivot at the top, the content keeps the view's width and
  // grows downwards when SetupSaveSlots sets its height.
  view.content.SetAnchors({0, 1}, {1, 1});
  view.content.SetPivot({0.5f, 1});
  view.content.SetSizeDelta({0, 0});
  view.content.SetAnchoredPosition({0, 0});
  auto& column = view.content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  column.SetPadding({8, 8, 8, 8});
  column.SetSpacing(12);

  Prompt fresh = NamePrompt("NewSave", root.transform(), "Save as a new battlefield", "Save", popup,
                            &SandboxSaveGamePopupMenuUI::OnClickNewSave);
  Prompt overwrite = NamePrompt("OverwriteSave", root.transform(), "Save over this battlefield", "Save over", popup,
                                &SandboxSaveGamePopupMenuUI::OnClickOverwriteSave);
  ToastUI& toast = CreateToast("NoNameToast", root.transform(), "Give the battlefield a name", {900, 100}, 40);
  // Made without text because the message depends on the export's result; OnClickShareSlot sets it
  // before each showing.
  ToastUI& shared = CreateToast("SharedToast", root.transform(), "", {1500, 130}, 40);
  if (auto* text = shared.gameObject().GetComponentInChildren<ui::Text>(true)) {
    text->SetRichText(false);  // a path, as it is
    text->SetFontSize(34);
  }
  // These values fill View by position, so their order must match its fields. The row width is
  // 1400 - 40 - 16 = 1344: the list's side margins of 20 each, then the column's padding of 8
  // each.
  popup.SetView({&current, &view.content, PanelSize.x - 40 - 16, &toast, &fresh.root, &fresh.field, &overwrite.root,
                 &overwrite.field, &shared});
  return popup;
}

}  // namespace kw
