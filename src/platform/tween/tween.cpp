/*
 * Builds tweens and sequences, hands them to the current engine's tween manager and returns
 * handles to them. A handle holds its core weakly, so every call locks it first and does nothing,
 * or returns a neutral value, once the core is gone. Value tweens are a FunctionTween filled with
 * lambdas: begin reads the start value, distance measures the way to the end and apply writes each
 * step. Sequences only record items with start times, plus the running end and last start that
 * Append and Join build on.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/tween/tween_manager.h"

namespace kw {

namespace {

// Unclamped, because easings such as OutBack overshoot and p then leaves 0 to 1.
template <class T>
T LerpValue(const T& a, const T& b, float p) {
  return T::LerpUnclamped(a, b, p);
}
template <>
float LerpValue<float>(const float& a, const float& b, float p) {
  return a + (b - a) * p;
}

float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// The sum of the channel differences, not a straight-line distance: opaque black to opaque white
// is 3 units.
float Distance(Color a, Color b) { return std::fabs(b.a - a.a) + std::fabs(b.r - a.r) + std::fabs(b.g - a.g) + std::fabs(b.b - a.b); }

template <class T>
T Offset(const T& start, const T& end, int loop) {
  return (end - start) * static_cast<float>(loop);
}

std::shared_ptr<FunctionTween> Register(std::shared_ptr<FunctionTween> t, float duration) {
  t->duration = duration;
  t->createdFrame = Engine::Current().Clock().frameCount;
  Engine::Current().Tweens().Add(t);
  return t;
}

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto t = std::make_shared<FunctionTween>();
  auto start = std::make_shared<T>();
  // A plain pointer, since the core owns the lambda that captures it; a shared_ptr there would be
  // a cycle that never frees the tween.
  TweenCore* core = t.get();
  t->begin = [getter, start] { *start = getter(); };
  t->distance = [start, end] { return Distance(*start, end); };
  t->apply = [setter, start, end, core](float p, int loop) {
    T base = *start;
    // Each incremental loop starts where the last one ended: from 2 to 5, loop 2 adds 3 * 2 to the
    // base and runs from 8 to 11. loopType is read at each step, so SetLoops still counts after
    // creation.
    if (core->loopType == LoopType::Incremental && loop > 0) base = base + Offset(*start, end, loop);
    setter(LerpValue(base, base + (end - *start), p));
  };
  return Tween(Register(t, duration));
}

}  // namespace

// --- Tween ---

#define KW_TWEEN_SET(body)        \
  if (auto c = _core.lock()) {    \
    body;                         \
  }                               \
  return *this

Tween& Tween::SetEase(Ease ease) { KW_TWEEN_SET(c->ease = ease); }
Tween& Tween::SetDelay(float seconds) { KW_TWEEN_SET(c->delay = seconds); }
Tween& Tween::SetLoops(int loops, LoopType type) {
  KW_TWEEN_SET(c->loops = loops == 0 ? 1 : loops; c->loopType = type);
}
Tween& Tween::SetUpdate(bool unscaledTime) { KW_TWEEN_SET(c->unscaled = unscaledTime); }
Tween& Tween::SetSpeedBased(bool speedBased) { KW_TWEEN_SET(c->speedBased = speedBased); }
Tween& Tween::SetLink(GameObject& object) { KW_TWEEN_SET(c->link = Ref<GameObject>(object); c->hasLink = true); }
Tween& Tween::OnComplete(std::function<void()> fn) { KW_TWEEN_SET(c->onComplete = std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { KW_TWEEN_SET(c->onStepComplete = std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { KW_TWEEN_SET(c->onUpdate = std::move(fn)); }
Tween& Tween::Pause() { KW_TWEEN_SET(c->paused = true); }
Tween& Tween::Play() { KW_TWEEN_SET(c->paused = false); }
#undef KW_TWEEN_SET

void Tween::Kill(bool complete) {
  auto c = _core.lock();
  if (!c || c->killed) return;
  // Set before any callback runs, so a callback that kills this tween again returns at the check
  // above.
  c->killed = true;
  if (complete && !c->TargetLost()) {
    // An endless tween has no final end, so it jumps to the end of a single loop.
    c->Goto(c->loops < 0 ? c->LoopDuration() : c->TotalDuration());
    // The target can be lost during the jump itself; the tween then ends without completing.
    if (c->targetGone) return;
    c->completed = true;
    c->Complete();
  }
}

bool Tween::IsActive() const {
  auto c = _core.lock();
  // A paused tween still counts as active.
  return c && !c->killed && !c->TargetLost();
}
bool Tween::IsComplete() const {
  auto c = _core.lock();
  return c && c->completed;
}
float Tween::Duration(bool includeLoops) const {
  auto c = _core.lock();
  if (!c) return 0;
  return includeLoops ? static_cast<float>(c->TotalDuration()) : c->LoopDuration();
}
float Tween::Elapsed() const {
  auto c = _core.lock();
  return c ? static_cast<float>(c->elapsed) : 0;
}

// --- Sequence ---

SequenceCore* Sequence::SeqCore() const {
  auto c = _core.lock();
  return c ? static_cast<SequenceCore*>(c.get()) : nullptr;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  SequenceCore* s = SeqCore();
  auto t = tween.Core();
  if (!s || !t || t.get() == s) return *this;
  t->inSequence = true;
  s->items.push_back({at, t, {}, false});
  s->lastAppendAt = at;
  // Delay and length are read here, once, so set them on the tween before adding it. Inserted at 1
  // with a delay of 0.5 and a total of 2, it moves the end to 3.5, unless the end is already
  // later.
  s->end = std::max(s->end, at + t->delay + t->TotalDuration());
  return *this;
}

// Starts at the end of everything so far, intervals and longer joined tweens included, not just
// after the last tween.
Sequence& Sequence::Append(const Tween& tween) {
  SequenceCore* s = SeqCore();
  if (!s) return *this;
  return Insert(static_cast<float>(s->end), tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  SequenceCore* s = SeqCore();
  if (!s) return *this;
  // The start of the last tween added, by Insert or Join as well. Intervals and callbacks do not
  // move it: after a tween at 1 and an interval, the joined tween still starts at 1.
  const double at = s->lastAppendAt;
  Insert(static_cast<float>(at), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* s = SeqCore()) s->end += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = SeqCore()) {
    for (auto& item : s->items) item.at += seconds;
    s->end += seconds;
    // Shifted along with the items, so that a later Join still starts together with its partner.
    s->lastAppendAt += seconds;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // Takes no time: the end stays put, so a tween appended next starts at the same moment.
  if (SequenceCore* s = SeqCore()) s->items.push_back({s->end, nullptr, std::move(fn), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (SequenceCore* s = SeqCore()) s->items.push_back({at, nullptr, std::move(fn), false});
  return *this;
}

// --- Tweens ---

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
  return MakeValueTween<float>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
  return MakeValueTween<Vector2>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
  return MakeValueTween<Vector3>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
  auto t = std::make_shared<FunctionTween>();
  auto start = std::make_shared<Color>();
  t->begin = [g, start] { *start = g(); };
  t->distance = [start, end] { return Distance(*start, end); };
  // The loop number is ignored, so colours run from the same start to the same end in each loop,
  // incremental ones too.
  t->apply = [s, start, end](float p, int) { s(Color::LerpUnclamped(*start, end, p)); };
  return Tween(Register(t, duration));
}

Tween Tweens::ToAlpha(std::function<Color()> g, std::function<void(Color)> s, float endAlpha, float duration) {
  auto t = std::make_shared<FunctionTween>();
  auto start = std::make_shared<float>();
  t->begin = [g, start] { *start = g().a; };
  t->distance = [start, endAlpha] { return std::fabs(endAlpha - *start); };
  t->apply = [g, s, start, endAlpha](float p, int) {
    // Read afresh at each step, so red, green and blue changes made elsewhere during the fade are
    // kept.
    Color c = g();
    c.a = *start + (endAlpha - *start) * p;
    s(c);
  };
  return Tween(Register(t, duration));
}

Tween Tweens::Virtual(std::function<void(float)> fn, float duration) {
  auto t = std::make_shared<FunctionTween>();
  // Replaces the default OutQuad so that fn gets even progress; a later SetEase still overrides
  // it.
  t->ease = Ease::Linear;
  t->apply = [fn](float p, int) { fn(p); };
  return Tween(Register(t, duration));
}

Tween Tweens::Delay(float seconds, std::function<void()> fn) {
  auto t = std::make_shared<FunctionTween>();
  t->ease = Ease::Linear;
  // fn takes the OnComplete slot, so calling OnComplete on the returned handle replaces it, and a
  // plain Kill() drops it.
  t->onComplete = std::move(fn);
  return Tween(Register(t, seconds));
}

Tween Tweens::Start(std::shared_ptr<TweenCore> tween, float duration) {
  tween->duration = duration;
  tween->createdFrame = Engine::Current().Clock().frameCount;
  Engine::Current().Tweens().Add(tween);
  return Tween(tween);
}

Sequence Tweens::NewSequence() {
  auto s = std::make_shared<SequenceCore>();
  s->createdFrame = Engine::Current().Clock().frameCount;
  Engine::Current().Tweens().Add(s);
  return Sequence(s);
}

int Tweens::KillLinked(GameObject& object, bool complete) {
  int n = 0;
  // A copy, because completing a tween runs callbacks that may start or kill others. One killed
  // that way earlier in the loop is skipped by the killed test and not counted.
  auto active = Engine::Current().Tweens().Active();
  for (auto& t : active) {
    if (t->hasLink && t->link.Get() == &object && !t->killed) {
      Tween(t).Kill(complete);
      ++n;
    }
  }
  return n;
}

int Tweens::ActiveCount() { return Engine::Current().Tweens().ActiveCount(); }

}  // namespace kw
