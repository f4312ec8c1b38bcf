#include "platform/physics/contact_dispatcher.h"

#include <algorithm>

namespace kw {

uint64_t ContactDispatcher::Key(ShapeId a, ShapeId b) const {
  return (_world.CreationNumber(a) << 32) | _world.CreationNumber(b);
}

void ContactDispatcher::Step() {
  if (_stepping) return;
  _stepping = true;
  _events.clear();
  _world.Step(_events);
  _stepStamp = _world.EndStamp();
  _enterKeys.clear();
  for (const ContactEvent& e : _events)
    if (e.phase == ContactPhase::Enter) _enterKeys.push_back(Key(e.a, e.b));
  _nextEnter = 0;
  ++_depth;
  for (_cursor = 0; _cursor < _events.size(); ++_cursor) {
    ContactEvent e = _events[_cursor];
    if (e.phase == ContactPhase::Enter) ++_nextEnter;  // heard (or dropped) from now on
    Deliver(e);
  }
  --_depth;
  _events.clear();
  _enterKeys.clear();
  _nextEnter = 0;
  _stepping = false;
}

void ContactDispatcher::Deliver(const ContactEvent& e) {
  if (e.phase == ContactPhase::Exit) {
    if (!_world.Alive(e.a) || !_world.Alive(e.b)) return;
    _listener.OnContact(e.phase, e.a, e.b);
    if (_world.Alive(e.a) && _world.Alive(e.b)) _listener.OnContact(e.phase, e.b, e.a);
    return;
  }
  if (!StillTouching(e.a, e.b)) return;
  if (e.phase == ContactPhase::Enter) {
    _enterInFlight = Key(e.a, e.b);
    _enterReachedB = false;
  }
  _listener.OnContact(e.phase, e.a, e.b);
  if (StillTouching(e.a, e.b)) {
    _enterReachedB = true;
    _listener.OnContact(e.phase, e.b, e.a);
  }
  _enterInFlight = 0;
}

void ContactDispatcher::DeliverExits(const std::vector<ContactEvent>& exits) {
  ++_depth;
  for (const ContactEvent& e : exits) {
    if (_stepping) {
      // Ended before its enter went out: nobody knows it began.
      uint64_t k = Key(e.a, e.b);
      auto it = std::lower_bound(_enterKeys.begin(), _enterKeys.end(), k);
      if (it != _enterKeys.end() && *it == k && static_cast<size_t>(it - _enterKeys.begin()) >= _nextEnter) continue;
    }
    // Ended while its enter was still on the way to the younger side: only the older heard.
    const bool bHeard = !(_stepping && Key(e.a, e.b) == _enterInFlight && !_enterReachedB);
    if (_world.Alive(e.a) && _world.Alive(e.b)) _listener.OnContact(ContactPhase::Exit, e.a, e.b);
    if (bHeard && _world.Alive(e.a) && _world.Alive(e.b)) _listener.OnContact(ContactPhase::Exit, e.b, e.a);
  }
  --_depth;
}

void ContactDispatcher::SetEnabled(ShapeId id, bool enabled) {
  std::vector<ContactEvent> exits;
  _world.SetEnabled(id, enabled, &exits);
  DeliverExits(exits);
}

void ContactDispatcher::Destroy(ShapeId id) {
  // Exits go out while the shape still exists, so listeners can read it; then it goes.
  std::vector<ContactEvent> exits;
  _world.SetEnabled(id, false, &exits);
  if (_stepping) {
    // Exits this step found but has not delivered yet would be lost with the shape.
    for (size_t k = _cursor + 1; k < _events.size(); ++k) {
      ContactEvent& q = _events[k];
      if (q.phase == ContactPhase::Exit && (q.a == id || q.b == id)) {
        exits.push_back(q);
        q.a = q.b = ShapeId{};  // delivered here; a dead id is skipped later
      }
    }
  }
  DeliverExits(exits);
  _world.Destroy(id);
}

}  // namespace kw
