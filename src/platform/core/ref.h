#pragma once
// Ref<T>: a weak handle to a game object or component. It reads empty once the target is
// destroyed, so a link between objects can never dangle.
#include <memory>
#include <type_traits>

#include "platform/core/object.h"

namespace kw {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) {        // NOLINT: a Ref is made from a pointer as easily as a pointer
    if (target) _cell = static_cast<const Object*>(target)->LifeCell();
  }
  Ref(T& target) : _cell(static_cast<const Object&>(target).LifeCell()) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const { return _cell && *_cell ? static_cast<T*>(*_cell) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }
  void Reset() { _cell.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<Object*> _cell;
};

}  // namespace kw
