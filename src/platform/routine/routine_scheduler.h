#pragma once
// Runs every started routine at its frame step. Owned by the Engine.
#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/routine/routine.h"

namespace kw {

class Component;
struct TimeState;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : _time(time) {}
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait; owner may be null for engine routines.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const { return _byId.size(); }

  // Frame step 4: time, realtime, next-frame and until waits.
  void ResumeTimed(uint64_t frame);
  // Frame step 8.
  void ResumeEndOfFrame(uint64_t frame);

  struct Entry {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double wake = 0;
    std::function<bool()> pred;
    uint64_t minFrame = 0;  // never resumes in the frame step it suspended in
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
  };

  void Suspend(std::coroutine_handle<> leaf, WaitKind kind, double seconds, std::function<bool()> pred);

 private:
  void Resume(Entry& e);
  void Kill(Entry& e);
  void Compact();

  const TimeState& _time;
  std::vector<std::unique_ptr<Entry>> _entries;  // start order
  std::unordered_map<uint64_t, Entry*> _byId;
  Entry* _current = nullptr;
  uint64_t _nextId = 1;
  uint64_t _frame = 0;
  bool _needsCompact = false;
  bool _inEndOfFrame = false;
};

}  // namespace kw
