/*
 * Drives coroutines frame by frame: Start runs a routine up to its first wait, the awaiter calls
 * back into Suspend, which records the wait on the current entry, and the two frame passes
 * continue entries whose wait is over. _current ties these together, pointing at the entry whose
 * code is running. Dead entries stay in _entries until a pass ends, so indices and references
 * survive routines that start or stop others.
 */
#include "platform/routine/routine_scheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"

namespace kw {


// Swallowing the exception lets the coroutine reach its final suspend, so a parent awaiting this
// step continues as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    spdlog::error("routine ended by an exception: {}", e.what());
  } catch (...) {
    spdlog::error("routine ended by an unknown exception");
  }
}

namespace detail {
void SuspendCurrentRoutine(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> pred) {
  Engine::Current().Routines().Suspend(h, kind, seconds, std::move(pred));
}
double GameTimeNow() { return Time::Now(); }
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : _entries) {
    if (!e->dead && e->root) e->root.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = _nextId++;
  entry->owner = owner;
  entry->root = routine.Release();
  entry->leaf = entry->root;
  // The entry is its own allocation, so this reference holds even if the routine starts others and
  // _entries grows.
  Entry& e = *entry;
  _entries.push_back(std::move(entry));
  _byId[e.id] = &e;
  if (owner) owner->_routines.push_back(e.id);
  Resume(e);
  return e.dead ? RoutineHandle{} : RoutineHandle{e.id};
}

void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                               std::function<bool()> pred) {
  if (!_current) {
    spdlog::error("a routine waited outside StartRoutine; it will never resume");
    return;
  }
  Entry& e = *_current;
  // The innermost coroutine, perhaps a nested step; resuming it directly leads back to the parent
  // through its continuation.
  e.leaf = leaf;
  e.kind = kind;
  e.pred = std::move(pred);
  e.minFrame = _time.frameCount + 1;
  if (kind == WaitKind::GameTime) e.wake = _time.time + seconds;
  if (kind == WaitKind::Realtime) e.wake = _time.unscaledTime + seconds;
  // Waiting during frame 10 resumes at the end of frame 10; waiting again inside that pass gives
  // 11, so a loop runs once a frame.
  if (kind == WaitKind::EndOfFrame) e.minFrame = _inEndOfFrame ? _time.frameCount + 1 : _time.frameCount;
}

void RoutineScheduler::Resume(Entry& e) {
  Entry* previous = _current;
  _current = &e;
  e.running = true;
  e.kind = WaitKind::None;
  e.leaf.resume();
  e.running = false;
  _current = previous;
  // A stop asked for while the routine ran is carried out here, now that it is suspended and its
  // frame may be destroyed.
  if (e.root.done() || e.stopRequested) Kill(e);
}

void RoutineScheduler::Kill(Entry& e) {
  if (e.dead) return;
  if (e.running) {
    e.stopRequested = true;  // it stops at its next wait
    return;
  }
  e.dead = true;
  _byId.erase(e.id);
  if (e.owner) std::erase(e.owner->_routines, e.id);
  // Detached and unregistered before destruction, so a destructor in the frame that calls Stop
  // finds nothing left to kill.
  auto root = std::exchange(e.root, {});
  e.pred = nullptr;
  _needsCompact = true;
  if (root) root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = _byId.find(handle.id);
  if (it != _byId.end()) Kill(*it->second);
}

void RoutineScheduler::StopAll(Component& owner) {
  // A copy, because Kill erases from the owner's list.
  auto ids = owner._routines;
  for (uint64_t id : ids) Stop({id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return _byId.count(handle.id) != 0; }

void RoutineScheduler::ResumeTimed(uint64_t frame) {
  // Fixed up front: routines started during this pass wait for a later one.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    // Each waiting routine is its own allocation, read at every frame: ask for one a few ahead.
    if (i + 4 < count) __builtin_prefetch(_entries[i + 4].get());
    Entry& e = *_entries[i];
    if (e.dead || e.running || e.minFrame > frame) continue;
    bool ready = false;
    switch (e.kind) {
      case WaitKind::GameTime: ready = _time.time >= e.wake - detail::WakeTolerance; break;
      case WaitKind::Realtime: ready = _time.unscaledTime >= e.wake - detail::WakeTolerance; break;
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::Until: ready = !e.pred || e.pred(); break;
      default: break;
    }
    if (ready && !e.dead) Resume(e);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame(uint64_t frame) {
  _inEndOfFrame = true;
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 < count) __builtin_prefetch(_entries[i + 4].get());
    Entry& e = *_entries[i];
    if (!e.dead && !e.running && e.kind == WaitKind::EndOfFrame && e.minFrame <= frame) Resume(e);
  }
  _inEndOfFrame = false;
  Compact();
}

void RoutineScheduler::Compact() {
  if (!_needsCompact) return;
  std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
  _needsCompact = false;
}

}  // namespace kw
