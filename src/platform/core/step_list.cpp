#include "platform/core/step_list.h"

#include <algorithm>

namespace kw {

void StepList::Add(Component& c) {
  uint32_t& slot = Slot(c);
  if (slot != Component::NotListed) return;
  slot = static_cast<uint32_t>(_items.size());
  _items.push_back(&c);
}

void StepList::Remove(Component& c) {
  uint32_t& slot = Slot(c);
  if (slot == Component::NotListed) return;
  _items[slot] = nullptr;
  slot = Component::NotListed;
  ++_holes;
}

void StepList::Prepare() {
  // The usual case, objects created since the last pass, keeps the order without a sort.
  bool inOrder = true;
  const Component* last = nullptr;
  for (size_t i = _ordered; i-- > 0;) {
    if ((last = _items[i])) break;
  }
  for (size_t i = _ordered; i < _items.size() && inOrder; ++i) {
    const Component* c = _items[i];
    if (!c) continue;
    inOrder = !last || Before(last, c);
    last = c;
  }
  // Holes cost a skipped pointer each; sweep them once they are a good part of the list.
  const bool sweep = _holes > 32 && _holes * 4 > _items.size();
  if (inOrder && !sweep) {
    _ordered = _items.size();
    return;
  }
  const auto headEnd = _items.begin() + static_cast<std::ptrdiff_t>(_ordered);
  const auto kept = static_cast<std::ptrdiff_t>(_ordered) - std::count(_items.begin(), headEnd, nullptr);
  _items.erase(std::remove(_items.begin(), _items.end(), nullptr), _items.end());
  if (!inOrder) {
    const auto joined = _items.begin() + kept;
    std::sort(joined, _items.end(), Before);  // registry indices are unique
    std::inplace_merge(_items.begin(), joined, _items.end(), Before);
  }
  for (size_t i = 0; i < _items.size(); ++i) Slot(*_items[i]) = static_cast<uint32_t>(i);
  _ordered = _items.size();
  _holes = 0;
}

}  // namespace kw
