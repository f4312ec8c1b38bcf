/*
 * Forwards a component's own calls (enable, disable, routines) to the engine that owns its object.
 * A base frame step ends in StepNotOverridden, which clears that step's bit in the component and
 * in its class's shared entry, then takes the component off the engine's list for it.
 */
#include "platform/core/component.h"

#include <spdlog/spdlog.h>

#include <typeindex>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kw {


void Component::FixedUpdate() { StepNotOverridden(FrameStep::FixedUpdate); }
void Component::Update() { StepNotOverridden(FrameStep::Update); }
void Component::LateUpdate() { StepNotOverridden(FrameStep::LateUpdate); }

namespace detail {
uint8_t& FrameStepsOfClass(const std::type_info& type) {
  // Element references stay valid as the map grows; looked up once per class, and once per
  // component for each step its class turns out not to override.
  static std::unordered_map<std::type_index, uint8_t> classes;
  // A new class starts with every bit set (1 << 3, less 1, is 7), so it counts as overriding each
  // step until a base step proves otherwise.
  return classes.try_emplace(std::type_index(type), static_cast<uint8_t>((1u << FrameStepCount) - 1)).first->second;
}
}  // namespace detail

void Component::StepNotOverridden(FrameStep step) {
  // For Update (1) the mask is 0xFD, which turns 7 into 5: FixedUpdate and LateUpdate stay.
  const auto others = static_cast<uint8_t>(~(1u << static_cast<int>(step)));
  _frameSteps &= others;
  detail::FrameStepsOfClass(typeid(*this)) &= others;
  _gameObject->engine().UnlistStep(*this, step);
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // During a build only the flag changes; EndBuild reads it when it wakes the object.
  if (_gameObject->_buildPending) return;
  if (enabled) {
    if (!_destroying) _gameObject->engine().WakeComponent(*this);
  } else if (_live) {
    _live = false;
    _gameObject->engine().UnlistSteps(*this);
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_gameObject->ActiveInHierarchy() || _destroying) {
    spdlog::warn("routine not started: '{}' is inactive", _gameObject->Name());
    return {};
  }
  return _gameObject->engine().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  _gameObject->engine().Routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { _gameObject->engine().Routines().StopAll(*this); }

}  // namespace kw
