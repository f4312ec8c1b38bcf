/*
 * Keeps shapes in reusable slots named by index and generation, and the enabled ones also in a
 * sweep index that supplies candidates for steps and queries. Moves only write the slot and note
 * it; Step and the queries flush those notes before reading the index. The touching pairs stay
 * sorted by creation number, so a step finds its events by merging the old list with the new.
 * Queries are const yet share mutable buffers, so two must not run at once on one world.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/radix_sort.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

// Geometry returns a reference, so a dead id needs an object that outlives the call.
const ShapeGeometry DeadGeometry{};

}  // namespace

// The generation tells a slot's present shape from earlier ones: once shape {3, 1} is destroyed,
// slot 3 moves on to generation 2 and the old id finds nothing. The pointer holds only until
// Create grows _slots.
const PhysicsWorld::Slot* PhysicsWorld::Find(ShapeId id) const {
  if (!id.Valid() || id.index >= _slots.size()) return nullptr;
  const Slot& s = _slots[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

ShapeId PhysicsWorld::Create(const ShapeDef& def) {
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
    _slots.back().generation = 1;
  }
  Slot& s = _slots[index];
  s.geometry = def.geometry;
  // Runs while this slot is still not alive, so the renumbering passes it over and the new shape
  // then gets the highest number.
  if (_nextCreation == UINT32_MAX) CompactCreationNumbers();
  s.creation = _nextCreation++;
  s.userData = def.userData;
  s.body = def.body;
  s.layer = def.layer;
  s.alive = true;
  s.enabled = def.enabled;
  s.isTrigger = def.isTrigger;
  // A reused slot may still be listed in _moved from its former shape. Clearing the flag makes
  // FlushMoves skip that entry; the new bounds reach the index through Insert.
  s.moved = false;
  s.userFlags = 0;
  ++_alive;
  if (s.enabled) {
    _index.Insert(index, s.geometry.Bounds(), s.layer, s.isTrigger);
  }
  return {index, s.generation};
}

void PhysicsWorld::Destroy(ShapeId id, std::vector<ContactEvent>* exits) {
  Slot* s = Find(id);
  if (!s) return;
  // Has to come before the generation changes, or EndPairsOf would no longer find the id.
  EndPairsOf(id, exits);
  _index.Remove(id.index);
  s->alive = false;
  s->enabled = false;
  s->userData = nullptr;
  // Voids every id handed out for this shape. On overflow 0 is skipped, because it marks an
  // invalid id.
  if (++s->generation == 0) s->generation = 1;
  --_alive;
  _free.push_back(id.index);
}

bool PhysicsWorld::Alive(ShapeId id) const { return Find(id) != nullptr; }

void PhysicsWorld::SetGeometry(ShapeId id, const ShapeGeometry& g) {
  Slot* s = Find(id);
  if (!s) return;
  s->geometry = g;
  // Does nothing for a disabled shape: its geometry waits in the slot until SetEnabled inserts it.
  MarkMoved(id.index, *s);
}

void PhysicsWorld::MoveShape(ShapeId id, Vector2 center) {
  Slot* s = Find(id);
  if (!s) return;
  s->geometry.center = center;
  MarkMoved(id.index, *s);
}

void PhysicsWorld::FlushMoves() const {
  for (uint32_t i : _moved) {
    const Slot& s = _slots[i];
    // An index can be listed twice when its slot was reused between flushes; the first entry does
    // the update and the second stops here.
    if (!s.moved) continue;
    s.moved = false;
    if (s.alive && s.enabled) _index.Update(i, s.geometry.Bounds());
  }
  _moved.clear();
}

void PhysicsWorld::SetEnabled(ShapeId id, bool enabled, std::vector<ContactEvent>* exits) {
  Slot* s = Find(id);
  if (!s || s->enabled == enabled) return;
  s->enabled = enabled;
  if (enabled) {
    _index.Insert(id.index, s->geometry.Bounds(), s->layer, s->isTrigger);
  } else {
    EndPairsOf(id, exits);
    _index.Remove(id.index);
  }
}

void PhysicsWorld::SetLayer(ShapeId id, int layer) {
  if (Slot* s = Find(id)) {
    // Current pairs are left alone; the next Step reports exits for those the new layer no longer
    // allows.
    s->layer = layer;
    _index.SetGroup(id.index, layer, s->isTrigger);
  }
}
void PhysicsWorld::SetTrigger(ShapeId id, bool isTrigger) {
  if (Slot* s = Find(id)) {
    s->isTrigger = isTrigger;
    _index.SetGroup(id.index, s->layer, isTrigger);
  }
}
void PhysicsWorld::SetBody(ShapeId id, uint32_t body) {
  // The index is not told, as bodies are compared in MayTouch during Step.
  if (Slot* s = Find(id)) s->body = body;
}

const ShapeGeometry& PhysicsWorld::Geometry(ShapeId id) const {
  const Slot* s = Find(id);
  return s ? s->geometry : DeadGeometry;
}
bool PhysicsWorld::Enabled(ShapeId id) const {
  const Slot* s = Find(id);
  return s && s->enabled;
}
bool PhysicsWorld::IsTrigger(ShapeId id) const {
  const Slot* s = Find(id);
  return s && s->isTrigger;
}
int PhysicsWorld::Layer(ShapeId id) const {
  const Slot* s = Find(id);
  return s ? s->layer : 0;
}
uint32_t PhysicsWorld::Body(ShapeId id) const {
  const Slot* s = Find(id);
  return s ? s->body : 0;
}
void* PhysicsWorld::UserData(ShapeId id) const {
  const Slot* s = Find(id);
  return s ? s->userData : nullptr;
}
void* PhysicsWorld::UserData(ShapeId id, uint8_t& flags) const {
  const Slot* s = Find(id);
  flags = s ? s->userFlags : 0;
  return s ? s->userData : nullptr;
}
void PhysicsWorld::SetUserFlags(ShapeId id, uint8_t flags) {
  if (Slot* s = Find(id)) s->userFlags = flags;
}
uint64_t PhysicsWorld::CreationNumber(ShapeId id) const {
  const Slot* s = Find(id);
  return s ? s->creation : 0;
}

// The index has already kept to the layer matrix and the need for a trigger; what is left:
// static scenery never senses static scenery, nor the parts of one body each other.
bool PhysicsWorld::MayTouch(const Slot& s, const Slot& o) { return (s.body | o.body) != 0 && s.body != o.body; }

// Collects this step's pairs in _scratch, sorts them by key and compares them with _pairs in two
// passes: old keys missing from the new list are exits, new keys are stays or enters. The lists
// then change roles, which also reuses their memory.
void PhysicsWorld::Step(std::vector<ContactEvent>& events) {
  FlushMoves();
  // Written by index into room made ahead: these lists run to thousands a step.
  size_t found = 0;
  _index.SweepPairs(_matrix, [&](uint32_t i, uint32_t j) {
    const Slot& s = _slots[i];
    const Slot& o = _slots[j];
    if (!MayTouch(s, o) || !ShapesOverlap(s.geometry, o.geometry)) return;
    // Grows from empty to 64, 192, then 448 entries.
    if (found == _scratch.size()) _scratch.resize(2 * found + 64);
    const ShapeId si{i, s.generation}, oi{j, o.generation};
    // The sweep may name a pair either way round; shapes created as 5 and 9 always get the key
    // with 5 in the high half, so the pair matches itself across steps.
    _scratch[found++] = s.creation < o.creation ? Pair{PairKey(s.creation, o.creation), si, oi}
                                                : Pair{PairKey(o.creation, s.creation), oi, si};
  });
  // Cuts off entries left from an earlier step, since the list was overwritten from the front.
  _scratch.resize(found);
  RadixSortByKey(_scratch, _sortBuffer, [](const Pair& p) { return p.key; });

  // Exits go out before enters and stays, so a shape leaves one volume before it is told
  // about the next.
  size_t out = events.size();
  // Room for the worst case, where no pair persists. Old pairs {P, Q} and new {Q, R} reserve four
  // events but write three: exit P, stay Q, enter R.
  events.resize(out + _pairs.size() + _scratch.size());
  size_t i = 0, j = 0;
  while (i < _pairs.size()) {
    while (j < _scratch.size() && _scratch[j].Key() < _pairs[i].Key()) ++j;
    if (j == _scratch.size() || _pairs[i].Key() < _scratch[j].Key())
      events[out++] = {ContactPhase::Exit, _pairs[i].a, _pairs[i].b};
    ++i;
  }
  i = 0;
  for (const Pair& p : _scratch) {
    while (i < _pairs.size() && _pairs[i].Key() < p.Key()) ++i;
    const bool stays = i < _pairs.size() && _pairs[i].Key() == p.Key();
    events[out++] = {stays ? ContactPhase::Stay : ContactPhase::Enter, p.a, p.b};
  }
  events.resize(out);
  // All old counts are cleared before any new one is added, as a shape may be in both lists.
  for (const Pair& p : _pairs) _slots[p.a.index].pairs = _slots[p.b.index].pairs = 0;
  for (const Pair& p : _scratch) ++_slots[p.a.index].pairs, ++_slots[p.b.index].pairs;
  std::swap(_pairs, _scratch);
}

bool PhysicsWorld::Touching(ShapeId a, ShapeId b) const {
  const Slot* sa = Find(a);
  const Slot* sb = Find(b);
  if (!sa || !sb) return false;
  // Built as in Step, so the order of the arguments does not matter. The geometry is not tested
  // again.
  uint64_t key = sa->creation < sb->creation ? PairKey(sa->creation, sb->creation) : PairKey(sb->creation, sa->creation);
  auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key, [](const Pair& p, uint64_t k) { return p.Key() < k; });
  return it != _pairs.end() && it->Key() == key;
}

void PhysicsWorld::CompactCreationNumbers() {
  std::vector<uint32_t> order;
  for (uint32_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].alive) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) { return _slots[x].creation < _slots[y].creation; });
  uint32_t next = 1;
  // Live numbers 7, 40 and 90 become 1, 2 and 3, and the next shape gets 4.
  for (uint32_t i : order) _slots[i].creation = next++;
  _nextCreation = next;
  // The renumbering keeps the order of shapes, so the rebuilt keys leave _pairs sorted.
  for (Pair& p : _pairs) p.key = PairKey(_slots[p.a.index].creation, _slots[p.b.index].creation);
}

void PhysicsWorld::EndPairsOf(ShapeId id, std::vector<ContactEvent>* exits) {
  Slot* s = Find(id);
  if (!s) return;
  // Stamped even when there are no pairs: with a stamp of 10 taken after the step, this shape gets
  // at least 11 and TouchingSince turns false.
  s->pairsEndedAt = ++_endStamp;
  // Most shapes switched off or removed are in no pair (blasts never pair): nothing to look for.
  if (s->pairs == 0) return;
  s->pairs = 0;
  // Erasing keeps the remaining pairs in order, which Touching and the next Step rely on.
  std::erase_if(_pairs, [&](const Pair& p) {
    if (p.a != id && p.b != id) return false;
    if (exits) exits->push_back({ContactPhase::Exit, p.a, p.b});
    --_slots[(p.a == id ? p.b : p.a).index].pairs;
    return true;
  });
}

void PhysicsWorld::AppendByCreation(std::vector<ShapeId>& out) const {
  // Sorted with their numbers beside them, by radix: a blast finds hundreds of bodies, whose
  // creation numbers differ only in their low bytes.
  RadixSortByKey32(_byCreation, _byCreationBuffer, [](const Found& f) { return f.creation; });
  for (const Found& f : _byCreation) out.push_back(f.id);
  _byCreation.clear();
}

void PhysicsWorld::OverlapGeometry(const ShapeGeometry& g, QueryFilter filter, std::vector<ShapeId>& out) const {
  FlushMoves();
  _byCreation.clear();
  _index.Query(g.Bounds(), filter.layerMask, filter.includeTriggers, [&](uint32_t j) {
    const Slot& o = _slots[j];
    // The index only compares bounds; a circle's box can overlap where the circle itself does not.
    if (ShapesOverlap(g, o.geometry)) _byCreation.push_back({o.creation, {j, o.generation}});
  });
  AppendByCreation(out);
}

void PhysicsWorld::OverlapShape(ShapeId id, QueryFilter filter, std::vector<ShapeId>& out) const {
  const Slot* s = Find(id);
  if (!s || !s->enabled) return;
  size_t from = out.size();
  OverlapGeometry(s->geometry, filter, out);
  // Searches only what this call appended, so results the caller already had in out stay
  // untouched.
  auto self = std::find(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), id);
  if (self != out.end()) out.erase(self);
}

void PhysicsWorld::OverlapPointAll(Vector2 p, QueryFilter filter, std::vector<ShapeId>& out) const {
  FlushMoves();
  _byCreation.clear();
  _index.Query(Aabb{p.x, p.y, p.x, p.y}, filter.layerMask, filter.includeTriggers, [&](uint32_t j) {
    const Slot& o = _slots[j];
    if (ShapeContains(o.geometry, p)) _byCreation.push_back({o.creation, {j, o.generation}});
  });
  AppendByCreation(out);
}

ShapeId PhysicsWorld::OverlapPoint(Vector2 p, QueryFilter filter) const {
  ShapeId best;
  uint64_t bestCreation = 0;
  FlushMoves();
  _index.Query(Aabb{p.x, p.y, p.x, p.y}, filter.layerMask, filter.includeTriggers, [&](uint32_t j) {
    const Slot& o = _slots[j];
    if (!ShapeContains(o.geometry, p)) return;
    // The first hit is taken by the validity test, since no creation number is below the initial
    // 0; later hits must be older. No sorting is needed for a single result.
    if (!best.Valid() || o.creation < bestCreation) {
      best = {j, o.generation};
      bestCreation = o.creation;
    }
  });
  return best;
}

}  // namespace kw
