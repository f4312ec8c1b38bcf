/*
 * Works out where the children of a layout group go, anew from their current sizes on each
 * ApplyLayout. LayoutChildren gathers those that take part, the group computes offsets from its
 * top-left corner with y down, and PlaceChild turns each offset into an anchored position. Padding
 * is taken off first, and the alignment then shares out whatever space the children leave.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

// The result follows the hierarchy's order, which is therefore the layout order. Children left out
// take no space and leave no gap.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().Children()) {
    GameObject& go = child->gameObject();
    if (!go.ActiveSelf()) continue;
    if (auto* e = go.GetComponent<LayoutElement>(); e && e->IgnoreLayout()) continue;
    if (auto* r = go.GetComponent<RectTransform>()) out.push_back(r);
  }
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y) const {
  if (child.AnchorMin() != Vector2{0, 1} || child.AnchorMax() != Vector2{0, 1}) {
    // The size is read before the anchors change and written back after. Once both anchors sit at
    // one point the size delta is the size itself, so a stretched child keeps its present
    // dimensions.
    Vector2 size = child.Size();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
  }
  Vector2 size = child.Size(), pivot = child.Pivot();
  // Anchored positions refer to the pivot and run up, hence the pivot offset and the minus. A
  // 100x40 child with a centred pivot placed at (10, 20) gets (60, -40).
  Vector2 want{x + pivot.x * size.x, -(y + (1 - pivot.y) * size.y)};
  // Written only on a difference, so a settled layout does not touch its children every frame.
  if (child.AnchoredPosition() != want) child.SetAnchoredPosition(want);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  Rect r = self->GetRect();
  const float innerW = r.width - _padding.left - _padding.right;
  const float innerH = r.height - _padding.top - _padding.bottom;
  // Done before placing, so the loop below reads the new sizes; a child that fills the inner size
  // has no space left to align across.
  if (_expandAcross) {
    for (RectTransform* c : children) {
      Vector2 s = c->Size();
      if (_vertical && s.x != innerW) c->SetSize({innerW, s.y});
      if (!_vertical && s.y != innerH) c->SetSize({s.x, innerH});
    }
  }
  float total = 0;
  for (RectTransform* c : children) total += _vertical ? c->Height() : c->Width();
  // The empty case is separate because size() is unsigned and 0 - 1 would wrap to a huge number.
  total += _spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
  // With an inner height of 300 and three children of 50 spaced by 10, the total is 170, and
  // middle alignment starts 65 below the top padding. Children too long for the group make the
  // difference negative, so they run over both ends when centred.
  float along = _vertical ? _padding.top + (innerH - total) * AlignY() : _padding.left + (innerW - total) * AlignX();
  for (RectTransform* c : children) {
    Vector2 s = c->Size();
    if (_vertical) {
      PlaceChild(*c, _padding.left + (innerW - s.x) * AlignX(), along);
      along += s.y + _spacing;
    } else {
      PlaceChild(*c, along, _padding.top + (innerH - s.y) * AlignY());
      along += s.x + _spacing;
    }
  }
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
  auto* self = GetComponent<RectTransform>();
  float innerW = self ? self->Width() - _padding.left - _padding.right : 0;
  float innerH = self ? self->Height() - _padding.top - _padding.bottom : 0;
  count = std::max(count, 0);
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      columns = _constraintCount;
      // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
      rows = (count + columns - 1) / columns;
      break;
    case Constraint::FixedRowCount:
      rows = _constraintCount;
      columns = (count + rows - 1) / rows;
      break;
    case Constraint::Flexible:
      if (_startAxis == StartAxis::Horizontal) {
        // n cells have only n - 1 gaps, so one extra spacing makes the division exact: width 320,
        // cells of 100 and gaps of 10 give 330 / 110 = 3 columns. The 0.001 absorbs rounding
        // errors, and the minimum of 1 keeps the next line from dividing by zero.
        columns = std::max(1, static_cast<int>(std::floor((innerW + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        rows = (count + columns - 1) / columns;
      } else {
        rows = std::max(1, static_cast<int>(std::floor((innerH + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y))));
        columns = (count + rows - 1) / rows;
      }
      break;
  }
  rows = std::max(rows, count > 0 ? 1 : 0);
  columns = std::max(columns, count > 0 ? 1 : 0);
}

void GridLayoutGroup::ApplyLayout() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  int columns = 0, rows = 0;
  GridShape(static_cast<int>(children.size()), columns, rows);
  const float innerW = self->Width() - _padding.left - _padding.right;
  const float innerH = self->Height() - _padding.top - _padding.bottom;
  const float usedW = columns * _cellSize.x + std::max(0, columns - 1) * _spacing.x;
  const float usedH = rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
  // The whole block is aligned, not each row, so a part-filled last row still begins at the first
  // column.
  const float x0 = _padding.left + (innerW - usedW) * AlignX();
  const float y0 = _padding.top + (innerH - usedH) * AlignY();
  for (size_t i = 0; i < children.size(); ++i) {
    int index = static_cast<int>(i);
    int col = 0, row = 0;
    if (_startAxis == StartAxis::Horizontal) {
      // Horizontal fills row by row: with 3 columns, index 4 lands in column 1 of row 1. Vertical
      // fills column by column. GridShape gives at least one of each when there are children, so
      // neither divisor is zero.
      col = index % columns;
      row = index / columns;
    } else {
      row = index % rows;
      col = index / rows;
    }
    RectTransform& c = *children[i];
    if (c.Size() != _cellSize) {
      // The anchors must meet at one point before the size delta can stand for the cell size.
      c.SetAnchors({0, 1}, {0, 1});
      c.SetSizeDelta(_cellSize);
    }
    PlaceChild(c, x0 + col * (_cellSize.x + _spacing.x), y0 + row * (_cellSize.y + _spacing.y));
  }
}

}  // namespace kw::ui
