/*
 * Checks that starting logging moves an existing log to a .1 file, so one earlier run is kept.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kw {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Log, ThePreviousRunsLogIsKeptBesideTheNewOne) {
  const auto dir = std::filesystem::temp_directory_path() / "kw_log_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // InitLogging replaces spdlog's process-wide default logger, so the old one is saved and put
  // back for other tests.
  const auto previous = spdlog::default_logger();
  // Two runs could not show the oldest being dropped; after three, the first must be in neither
  // file.
  for (const char* run : {"first run", "second run", "third run"}) {
    InitLogging("kwlog", dir.string(), false);
    spdlog::warn("{}", run);
  }
  spdlog::set_default_logger(previous);
  const std::string now = Read(dir / "kwlog.log"), before = Read(dir / "kwlog.log.1");
  EXPECT_NE(now.find("third run"), std::string::npos) << now;
  EXPECT_EQ(now.find("second run"), std::string::npos) << now;
  EXPECT_NE(before.find("second run"), std::string::npos) << before;
  EXPECT_EQ(before.find("first run"), std::string::npos) << before;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kw
