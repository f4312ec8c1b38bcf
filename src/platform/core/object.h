#pragma once
// Base of everything a Ref<T> can point at: game objects and components.
#include <memory>

namespace kw {

class Object {
 public:
  Object() : _cell(std::make_shared<Object*>(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // The cell outlives the object and reads null afterwards; Ref<T> holds it.
  ~Object() { *_cell = nullptr; }
  const std::shared_ptr<Object*>& LifeCell() const { return _cell; }

 private:
  std::shared_ptr<Object*> _cell;
};

}  // namespace kw
