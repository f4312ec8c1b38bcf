#include "platform/render/render_device.h"

#include <algorithm>
#include <vector>

namespace kw {
namespace {

uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

// Never freed: caches in static objects ask it while the program exits.
std::vector<RenderDevice*>& LiveDevices() {
  static auto* devices = new std::vector<RenderDevice*>();
  return *devices;
}

}  // namespace

RenderDevice::RenderDevice() : _serial(NextSerial()) { LiveDevices().push_back(this); }

RenderDevice::~RenderDevice() { std::erase(LiveDevices(), this); }

RenderDevice* RenderDevice::Alive(uint64_t serial) {
  for (RenderDevice* d : LiveDevices())
    if (d->_serial == serial) return d;
  return nullptr;
}

}  // namespace kw
