#include "platform/sprite/atlas_scale.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <memory>
#include <vector>

#include "platform/sprite/atlas_store.h"

namespace kw {
namespace {

struct ScaleState {
  float targets[2] = {0, 0};
  bool background = false;
  AtlasScale::Stats stats;
  std::vector<std::weak_ptr<AtlasStore>> stores;
};

// Never freed: atlases in static objects reach it while the program exits.
ScaleState& State() {
  static auto* state = new ScaleState();
  return *state;
}

int Index(ArtSpace space) { return space == ArtSpace::World ? 0 : 1; }

template <typename Fn>
void ForEachStore(Fn&& fn) {
  auto& stores = State().stores;
  std::erase_if(stores, [](const std::weak_ptr<AtlasStore>& w) { return w.expired(); });
  // A copy: a store may die while visited (the last sprite of an atlas let go).
  std::vector<std::shared_ptr<AtlasStore>> live;
  live.reserve(stores.size());
  for (const auto& w : stores)
    if (auto s = w.lock()) live.push_back(std::move(s));
  for (const auto& s : live) fn(*s);
}

// New pages are uploaded when first drawn: a few atlases a frame keep that from piling up.
constexpr int kInstallsPerFrame = 2;

// Puts finished repaints in place (a few at most, unless waiting), and starts what the targets
// ask of every atlas, as far as painting threads are free. True when one was put in place.
bool Poll(bool wait) {
  ScaleState& state = State();
  int installed = 0;
  ForEachStore([&](AtlasStore& store) {
    if (wait) installed += store.WaitRepaint() ? 1 : 0;
    else if (installed < kInstallsPerFrame) installed += store.PollRepaint() ? 1 : 0;
    store.OnTarget(state.targets[Index(store.Space())], state.background);
  });
  return installed > 0;
}

}  // namespace

void AtlasScale::SetTarget(ArtSpace space, float scale) {
  ScaleState& state = State();
  Poll(false);
  float& current = state.targets[Index(space)];
  scale = std::max(0.0f, scale);
  if (SameScale(scale, current)) return;
  current = scale;
  ForEachStore([&](AtlasStore& store) {
    if (store.Space() == space) store.OnTarget(current, state.background);
  });
}

int AtlasScale::Painters() {
  static const int painters = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
  return painters;
}

int AtlasScale::RepaintsPending() {
  ScaleState& state = State();
  int pending = 0;
  ForEachStore([&](AtlasStore& store) {
    pending += store.RepaintPending(state.targets[Index(store.Space())]) ? 1 : 0;
  });
  return pending;
}

bool AtlasScale::SameScale(float a, float b) {
  if (a == b) return true;
  if (a <= 0 || b <= 0) return false;
  return std::fabs(a / b - 1) <= kTolerance;
}

float AtlasScale::Target(ArtSpace space) { return State().targets[Index(space)]; }

void AtlasScale::SetBackgroundRepaint(bool on) { State().background = on; }
bool AtlasScale::BackgroundRepaint() { return State().background; }

void AtlasScale::FinishRepaints() {
  // A finished repaint frees a painting thread for the next, or its target moved on.
  for (int guard = 0; guard < 10000 && RepaintsPending() > 0; ++guard) Poll(true);
}

const AtlasScale::Stats& AtlasScale::Statistics() { return State().stats; }

namespace atlas_detail {

std::atomic<int>& PaintersBusy() {
  static auto* busy = new std::atomic<int>(0);  // never freed: painting threads may end after exit begins
  return *busy;
}

void Register(const std::shared_ptr<AtlasStore>& store) { State().stores.push_back(store); }

void CountPainted(int pictures, double ms) {
  State().stats.spritesPainted += pictures;
  State().stats.paintMs += ms;
}

void CountRepaint(double ms) {
  State().stats.repaints++;
  State().stats.lastRepaintMs = ms;
}

}  // namespace atlas_detail

}  // namespace kw
