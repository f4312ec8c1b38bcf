#include "platform/sprite/atlas_scale.h"

#include <cmath>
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

// Puts finished repaints in place; a store whose target moved on meanwhile starts again.
// True when one was put in place.
bool Poll(bool wait) {
  ScaleState& state = State();
  bool installed = false;
  ForEachStore([&](AtlasStore& store) {
    if (!(wait ? store.WaitRepaint() : store.PollRepaint())) return;
    installed = true;
    store.OnTarget(state.targets[Index(store.Space())], state.background);
  });
  return installed;
}

}  // namespace

void AtlasScale::SetTarget(ArtSpace space, float scale) {
  ScaleState& state = State();
  Poll(false);
  float& current = state.targets[Index(space)];
  scale = std::max(0.0f, scale);
  if (scale == current || (scale > 0 && current > 0 && std::fabs(scale / current - 1) <= kTolerance)) return;
  current = scale;
  ForEachStore([&](AtlasStore& store) {
    if (store.Space() == space) store.OnTarget(current, state.background);
  });
}

float AtlasScale::Target(ArtSpace space) { return State().targets[Index(space)]; }

void AtlasScale::SetBackgroundRepaint(bool on) { State().background = on; }
bool AtlasScale::BackgroundRepaint() { return State().background; }

void AtlasScale::FinishRepaints() {
  // A finished repaint may start another (its target moved on): wait until none runs.
  while (Poll(true)) {}
}

const AtlasScale::Stats& AtlasScale::Statistics() { return State().stats; }

namespace atlas_detail {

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
