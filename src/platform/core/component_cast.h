#pragma once
// dynamic_cast<T*> of a component, learned once per concrete class. GetComponent runs in hot
// loops (a blast looks up the Health of every body it hits, through its parents), and each
// failed dynamic_cast walks the whole class tree. The cast from Component to T moves the pointer
// by an amount that only the object's concrete class decides, so a small table per T, keyed by
// that class's type_info, answers with one lookup after the first cast.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/component.h"

namespace kw::detail {

// The same for a component whose concrete class is already known: `type` is typeid(*c), kept
// beside the component so a search need not touch components of other classes.
template <class T>
T* ComponentAs(const std::type_info* type, Component* c) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    struct Entry {
      const std::type_info* type;
      std::ptrdiff_t shift;
    };
    constexpr size_t Size = 64;  // a power of two; at most half of it is filled
    constexpr std::ptrdiff_t NotT = PTRDIFF_MIN;
    // Per thread: a test or a tool may run an engine on another thread.
    static thread_local Entry table[Size];
    static thread_local size_t used;
    size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) & (Size - 1);
    for (; table[i].type; i = (i + 1) & (Size - 1)) {
      if (table[i].type != type) continue;
      if (table[i].shift == NotT) return nullptr;
      return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + table[i].shift);
    }
    T* t = dynamic_cast<T*>(c);
    if (used < Size / 2) {
      ++used;
      table[i] = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : NotT};
    }
    return t;
  }
}

template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) return c;
  else return ComponentAs<T>(&typeid(*c), c);
}

}  // namespace kw::detail
