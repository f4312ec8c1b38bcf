// A render device may go before the engine drawing into it (a screen's members in the wrong
// order, the program's end): from then on the engine holds none, and nothing it tears down
// reaches for the device, the text labels whose pictures lived on it included.
#include <gtest/gtest.h>

#include <memory>

#include "harness/game_harness.h"
#include "platform/render/null_render_device.h"
#include "platform/render/render_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace kw {
namespace {

TEST(RenderDeviceLifetime, AnEngineThatOutlivesItsDeviceNeverUsesItAgain) {
  auto harness = std::make_unique<GameHarness>();
  auto device = std::make_unique<NullRenderDevice>(PixelSize{640, 360});
  RenderSystem& renderer = harness->engine().System<RenderSystem>();
  renderer.SetDevice(device.get());
  GameObject& canvas = ui::CreateCanvas("Canvas");
  ui::CreateText("Label", canvas.transform(), "ready", 40);
  harness->Step();
  ASSERT_GT(device->LiveTextures(), 0u) << "the label's picture is on the device";

  device.reset();
  EXPECT_EQ(renderer.Device(), nullptr);
  EXPECT_EQ(renderer.OutputSize(), (PixelSize{1280, 720}));
  harness->Step();  // draws nothing
  harness.reset();  // the label lets go of a picture on no device
}

}  // namespace
}  // namespace kw
