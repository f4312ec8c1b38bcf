// Cost of a UI frame: layout and drawing of a screen of rows (sliced image, icon, label each)
// through the null device, and the event system's ray cast over it. BM_UILayoutAndDraw lays the
// screen out whole every frame, as after any change; BM_UIUnchangedFrame is the frame of a screen
// where nothing changed, whose layout is skipped.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/render/null_render_device.h"
#include "platform/render/render_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace kw::ui {
namespace {

// Building the screen happens entirely in the constructor, so a benchmark that creates one before
// its loop times only the work on finished rows.
struct Screen {
  Engine engine;
  NullRenderDevice device{{1920, 1080}};
  explicit Screen(int rows) {
    engine.System<RenderSystem>().SetDevice(&device);
    GameObject& canvas = CreateCanvas("Canvas");
    ScrollView view = CreateScrollView("List", canvas.transform(), {900, 1000}, false, true);
    auto& list = view.content.gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(10);
    // 90 and 10 repeat the button height below and the spacing set above; change them together, or
    // the content's length no longer matches its rows.
    view.content.SetSize({884, LayoutGroup::ContainerLength(rows, 90, 10, 0, 0)});
    for (int i = 0; i < rows; ++i) {
      Button& row = CreateButton("Row", view.content.transform(), "Row " + std::to_string(i), {884, 90});
      CreateImage("Icon", row.transform(), {}, Color::red(), {60, 60});
    }
    // One frame runs here, ahead of the timed loops, so first-tick work stays out of the figures.
    engine.Tick(1.0 / 60);
  }
};

void BM_UILayoutAndDraw(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RectTransform::LayoutChanged();
    UI().UpdateLayout();
    screen.device.BeginFrame(Color::black());
    UI().Draw(screen.device);
    benchmark::DoNotOptimize(screen.device.FrameStats().triangles);
  }
  state.counters["graphics"] = static_cast<double>(state.range(0) * 4 + 2);
}
BENCHMARK(BM_UILayoutAndDraw)->Arg(50)->Arg(500);

void BM_UIUnchangedFrame(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  const uint64_t passes = UI().LayoutPasses();
  for (auto _ : state) {
    UI().UpdateLayout();
    screen.device.BeginFrame(Color::black());
    UI().Draw(screen.device);
    benchmark::DoNotOptimize(screen.device.FrameStats().triangles);
  }
  state.counters["layout_passes"] = static_cast<double>(UI().LayoutPasses() - passes);
}
BENCHMARK(BM_UIUnchangedFrame)->Arg(50)->Arg(500);

void BM_UIRaycast(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  // The point is the centre of the 1920x1080 device.
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Current().RaycastAll({960, 540}).size());
}
BENCHMARK(BM_UIRaycast)->Arg(50)->Arg(500);

}  // namespace
}  // namespace kw::ui
