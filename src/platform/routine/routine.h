#pragma once
// Timed routines as C++20 coroutines. A component starts one with StartRoutine(SomeRoutine());
// inside, it waits with co_await Wait(s) (game time), WaitRealtime(s), NextFrame(), EndOfFrame()
// WaitUntil(pred) or WaitUntilGameTime(t), and may co_await another Routine to run it as a step. The component owns the
// coroutine frame: stopping the routine, destroying or deactivating the object destroys the frame,
// so a routine never resumes on a dead object. Disabling the component alone does not stop it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace kw {

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  ~Routine() {
    if (_h) _h.destroy();
  }

  // Awaiting a routine runs it to completion as one step of the awaiting routine.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    _h.promise().continuation = parent;
    return _h;
  }
  void await_resume() const noexcept {}

  std::coroutine_handle<promise_type> Release() { return std::exchange(_h, {}); }
  bool Valid() const { return static_cast<bool>(_h); }

 private:
  std::coroutine_handle<promise_type> _h;
};

// Identifies a started routine; empty when the routine could not start or has finished.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

enum class WaitKind { None, GameTime, Realtime, NextFrame, Until, EndOfFrame };

namespace detail {
void SuspendCurrentRoutine(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> pred);
// A clock this close to a wake time has reached it.
inline constexpr double WakeTolerance = 1e-9;
double GameTimeNow();
}  // namespace detail

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { detail::SuspendCurrentRoutine(h, kind, seconds, std::move(pred)); }
  void await_resume() const noexcept {}
};

// Waits this long in game time (stands still while the time scale is 0).
inline WaitAwaiter Wait(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
// Waits this long in real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes after the frame has been drawn.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Checked once a frame after Update; resumes on the first frame it holds. Name the awaiter when
// the predicate captures something (`WaitAwaiter w = WaitUntil(...); co_await w;`): g++ 12
// destroys a capturing temporary in a co_await expression twice.
inline WaitAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return {WaitKind::Until, 0, [p = std::move(pred)] { return !p(); }};
}

struct WaitForGameTimeAwaiter {
  double time;
  bool await_ready() const { return detail::GameTimeNow() >= time - detail::WakeTolerance; }
  void await_suspend(std::coroutine_handle<> h) {
    detail::SuspendCurrentRoutine(h, WaitKind::GameTime, time - detail::GameTimeNow(), {});
  }
  void await_resume() const noexcept {}
};
// Waits until the game clock (Time::Now()) reaches this time, and goes straight on, in the same
// frame, when it already has: a schedule of due times kept on one clock never drifts by a frame.
inline WaitForGameTimeAwaiter WaitUntilGameTime(double time) { return {time}; }

}  // namespace kw
