// The layout pass runs only when something it reads changed, and then leaves the UI as a pass
// that skips nothing would.
#include <functional>
#include <string>
#include <vector>

#include "harness/layout_check.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/canvas.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

// Builds a small UI and counts layout passes to check that a still screen costs none and that a
// change costs exactly one. The fixture holds a horizontal group, a vertical group and a stretched
// panel with a pinned corner, so that both grouped and anchored elements are covered. Each test
// reads the pass counter, steps frames and reads it again. It then compares the resulting
// rectangles with those of a pass that skips nothing, since a right count alone would not show a
// stale element.
class LayoutPassTest : public UITest {
 protected:
  LayoutPassTest() {
    bar = &CreateRect("Bar", *canvas);
    bar->Place({0, 1}, {600, 140}, {}, Vector2{0, 1});
    row = &bar->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    for (const char* name : {"A", "B", "C"}) items.push_back(&CreateRect(name, bar->transform(), {100, 100}));
    // Inner belongs to no group and follows C through its anchors alone, so a resize of C has to
    // reach one level further down.
    CreateRect("Inner", items[2]->transform()).Stretch({5, 5}, {5, 5});

    list = &CreateRect("List", *canvas);
    list->Place({1, 1}, {300, 500}, {}, Vector2{1, 1});
    column = &list->gameObject().AddComponent<VerticalLayoutGroup>();
    column->SetExpandChildrenAcross(true);
    for (const char* name : {"R0", "R1"}) rows.push_back(&CreateRect(name, list->transform(), {50, 80}));

    panel = &CreateRect("Panel", *canvas);
    panel->Stretch({100, 100}, {100, 100});
    corner = &CreateRect("Corner", panel->transform(), {40, 40});
    corner->Place({1, 1}, {40, 40}, {-10, -10});
    // Building the UI leaves layout work pending. These frames use it up, so that a test's first
    // count starts from a settled screen.
    h.Step(2);
  }
  uint64_t Passes() { return UI().LayoutPasses(); }

  RectTransform *bar = nullptr, *list = nullptr, *panel = nullptr, *corner = nullptr;
  HorizontalLayoutGroup* row = nullptr;
  VerticalLayoutGroup* column = nullptr;
  std::vector<RectTransform*> items, rows;
};

TEST_F(LayoutPassTest, AStillScreenIsNotLaidOutAgain) {
  const uint64_t before = Passes();
  h.Step(30);
  EXPECT_EQ(Passes(), before);
  EXPECT_TRUE(LaidOutAsAWholePassWould());
}

TEST_F(LayoutPassTest, EachChangeIsLaidOutOnceInItsFrameAsAWholePassWould) {
  struct Change {
    std::string what;
    std::function<void()> apply;
    int frames = 1;  // a destroy lands at the end of its frame, and is laid out in the next
  };
  // The entries run in order on one UI that is never reset, so later ones build on earlier ones:
  // showing A again needs it hidden first, and B is already in the list when that group is
  // switched off. A new entry must really alter the state left by those before it, or no pass will
  // follow.
  const std::vector<Change> changes = {
      {"a group's spacing", [&] { row->SetSpacing(25); }},
      {"a group's padding", [&] { column->SetPadding({10, 10, 20, 0}); }},
      {"a child's size", [&] { items[1]->SetSize({160, 90}); }},
      {"a child hidden", [&] { items[0]->gameObject().SetActive(false); }},
      {"a child shown again", [&] { items[0]->gameObject().SetActive(true); }},
      {"a child re-ordered", [&] { items[2]->transform().SetSiblingIndex(0); }},
      {"a child moved to another group", [&] { items[1]->transform().SetParent(&list->transform(), false); }},
      {"a child taken out of the layout", [&] { rows[0]->gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true); }},
      {"a laid-out child moved by its Transform", [&] { items[0]->transform().SetLocalPosition({7, 7, 0}); }},
      {"a new child", [&] { CreateRect("New", bar->transform(), {50, 50}); }},
      {"a child destroyed", [&] { Destroy(rows[1]->gameObject()); }, 2},
      {"a group switched off", [&] { column->SetEnabled(false); }},
      {"a loose element moved", [&] { corner->transform().SetLocalPosition({3, 4, 0}); }},
      {"a parent of laid-out children moved", [&] { bar->transform().SetLocalPosition({40, -30, 0}); }},
      {"a screen canvas moved off its place", [&] { canvas->SetLocalPosition({5, 5, 0}); }},
      {"a parent's size, under a stretched child", [&] { items[2]->SetSize({200, 120}); }},
      {"the output's size", [&] { h.engine().System<RenderSystem>().SetDefaultOutputSize({1280, 1024}); }},
      {"the canvas's reference", [&] { canvas->gameObject().GetComponent<Canvas>()->SetReferenceResolution({1920, 1200}); }},
  };
  for (const Change& change : changes) {
    // Read afresh for each entry, so one wrong count does not make the following entries fail too.
    const uint64_t before = Passes();
    change.apply();
    h.Step(change.frames);
    // No pass means the change went unnoticed; more than one means the layout ran again without
    // need. The destroy gets two frames but must still cost a single pass.
    EXPECT_EQ(Passes(), before + 1) << change.what;
    EXPECT_TRUE(LaidOutAsAWholePassWould()) << change.what;
  }
}

}  // namespace
}  // namespace kw::ui
