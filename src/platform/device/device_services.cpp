/*
 * Answers questions about the device through SDL and opens links, with one replaceable instance
 * for the whole process. Slot holds that instance, Current reads it and Install swaps it. OpenLink
 * puts an address through IsWebLink first and calls the installed device only when it passes.
 */
#include "platform/device/device_services.h"

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_platform.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

namespace kw {

namespace {
class SdlDevice final : public DeviceServices {
 public:
  std::string Platform() const override { return SDL_GetPlatform(); }
  int SystemMemoryMB() const override { return SDL_GetSystemRAM(); }
  bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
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
  return DeviceServices::Current().OpenUrl(url);
}

}  // namespace kw
