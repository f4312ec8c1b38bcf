#pragma once
// Delivers a world's contact events to both shapes of each pair, and stays correct when the
// receivers switch shapes off or remove them while it delivers.
//
// For each event the older shape's side hears first, then the younger's. Shapes that are
// switched off or removed through the dispatcher end their pairs at once and both sides hear
// the exits then, while both still exist. Rules while delivering:
//  - an enter or stay goes to a side only while the pair still touches;
//  - a pair's exit goes only to the sides that heard its enter (a pair that ends while its
//    enter is still queued is never heard of);
//  - every pair that was heard to begin gets exactly one exit, also when a handler destroys
//    one of its shapes while exits of the same step are still queued;
//  - nobody hears about a shape once it is destroyed.
#include <cstdint>
#include <vector>

#include "platform/physics/physics_world.h"

namespace kw {

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  // self's side hears about other.
  virtual void OnContact(ContactPhase phase, ShapeId self, ShapeId other) = 0;
};

class ContactDispatcher {
 public:
  ContactDispatcher(PhysicsWorld& world, ContactListener& listener) : _world(world), _listener(listener) {}

  // Steps the world and delivers its events. A step asked for while delivering is ignored.
  void Step();
  bool Delivering() const { return _depth > 0; }

  // Whether a and b still touch; cheap for the pair being delivered.
  bool StillTouching(ShapeId a, ShapeId b) const {
    if (!_stepping) return _world.Touching(a, b);
    // Nothing has ended since the step: every pair it reported still touches.
    return _world.EndStamp() == _stepStamp || _world.TouchingSince(a, b, _stepStamp);
  }

  void SetEnabled(ShapeId id, bool enabled);
  void Destroy(ShapeId id);
  // Removes the shape without telling anyone (the engine is shutting down).
  void DestroySilently(ShapeId id) { _world.Destroy(id); }

 private:
  void Deliver(const ContactEvent& e);
  void DeliverExits(const std::vector<ContactEvent>& exits);
  uint64_t Key(ShapeId a, ShapeId b) const;

  PhysicsWorld& _world;
  ContactListener& _listener;
  std::vector<ContactEvent> _events;
  std::vector<uint64_t> _enterKeys;  // this step's enters, in delivery order (sorted)
  size_t _nextEnter = 0;             // enters before this one were delivered
  size_t _cursor = 0;                // the event being delivered
  uint64_t _enterInFlight = 0;       // key of the enter being delivered, 0 when none
  bool _enterReachedB = false;       // ... and whether its younger side has been told
  int _depth = 0;
  bool _stepping = false;
  uint64_t _stepStamp = 0;
};

}  // namespace kw
