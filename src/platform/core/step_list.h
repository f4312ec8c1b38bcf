#pragma once
// The components one frame step calls: live, started, of a class that overrides the step, in
// creation order. Owned by the Engine, which keeps membership exact as components start, wake,
// sleep and die, so a pass touches nothing else.
//
// Add and Remove are safe during a pass: a removed component is skipped at once; an added one
// joins from the next pass (Prepare puts it in creation order). Prepare runs between passes only.
#include <cstddef>
#include <vector>

#include "platform/core/component.h"

namespace kw {

class StepList {
 public:
  explicit StepList(FrameStep step) : _step(step) {}

  void Add(Component& c);
  void Remove(Component& c);
  void Prepare();

  template <class Call>
  void ForEach(Call call) {
    // By index and with the count fixed: calls may add (at the end) and remove (leave a hole).
    const size_t n = _items.size();
    for (size_t i = 0; i < n; ++i) {
      // Thousands of components live all over the heap: ask for one a few calls ahead, so
      // reaching its class is not a wait at every call.
      if (i + PrefetchAhead < n) __builtin_prefetch(_items[i + PrefetchAhead]);
      if (Component* c = _items[i]) call(*c);
    }
  }

  size_t Size() const { return _items.size() - _holes; }

 private:
  static constexpr size_t PrefetchAhead = 4;
  static bool Before(const Component* a, const Component* b) { return a->_registryIndex < b->_registryIndex; }
  uint32_t& Slot(Component& c) const { return c._stepSlot[static_cast<int>(_step)]; }

  std::vector<Component*> _items;  // null where a member left
  size_t _ordered = 0;              // _items[0, _ordered) are in creation order; the rest joined since
  size_t _holes = 0;
  FrameStep _step;
};

}  // namespace kw
