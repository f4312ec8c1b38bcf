#include "platform/core/component.h"

#include <spdlog/spdlog.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kw {

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_gameObject->_buildPending) return;
  if (enabled) {
    if (!_destroying) _gameObject->engine().WakeComponent(*this);
  } else if (_live) {
    _live = false;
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
