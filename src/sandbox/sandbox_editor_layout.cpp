/*
 * Builds the editor's screen: one canvas with its widgets, and an eraser cursor that stands
 * outside it. BuildSandboxEditorUI creates the canvas, then BuildBar and BuildTools hang their
 * widgets under it and write pointers to them into the same SandboxEditorUI. Those pointers own
 * nothing; the objects belong to the scene. Exit, flip and eraser call the manager through
 * OnManager, while set-up, save and Play leave here without a handler.
 */
#include "sandbox/sandbox_editor_layout.h"

#include "battle/bar_cancel_effect.h"
#include "platform/core/engine.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"
#include "sandbox/sandbox_item_art.h"
#include "sandbox/sandbox_item_button_ui.h"
#include "sandbox/sandbox_scroll_rect.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

using Sound = AudioManager::SoundUI::Sound;
constexpr float Margin = 24;
constexpr float RowSpacing = 18;

// A handler that runs while the manager lives.
std::function<void()> OnManager(SandboxManager& manager, void (SandboxManager::*handler)()) {
  // The lambda holds a Ref, not the bare reference, so a click after the manager is gone finds
  // null and does nothing.
  return [ref = Ref<SandboxManager>(manager), handler] {
    if (SandboxManager* m = ref.Get()) (m->*handler)();
  };
}

void BuildBar(Transform& canvas, SandboxEditorUI& out) {
  ui::Image& bar = ui::CreateImage("BuildBar", canvas, {}, palette::DarkPanel, {1920, SandboxBuildBarHeight});
  ui::RectTransform& barRect = bar.rectTransform();
  // Anchors from (0, 0) to (1, 0) make the width follow the canvas, and a size delta of 0 in x
  // adds nothing to it, so the 1920 given at creation is not a fixed width.
  barRect.SetAnchors({0, 0}, {1, 0});
  barRect.SetPivot({0.5f, 0});
  barRect.SetSizeDelta({0, SandboxBuildBarHeight});
  barRect.SetAnchoredPosition({0, 0});
  out.parts.bar = &barRect;
  ui::Image& lip = ui::CreateImage("Lip", bar.transform(), {}, palette::Khaki.WithAlpha(0.45f), {1920, 4});
  lip.rectTransform().SetAnchors({0, 1}, {1, 1});
  lip.rectTransform().SetPivot({0.5f, 1});
  lip.rectTransform().SetSizeDelta({0, 4});
  lip.rectTransform().SetAnchoredPosition({0, 0});
  lip.SetRaycastTarget(false);

  ui::ScrollView view = ui::CreateScrollView("SandboxItems", bar.transform(), {1920, SandboxBuildBarHeight}, true, false,
                                             Color(0, 0, 0, 0));
  view.scroll.GetComponent<ui::RectTransform>()->Stretch({Margin, 0}, {Margin, 0});
  auto& wrapper = view.scroll.gameObject().AddComponent<SandboxScrollRect>();
  out.parts.itemsScrollRect = &wrapper;
  auto& layout = view.content.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(RowSpacing);
  // Centres the buttons in the bar's height: (190 - 150) / 2 leaves 20 above and below, and the
  // same 20 at either end of the row.
  const float pad = (SandboxBuildBarHeight - SandboxItemButtonSize) / 2;
  layout.SetPadding({pad, pad, pad, pad});
  layout.SetChildAlignment(ui::TextAnchor::MiddleLeft);
  view.content.SetSizeDelta({0, SandboxBuildBarHeight});
  out.parts.itemsLayout = &view.content;

  // Covers the whole bar but takes no raycasts, so the item buttons and the scrolling still get
  // the pointer while it shows. It starts inactive.
  ui::Image& cancel = ui::CreateImage("BarCancelEffect", bar.transform(), {}, palette::Rust.WithAlpha(80.0f / 255));
  cancel.rectTransform().Stretch();
  cancel.SetRaycastTarget(false);
  cancel.gameObject().AddComponent<BarCancelEffect>().Background = &cancel;
  cancel.gameObject().SetActive(false);
  out.parts.barCancelEffect = &cancel.gameObject();
}

// Returns the icon and not the button, because the callers keep the image in the manager's parts,
// where its sprite can be exchanged. The icon is 116 - 28 = 88 square.
ui::Image& ToolButton(const std::string& name, Transform& row, const Sprite& icon, std::function<void()> onClick) {
  const Vector2 size{SandboxToolButtonSize, SandboxToolButtonSize};
  ui::Button& button = kit::CreateButton(name, row, "", size, palette::BarWell, Sound::StandardClick, std::move(onClick));
  return kit::CreateIcon("Icon", button.transform(), icon, size - Vector2{28, 28});
}

void BuildTools(Transform& canvas, SandboxManager& manager, SandboxEditorUI& out) {
  ui::Button& exit = kit::CreateButton("ExitSandbox", canvas, "", kit::BackButtonSize, palette::Rust, Sound::BackClick,
                                       OnManager(manager, &SandboxManager::OnClickExitSandbox));
  exit.GetComponent<ui::RectTransform>()->Place({0, 1}, kit::BackButtonSize, {Margin, -Margin}, Vector2{0, 1});
  kit::CreateIcon("Arrow", exit.transform(), icons::Back, {64, 64});

  // The five buttons take 116 + 116 + 210 + 210 + 260 = 912 and their four gaps 4 * 18 = 72, so
  // 984 of the 1200 is used. The row is right-aligned, which leaves the spare 216 on its left.
  const float width = 1200;
  ui::RectTransform& row = ui::CreateRect("Tools", canvas, {width, SandboxToolButtonSize});
  row.Place({1, 1}, {width, SandboxToolButtonSize}, {-Margin, -Margin}, Vector2{1, 1});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(RowSpacing);
  layout.SetChildAlignment(ui::TextAnchor::MiddleRight);
  out.toolRow = &row;
  out.parts.flipIcon =
      &ToolButton("Flip", row.transform(), SandboxToolIcon(SandboxTool::Flip, false), OnManager(manager, &SandboxManager::OnClickFlip));
  out.parts.eraserIcon = &ToolButton("Eraser", row.transform(), SandboxToolIcon(SandboxTool::Eraser, false),
                                     OnManager(manager, &SandboxManager::OnClickEraser));
  const Vector2 textSize{210, SandboxToolButtonSize};
  out.setupButton = &kit::CreateButton("Setup", row.transform(), "Set up", textSize, palette::Steel,
                                       Sound::StandardClick, nullptr);
  out.saveButton =
      &kit::CreateButton("Save", row.transform(), "Save", textSize, palette::Steel, Sound::StandardClick, nullptr);
  const Vector2 playSize{260, SandboxToolButtonSize};
  out.playButton =
      &kit::CreateButton("Play", row.transform(), "Play", playSize, palette::Green, Sound::StandardClick, nullptr);
}

// The cursor is a sprite in the world and no child of the canvas. Order 400 draws it over sprites
// of lower order, and it stays inactive until it is needed.
GameObject& BuildEraserEffect() {
  GameObject& cursor = CreateObject("EraserEffect");
  auto& sr = cursor.AddComponent<SpriteRenderer>();
  sr.SetSprite(SandboxToolIcon(SandboxTool::Eraser, true));
  sr.SetSortingOrder(400);
  cursor.SetActive(false);
  return cursor;
}

}  // namespace

SandboxEditorUI BuildSandboxEditorUI(SandboxManager& manager) {
  GameObject& canvasObject = ui::CreateCanvas("SandboxCanvas");
  Transform& canvas = canvasObject.transform();
  SandboxEditorUI out;
  out.parts.mainCanvas = canvasObject.GetComponent<ui::RectTransform>();
  BuildBar(canvas, out);
  BuildTools(canvas, manager, out);
  out.parts.itemDragHintToast = &CreateToast("ItemDragHintToast", canvas, "Pull the item up out of the bar onto the field",
                                             {1000, 100}, SandboxBuildBarHeight + 120, 50);
  out.parts.eraserEffect = &BuildEraserEffect();
  return out;
}

}  // namespace kw
