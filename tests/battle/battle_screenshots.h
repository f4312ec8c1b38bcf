#pragma once
// A battle drawn at its parameter's size, for suites that write pictures into the folder
// $KW_BATTLE_SHOTS names; they skip themselves without it.
#include <filesystem>
#include <string>

#include "battle/battle_fixture.h"
#include "harness/screenshots.h"
#include "platform/render/render_system.h"

namespace kw::test {

class BattleScreenshots : public BattleFixture, public ::testing::WithParamInterface<PixelSize> {
 protected:
  void SetUp() override {
    auto folder = ScreenshotFolder("KW_BATTLE_SHOTS");
    if (!folder) GTEST_SKIP() << "set KW_BATTLE_SHOTS to a folder to write the pictures";
    _dir = *folder;
    h.engine().System<RenderSystem>().SetDefaultOutputSize(GetParam());
    BattleFixture::SetUp();
  }
  void Shot(const std::string& name) { WriteScreenshot(h, _dir, name, GetParam()); }

 private:
  std::filesystem::path _dir;
};

}  // namespace kw::test
