// Layout groups place children from padding, spacing, alignment and cell sizes.
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

// Top-left corner of a child relative to its parent's top-left, y down, and its size.
Rect Slot(RectTransform& child) {
  // Corners come as bottom-left, top-left, top-right, with world y up. Taking the child's top from
  // the parent's top therefore turns y downwards, as the expected rectangles need.
  RectTransform* parent = child.ParentRect();
  Vector2 pc[4], cc[4];
  parent->GetWorldCorners(pc);
  child.GetWorldCorners(cc);
  return {cc[1].x - pc[1].x, pc[1].y - cc[1].y, cc[2].x - cc[1].x, cc[1].y - cc[0].y};
}

TEST_F(UITest, HorizontalAndVerticalGroupsStackChildren) {
  RectTransform& bar = CreateRect("Bar", *canvas);
  // Three cells of 100, two gaps of 10 and padding of 20 and 30 make 3 * 100 + 2 * 10 + 50 = 370.
  bar.Place({0, 1}, {LayoutGroup::ContainerLength(3, 100, 10, 20, 30), 140}, {}, Vector2{0, 1});
  EXPECT_EQ(bar.Width(), 370);
  auto& row = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
  // Left, right, top, bottom: the order shows in the results, as 140 - 5 - 15 leaves the inner
  // height of 120.
  row.SetPadding({20, 30, 5, 15});
  row.SetSpacing(10);
  row.SetChildAlignment(TextAnchor::MiddleLeft);
  RectTransform& a = CreateRect("A", bar.transform(), {100, 100});
  RectTransform& hidden = CreateRect("Hidden", bar.transform(), {100, 100});
  // Hidden sits between A and B among the siblings, so a slot or a gap kept for it would push B
  // beyond x = 130.
  hidden.gameObject().SetActive(false);
  RectTransform& b = CreateRect("B", bar.transform(), {100, 60});
  RectTransform& loose = CreateRect("Loose", bar.transform(), {50, 50});
  loose.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  RectTransform& c = CreateRect("C", bar.transform(), {100, 100});
  UI().UpdateLayout();
  EXPECT_EQ(Slot(a), (Rect{20, 15, 100, 100}));  // inner height 120, centred
  // x is 20 + 100 + 10. y is 5 + (120 - 60) / 2 = 35, so each child is centred by its own height.
  EXPECT_EQ(Slot(b), (Rect{130, 35, 100, 60}));
  EXPECT_EQ(Slot(c), (Rect{240, 15, 100, 100}));

  // Lower-right alignment in a wider bar; the hidden child, once shown, takes its place.
  bar.SetSize({600, 140});
  row.SetChildAlignment(TextAnchor::LowerRight);
  hidden.gameObject().SetActive(true);
  UI().UpdateLayout();
  // The right edge is 600 - 30 = 570, so C starts at 470; its y is 140 - 15 - 100 = 25.
  EXPECT_EQ(Slot(c), (Rect{470, 25, 100, 100}));
  // Four children now take 4 * 100 + 3 * 10 = 430, and 570 - 430 = 140.
  EXPECT_EQ(Slot(a), (Rect{140, 25, 100, 100}));
  EXPECT_EQ(Slot(hidden), (Rect{250, 25, 100, 100}));

  RectTransform& list = CreateRect("List", *canvas);
  list.Place({0, 1}, {300, 500}, {}, Vector2{0, 1});
  auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetPadding({10, 10, 8, 8});
  column.SetSpacing(12);
  // Only the width is stretched, to 300 - 10 - 10 = 280; the rows keep their heights of 80 and 40.
  column.SetExpandChildrenAcross(true);
  RectTransform& r0 = CreateRect("R0", list.transform(), {50, 80});
  RectTransform& r1 = CreateRect("R1", list.transform(), {50, 40});
  UI().UpdateLayout();
  EXPECT_EQ(Slot(r0), (Rect{10, 8, 280, 80}));
  EXPECT_EQ(Slot(r1), (Rect{10, 100, 280, 40}));
}

TEST_F(UITest, GridFillsRowsOrColumnsByItsConstraint) {
  RectTransform& box = CreateRect("Box", *canvas);
  box.Place({0, 1}, {700, 400}, {}, Vector2{0, 1});
  auto& grid = box.gameObject().AddComponent<GridLayoutGroup>();
  grid.SetPadding({10, 10, 20, 20});
  grid.SetCellSize({200, 100});
  grid.SetSpacing({20, 10});
  std::vector<RectTransform*> cells;
  // The children's own 30 x 30 must give way to the cell size.
  for (int i = 0; i < 5; ++i) cells.push_back(&CreateRect("Cell", box.transform(), {30, 30}));

  // Flexible: as many columns as fit (3 in 680).
  UI().UpdateLayout();
  int cols = 0, rows = 0;
  grid.GridShape(5, cols, rows);
  // Three columns need 3 * 200 + 2 * 20 = 640; a fourth would need 860.
  EXPECT_EQ(cols, 3);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(Slot(*cells[0]), (Rect{10, 20, 200, 100}));
  EXPECT_EQ(Slot(*cells[2]), (Rect{450, 20, 200, 100}));
  EXPECT_EQ(Slot(*cells[3]), (Rect{10, 130, 200, 100}));

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  UI().UpdateLayout();
  EXPECT_EQ(Slot(*cells[1]), (Rect{360, 20, 200, 100}));  // 420 used of 680: 130 in
  // The fifth cell is alone in its row yet starts at 10 + 130: the block is centred as a whole,
  // not row by row.
  EXPECT_EQ(Slot(*cells[4]), (Rect{140, 240, 200, 100}));

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 2);
  grid.SetChildAlignment(TextAnchor::UpperLeft);
  grid.SetStartAxis(GridLayoutGroup::StartAxis::Vertical);
  UI().UpdateLayout();
  // With a vertical start axis the second child goes below the first, and the third opens the next
  // column at 10 + 200 + 20 = 230.
  EXPECT_EQ(Slot(*cells[1]), (Rect{10, 130, 200, 100}));
  EXPECT_EQ(Slot(*cells[2]), (Rect{230, 20, 200, 100}));
}

}  // namespace
}  // namespace kw::ui
