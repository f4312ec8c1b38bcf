/*
 * Wires components into a game object and carries its active state down the transform tree. An
 * object is active in the hierarchy only if its own flag and its parent's result are both set; a
 * change wakes or sleeps its components through the engine before its children are recomputed.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"

namespace kw {

GameObject::GameObject(Engine& engine, std::string name)
    : _engine(&engine), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* child : _transform.Children()) child->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t classFrameSteps) {
  // The back pointers and step bits are set before Register, so the engine receives a component
  // that already knows its object.
  Component& c = *component;
  c._gameObject = this;
  c._transform = &_transform;
  c._frameSteps = classFrameSteps;
  _componentTypes.push_back(&typeid(c));
  _components.push_back(std::move(component));
  _engine->Register(c);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* parent = _transform.Parent();
  const bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
  // An unchanged result ends the walk: switching on a child under an inactive parent stores the
  // flag, but nothing wakes.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  // An object on its way out is not woken again, but going inactive it sleeps at once, as any.
  if (!_buildPending && (!now || !_destroying)) {
    for (size_t i = 0; i < _components.size(); ++i) {
      if (now) {
        _engine->WakeComponent(*_components[i]);
      } else {
        _engine->SleepComponent(*_components[i]);
      }
    }
  }
  auto children = _transform.Children();
  for (Transform* child : children) child->gameObject().RefreshActive();
}

}  // namespace kw
