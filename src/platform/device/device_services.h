#pragma once
// What the game asks of the device: its platform and memory, and opening a link in the browser.
// Behind an interface so rules that depend on them can be tested.
#include <memory>
#include <string>
#include <string_view>

namespace kw {

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  // "Android", "Linux", "Windows", ... as SDL names them.
  virtual std::string Platform() const = 0;
  virtual int SystemMemoryMB() const = 0;
  // Hands the address to the system browser; true when it was handed over. On the desktop this
  // may wait a moment (under half a second) for the launcher's verdict.
  virtual bool OpenUrl(const std::string& url) = 0;

  // The process's device (SDL's answers unless a test installed another).
  static DeviceServices& Current();
  static void Install(std::unique_ptr<DeviceServices> device);
};

// Only http and https addresses are links: anything else (file:, javascript:, a command) is refused.
bool IsWebLink(std::string_view url);
// Opens a web link in the browser; refuses and logs anything else, and logs a link no browser took.
bool OpenLink(const std::string& url);

}  // namespace kw
