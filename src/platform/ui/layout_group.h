#pragma once
// Layout groups place the active children of their object (those without IgnoreLayout) inside
// its rectangle, in the UI system's layout pass (before events and drawing, in a frame where
// something changed). Children keep their own sizes (a grid
// gives them its cell size); the group's own size is the game's to set, for example with
// ContainerLength: insets + item size x count + spacing x (count - 1).
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kw::ui {


struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(Padding p) {
    _padding = p;
    RectTransform::LayoutChanged();
  }
  TextAnchor ChildAlignment() const { return _alignment; }
  void SetChildAlignment(TextAnchor a) {
    _alignment = a;
    RectTransform::LayoutChanged();
  }

  // Places the children now; the UI system's layout pass calls it.
  virtual void ApplyLayout() = 0;

  static float ContainerLength(int count, float itemSize, float spacing, float insetA, float insetB) {
    return insetA + insetB + itemSize * count + spacing * (count > 0 ? count - 1 : 0);
  }

 protected:
  void OnEnable() override { RectTransform::LayoutChanged(); }
  void OnDisable() override { RectTransform::LayoutChanged(); }

  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child's top-left corner at (x, y) from the group's top-left, y down.
  void PlaceChild(RectTransform& child, float x, float y) const;
  float AlignX() const { return (static_cast<int>(_alignment) % 3) * 0.5f; }
  float AlignY() const { return (static_cast<int>(_alignment) / 3) * 0.5f; }

  Padding _padding;
  TextAnchor _alignment = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) {
    _spacing = s;
    RectTransform::LayoutChanged();
  }
  // Children take the group's whole inner size across the axis (rows as wide as a list).
  bool ExpandChildrenAcross() const { return _expandAcross; }
  void SetExpandChildrenAcross(bool on) {
    _expandAcross = on;
    RectTransform::LayoutChanged();
  }
  void ApplyLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  bool _vertical;
  float _spacing = 0;
  bool _expandAcross = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class StartAxis { Horizontal, Vertical };

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 s) {
    _cellSize = s;
    RectTransform::LayoutChanged();
  }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 s) {
    _spacing = s;
    RectTransform::LayoutChanged();
  }
  Constraint GetConstraint() const { return _constraint; }
  void SetConstraint(Constraint c, int count = 1) {
    _constraint = c;
    _constraintCount = count < 1 ? 1 : count;
    RectTransform::LayoutChanged();
  }
  int ConstraintCount() const { return _constraintCount; }
  StartAxis GetStartAxis() const { return _startAxis; }
  void SetStartAxis(StartAxis a) {
    _startAxis = a;
    RectTransform::LayoutChanged();
  }
  // Columns and rows the current children take.
  void GridShape(int count, int& columns, int& rows) const;
  void ApplyLayout() override;

 private:
  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
  StartAxis _startAxis = StartAxis::Horizontal;
};

}  // namespace kw::ui
