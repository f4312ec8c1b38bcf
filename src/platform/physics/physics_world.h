#pragma once
// A trigger-and-query world for axis-aligned boxes and circles; no dynamics. Shapes are
// placed in world space by their owner, which moves them by setting them again.
//
// Contacts: two shapes touch when their geometry overlaps (edges included) and
//  - at least one of them is a trigger,
//  - at least one of them moves with a body (body != 0), as static scenery never senses
//    other static scenery,
//  - they do not move with the same body (a unit never senses its own parts),
//  - the layer collision matrix lets their layers touch,
//  - both are enabled.
// Step() compares the touching pairs with those of the previous step and reports
// Enter / Stay / Exit. Disabling or removing a shape ends its pairs at once and reports
// their exits, so an owner can tell the other side while both still exist.
//
// Order: every shape gets a creation number. A pair names its older shape first; events
// and query results are sorted by creation number (pairs by older, then younger shape),
// so runs are reproducible.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/shape_geometry.h"
#include "platform/physics/sweep_index.h"

namespace kw {

struct ShapeId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live shape
  constexpr bool Valid() const { return generation != 0; }
  constexpr bool operator==(const ShapeId&) const = default;
};

struct ShapeDef {
  ShapeGeometry geometry;
  int layer = 0;
  bool isTrigger = false;
  bool enabled = true;
  uint32_t body = 0;  // 0: static; shapes sharing a nonzero body never touch each other
  void* userData = nullptr;
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

struct ContactEvent {
  ContactPhase phase;
  ShapeId a;  // the older shape
  ShapeId b;
};

// Which shapes a query may return. includeTriggers false leaves trigger shapes out.
struct QueryFilter {
  uint32_t layerMask = ~0u;
  bool includeTriggers = true;
};

class PhysicsWorld {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  ShapeId Create(const ShapeDef& def);
  // Appends the exits of the shape's pairs to exits (when given), then forgets the shape.
  void Destroy(ShapeId id, std::vector<ContactEvent>* exits = nullptr);
  bool Alive(ShapeId id) const;
  size_t Count() const { return _alive; }

  void SetGeometry(ShapeId id, const ShapeGeometry& g);
  // The same shape, moved to another centre.
  void MoveShape(ShapeId id, Vector2 center);
  void SetEnabled(ShapeId id, bool enabled, std::vector<ContactEvent>* exits = nullptr);
  void SetLayer(ShapeId id, int layer);
  void SetTrigger(ShapeId id, bool isTrigger);
  void SetBody(ShapeId id, uint32_t body);

  // Reads of a dead id give defaults.
  const ShapeGeometry& Geometry(ShapeId id) const;
  Aabb Bounds(ShapeId id) const { return Geometry(id).Bounds(); }
  bool Enabled(ShapeId id) const;
  bool IsTrigger(ShapeId id) const;
  int Layer(ShapeId id) const;
  uint32_t Body(ShapeId id) const;
  void* UserData(ShapeId id) const;
  // With the byte the owner keeps beside the shape (the physics: which callbacks its side hears).
  void* UserData(ShapeId id, uint8_t& flags) const;
  void SetUserFlags(ShapeId id, uint8_t flags);
  // Only the order of creation numbers means anything: they are renumbered densely when
  // they would run out (after four billion shapes), which keeps every order.
  uint64_t CreationNumber(ShapeId id) const;
  void CompactCreationNumbers();

  LayerCollisionMatrix& Matrix() { return _matrix; }
  const LayerCollisionMatrix& Matrix() const { return _matrix; }

  // Finds the touching pairs and appends this step's events to events: exits, then enters
  // and stays, each in pair order.
  void Step(std::vector<ContactEvent>& events);
  // Whether a pair touched at the last step and has not ended since.
  bool Touching(ShapeId a, ShapeId b) const;
  // A counter that moves on whenever pairs end between steps (a shape switched off or
  // removed). With the stamp taken right after a step, TouchingSince answers Touching for the
  // pairs that step reported, in constant time.
  uint64_t EndStamp() const { return _endStamp; }
  bool TouchingSince(ShapeId a, ShapeId b, uint64_t stamp) const {
    const Slot* sa = Find(a);
    const Slot* sb = Find(b);
    return sa && sb && sa->pairsEndedAt <= stamp && sb->pairsEndedAt <= stamp;
  }
  size_t PairCount() const { return _pairs.size(); }

  // Enabled shapes passing the filter, in creation order. The shape itself is never in its
  // own result; a disabled or dead shape finds nothing.
  void OverlapShape(ShapeId id, QueryFilter filter, std::vector<ShapeId>& out) const;
  void OverlapGeometry(const ShapeGeometry& g, QueryFilter filter, std::vector<ShapeId>& out) const;
  void OverlapPointAll(Vector2 p, QueryFilter filter, std::vector<ShapeId>& out) const;
  // The oldest shape containing p, or an invalid id.
  ShapeId OverlapPoint(Vector2 p, QueryFilter filter) const;

 private:
  struct Slot {
    ShapeGeometry geometry;
    uint32_t creation = 0;
    uint64_t pairsEndedAt = 0;
    void* userData = nullptr;
    uint32_t pairs = 0;  // pairs it is in: ending those of a shape in none reads no pair list
    uint32_t generation = 0;
    uint32_t body = 0;
    int layer = 0;
    bool alive = false;
    bool enabled = false;
    bool isTrigger = false;
    uint8_t userFlags = 0;
    mutable bool moved = false;  // in _moved
  };
  struct Pair {
    uint64_t key;  // older creation number above younger: the sort key
    ShapeId a, b;
    uint64_t Key() const { return key; }
  };

  const Slot* Find(ShapeId id) const;
  Slot* Find(ShapeId id) { return const_cast<Slot*>(std::as_const(*this).Find(id)); }
  void MarkMoved(uint32_t index, const Slot& s) {
    if (s.enabled && !s.moved) {
      s.moved = true;
      _moved.push_back(index);
    }
  }
  static uint64_t PairKey(uint32_t older, uint32_t younger) { return (uint64_t{older} << 32) | younger; }
  static bool MayTouch(const Slot& s, const Slot& o);
  void EndPairsOf(ShapeId id, std::vector<ContactEvent>* exits);
  // Appends _byCreation to out in creation order and empties it.
  void AppendByCreation(std::vector<ShapeId>& out) const;
  // Brings the index up to date with the shapes moved since: in one tight pass rather than
  // one by one in the middle of the game objects' work.
  void FlushMoves() const;

  std::vector<Slot> _slots;
  std::vector<uint32_t> _free;
  size_t _alive = 0;
  uint32_t _nextCreation = 1;
  uint64_t _endStamp = 0;
  LayerCollisionMatrix _matrix;
  mutable SweepIndex _index;
  mutable std::vector<uint32_t> _moved;
  std::vector<Pair> _pairs;  // sorted by Key()
  std::vector<Pair> _scratch;
  std::vector<Pair> _sortBuffer;
  struct Found {
    uint32_t creation;
    ShapeId id;
  };
  mutable std::vector<Found> _byCreation;  // a query's finds before they are sorted
  mutable std::vector<Found> _byCreationBuffer;
};

}  // namespace kw
