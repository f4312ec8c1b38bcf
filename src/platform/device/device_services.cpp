#include "platform/device/device_services.h"

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_platform.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <chrono>
#include <thread>
#include <vector>

#if defined(__unix__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#define KW_OPEN_WITH_XDG 1
extern char** environ;
#endif

namespace kw {

namespace {

#ifdef KW_OPEN_WITH_XDG
// SDL hands the address to xdg-open from a grandchild it does not wait for, so it answers
// "opened" even when there is no xdg-open or no browser. We start xdg-open ourselves and give
// it a moment: a launcher that is missing or gives up at once is a link not opened. One still
// running then (a browser started in its place) counts as opened and is reaped later.
class XdgOpener {
 public:
  bool Open(const std::string& url) {
    ReapFinished();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
      spdlog::warn("could not start xdg-open: {}", std::strerror(error));
      return false;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kVerdictWait;
    do {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        spdlog::warn("xdg-open gave up (status {})", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < giveUp);
    _running.push_back(pid);
    return true;
  }

 private:
  static constexpr auto kVerdictWait = std::chrono::milliseconds(400);
  void ReapFinished() {
    std::erase_if(_running, [](pid_t pid) {
      int status = 0;
      return waitpid(pid, &status, WNOHANG) != 0;
    });
  }
  std::vector<pid_t> _running;
};
#endif

class SdlDevice final : public DeviceServices {
 public:
  std::string Platform() const override { return SDL_GetPlatform(); }
  int SystemMemoryMB() const override { return SDL_GetSystemRAM(); }
  bool OpenUrl(const std::string& url) override {
#ifdef KW_OPEN_WITH_XDG
    return _xdg.Open(url);
#else
    return SDL_OpenURL(url.c_str()) == 0;
#endif
  }

 private:
#ifdef KW_OPEN_WITH_XDG
  XdgOpener _xdg;
#endif
};

std::unique_ptr<DeviceServices>& Slot() {
  static std::unique_ptr<DeviceServices> device = std::make_unique<SdlDevice>();
  return device;
}
}  // namespace

DeviceServices& DeviceServices::Current() { return *Slot(); }
void DeviceServices::Install(std::unique_ptr<DeviceServices> device) {
  // Null puts the SDL device back, so Current has something to dereference. A reference taken from
  // Current earlier dies with the device it named.
  Slot() = device ? std::move(device) : std::make_unique<SdlDevice>();
}

bool IsWebLink(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  // No whitespace or control characters: the address goes to another program.
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

bool OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    spdlog::warn("refused to open a link that is not an http or https address");
    return false;
  }
  if (DeviceServices::Current().OpenUrl(url)) return true;
  spdlog::warn("could not open the link {}: no browser took it", url);
  return false;
}

}  // namespace kw
