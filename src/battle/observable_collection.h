#pragma once
// A list that tells its listeners of every change, for the trench panel to follow a trench's
// soldiers. Listeners run after the change; they may change the list again (each change is
// announced on its own).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/event/event.h"

namespace kw {

enum class CollectionChange { Add, Remove, Reset };

template <class T>
class ObservableCollection {
 public:
  // (what happened, the item added or removed; a default T for Reset)
  Event<CollectionChange, T> CollectionChanged;

  const std::vector<T>& Items() const { return _items; }
  size_t Count() const { return _items.size(); }
  bool Empty() const { return _items.empty(); }
  const T& operator[](size_t i) const { return _items[i]; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

  void Add(T item) {
    _items.push_back(item);
    CollectionChanged.Invoke(CollectionChange::Add, item);
  }
  // The first occurrence; false when absent.
  bool Remove(const T& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) return false;
    T removed = *it;
    _items.erase(it);
    CollectionChanged.Invoke(CollectionChange::Remove, removed);
    return true;
  }
  void Clear() {
    if (_items.empty()) return;
    _items.clear();
    CollectionChanged.Invoke(CollectionChange::Reset, T{});
  }

 private:
  std::vector<T> _items;
};

}  // namespace kw
