/*
 * Checks two rules through a fake device: the unit limit chosen from platform and memory, and
 * which links are handed to the platform. The fake reports a fixed platform and memory size and
 * records each URL it is asked to open, so a link test can compare exactly what got through.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/device/device_services.h"

namespace kw {
namespace {

struct FakeDevice : DeviceServices {
  std::string platform;
  int memory = 0;
  std::vector<std::string> opened;
  FakeDevice(std::string p, int m) : platform(std::move(p)), memory(m) {}
  std::string Platform() const override { return platform; }
  int SystemMemoryMB() const override { return memory; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

TEST(GameManagerRules, MaxUnitCapacityDependsOnAndroidMemory) {
  struct Case {
    // The limit is inclusive and tied to Android: 3072 MB gives 500, 3073 MB gives 1500, while iOS
    // with 2048 MB still gets 1500.
    const char* platform;
    int memory;
    int capacity;
  } cases[] = {{"Android", 3072, 500}, {"Android", 2048, 500}, {"Android", 3073, 1500},
               {"Linux", 1024, 1500},  {"iOS", 2048, 1500},    {"Windows", 3072, 1500}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameManager::ComputeMaxUnitCapacity(FakeDevice(c.platform, c.memory)), c.capacity)
        << c.platform << " " << c.memory;
  }
}

TEST(GameManagerRules, OnlyWebLinksAreOpened) {
  auto owned = std::make_unique<FakeDevice>("Linux", 8000);
  // Taken before the pointer is moved into Install, so the test can still read the recorded URLs.
  FakeDevice& device = *owned;
  DeviceServices::Install(std::move(owned));
  EXPECT_TRUE(OpenLink("https://example.org/terms"));
  EXPECT_TRUE(OpenLink("HTTP://example.org/privacy"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open; rm -rf ~", "https://",
                          "https://example.org/a b", "ftp://example.org", ""}) {
    EXPECT_FALSE(OpenLink(bad)) << bad;
  }
  // The upper-case scheme is accepted and passed on unchanged.
  EXPECT_EQ(device.opened, (std::vector<std::string>{"https://example.org/terms", "HTTP://example.org/privacy"}));
  DeviceServices::Install(nullptr);
}

}  // namespace
}  // namespace kw
