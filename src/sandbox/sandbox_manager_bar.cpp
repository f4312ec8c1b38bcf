// The editor's build bar: one button per catalogue item, category after category.
#include "content/sandbox_item_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/sandbox_item_button_ui.h"
#include "sandbox/sandbox_manager.h"

namespace kw {

void SandboxManager::SetupSandboxItemsScrollRect() {
  ui::RectTransform* row = _parts.itemsLayout;
  if (!row) return;
  // Counts across all categories, since they share one row that is sized once at the end.
  int count = 0;
  for (const SandboxItemDatabaseCategory& category : _parts.itemCategories) {
    for (SandboxItemData* item : category.Items) {
      CreateSandboxItemButton(row->transform()).SetupUI(*item);
      ++count;
    }
  }
  // Without a layout group the row is measured with no spacing and no padding. The width has to be
  // set here, after the buttons are counted, for the row to hold them all.
  const auto* layout = row->GetComponent<ui::HorizontalLayoutGroup>();
  const float spacing = layout ? layout->Spacing() : 0;
  const ui::Padding padding = layout ? layout->GetPadding() : ui::Padding{};
  const float width = ui::LayoutGroup::ContainerLength(count, SandboxItemButtonSize, spacing, padding.left, padding.right);
  row->SetSizeDelta({width, SandboxItemButtonSize});
  // Pressing an item button turns the eraser off. The connection is a scoped member, so it ends
  // with the manager whose pointer it captures.
  _onButtonPointerDown = OnSandboxItemButtonPointerDown.Subscribe([this] { UnselectEraserButton(); });
}

}  // namespace kw
