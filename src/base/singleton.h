#pragma once
// The managers' singleton rule: the first instance becomes Instance; a later one removes itself
// and the first keeps its state.
#include "platform/core/engine.h"

namespace kw {

// True when `self` is (now) the instance; otherwise `self` is destroyed at the end of the frame.
template <class T>
bool ClaimInstance(T*& instance, T& self) {
  if (instance && instance != &self) {
    Destroy(self);
    return false;
  }
  instance = &self;
  return true;
}

template <class T>
void ReleaseInstance(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

}  // namespace kw
