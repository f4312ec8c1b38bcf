#pragma once
// A named thing in a scene: a Transform, a layer, an active flag and owned components.
// Created through Engine (CreateObject / Instantiate), destroyed with Destroy at the end of the frame.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace kw {

class Engine;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    _transform.NotifyObservers(TransformLayer);
  }
  // Sets the layer of this object and all its descendants.
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Engine& engine() const { return *_engine; }
  uint64_t InstanceId() const { return _instanceId; }
  bool IsDestroying() const { return _destroying; }
  bool IsPersistent() const { return _persistent; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    ref._triggerCallbacks = TriggerCallbacksOf<T>();
    const uint8_t gained = ref._triggerCallbacks & ~_triggerCallbacks;
    _triggerCallbacks |= ref._triggerCallbacks;
    Attach(std::move(owned), detail::ClassFrameSteps<T>());
    if (gained) _transform.NotifyObservers(TransformTriggerCallbacks);
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (size_t i = 0; i < _components.size(); ++i) {
      auto* t = detail::ComponentAs<T>(_componentTypes[i], _components[i].get());
      if (t && !_components[i]->_destroying) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (size_t i = 0; i < _components.size(); ++i) {
      auto* t = detail::ComponentAs<T>(_componentTypes[i], _components[i].get());
      if (t && !_components[i]->_destroying) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.Children()) {
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then up the parent chain.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent()) {
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // The trigger callbacks some component of this object has ever overridden (TriggerCallback bits).
  uint8_t TriggerCallbacks() const { return _triggerCallbacks; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : _transform.Children()) child->gameObject().CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component, uint8_t classFrameSteps);
  // Recomputes activeInHierarchy below this object and runs the enable/disable steps.
  void RefreshActive();

  Engine* _engine;
  std::string _name;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  // typeid of each of _components, in the same order: a search reads these, not the components.
  std::vector<const std::type_info*> _componentTypes;
  uint64_t _instanceId = 0;
  size_t _storeIndex = 0;
  int _layer = 0;
  uint8_t _triggerCallbacks = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
  bool _persistent = false;
  bool _buildPending = false;  // created inside a build; woken when the build ends
};

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace kw
