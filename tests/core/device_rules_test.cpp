/*
 * Checks the rules that depend on the device: the unit capacity, which links may be opened, and
 * what counts as a link opened. The first tests use a fake device, installed in place of the real
 * one where OpenLink has to find it, and remove it again at the end. The last one runs the real
 * desktop opener against a launcher script of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/game_manager.h"
#include "platform/device/device_services.h"
#include "platform/log/log.h"

namespace kw {
namespace {

// Answers with the platform and memory it was given. It records an address even when hasBrowser
// makes it report failure, so a link refused by OpenLink can be told from one the device did not
// open.
struct FakeDevice : DeviceServices {
  std::string platform;
  int memory = 0;
  bool hasBrowser = true;
  std::vector<std::string> opened;
  FakeDevice(std::string p, int m) : platform(std::move(p)), memory(m) {}
  std::string Platform() const override { return platform; }
  int SystemMemoryMB() const override { return memory; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return hasBrowser;
  }
};

TEST(GameManagerRules, MaxUnitCapacityDependsOnAndroidMemory) {
  struct Case {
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
  // Taken before the pointer is moved away, so the test can read the record while the fake is
  // installed.
  FakeDevice& device = *owned;
  DeviceServices::Install(std::move(owned));
  EXPECT_TRUE(OpenLink("https://example.org/terms"));
  // The scheme is matched whatever its case, and the address is passed on as written.
  EXPECT_TRUE(OpenLink("HTTP://example.org/privacy"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open; rm -rf ~", "https://",
                          "https://example.org/a b", "ftp://example.org", ""}) {
    EXPECT_FALSE(OpenLink(bad)) << bad;
  }
  // Exactly the two accepted links, in order: the refused ones never reached the device.
  EXPECT_EQ(device.opened, (std::vector<std::string>{"https://example.org/terms", "HTTP://example.org/privacy"}));
  // Leaves no fake behind for later tests that use DeviceServices::Current().
  DeviceServices::Install(nullptr);
}

TEST(GameManagerRules, ALinkNoBrowserTookIsLoggedWithItsAddress) {
  auto owned = std::make_unique<FakeDevice>("Linux", 8000);
  owned->hasBrowser = false;
  DeviceServices::Install(std::move(owned));
  // Has to exist before OpenLink runs to catch the line it logs.
  LogCapture log;
  EXPECT_FALSE(OpenLink("https://example.org/terms"));
  EXPECT_TRUE(log.Contains("could not open the link https://example.org/terms"));
  DeviceServices::Install(nullptr);
}

#ifdef __linux__
// The desktop hands links to xdg-open and takes its word: a launcher that is missing or gives up
// is a link not opened (the toolkit's own opener answers yes to both).
TEST(DesktopLinks, OnlyALauncherThatSucceedsCountsAsOpened) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kw-xdg-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const char* oldPath = std::getenv("PATH");
  // Copied, because setenv may invalidate the pointer getenv returned.
  const std::string savedPath = oldPath ? oldPath : "";
  // With this folder alone on the path, an xdg-open installed on the machine cannot be found.
  setenv("PATH", dir.c_str(), 1);
  auto launcher = [&](const char* script) {
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is run. Each call replaces the script before it.
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\n" << script << "\n";
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  };
  EXPECT_FALSE(DeviceServices::Current().OpenUrl("https://example.org/a")) << "no launcher";
  launcher("exit 3");
  EXPECT_FALSE(DeviceServices::Current().OpenUrl("https://example.org/a")) << "no browser";
  launcher("exit 0");
  EXPECT_TRUE(DeviceServices::Current().OpenUrl("https://example.org/a"));
  setenv("PATH", savedPath.c_str(), 1);
  std::filesystem::remove_all(dir);
}
#endif

}  // namespace
}  // namespace kw
