/*
 * Drives a sprite from a controller's states: Update scales the frame's time by the speed, the
 * playback moves on and reports the events it crosses, Fire calls their handlers, and ShowFrame
 * puts the resulting frame on the renderer. Event look-ups are cached by address, so whatever
 * changes clips or handler names must reset the cache.
 */
#include "platform/anim/animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"

namespace kw {

void Animator::Awake() { _renderer = GetComponent<SpriteRenderer>(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  // The cache is keyed by event addresses inside the old controller's clips, which may be freed
  // and their addresses reused.
  _firedCount = 0;
  _state.clear();
  _playback.Stop();
  if (_controller && !_controller->States().empty()) Play(_controller->States().front().name, 0, 0);
}

void Animator::Play(const std::string& state, int layer) {
  // A state without a clip does not count as playing, so asking for it again goes through the full
  // start.
  if (state == _state && _playback.Clip()) return;
  Play(state, layer, 0);
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
  const AnimatorController::State* s = _controller ? _controller->FindState(state) : nullptr;
  if (!s) {
    spdlog::warn("animator state not found: '{}' on '{}'", state, gameObject().Name());
    return;
  }
  _state = s->name;
  _playback.Play(s->clip.get(), normalizedTime);
  ShowFrame();
}

std::string Animator::CurrentClipName() const { return _playback.Clip() ? _playback.Clip()->name : std::string(); }

float Animator::ClipLength(const std::string& clipName) const {
  if (_controller) {
    for (const auto& clip : _controller->AnimationClips())
      if (clip->name == clipName) return clip->Length();
  }
  spdlog::error("animation clip not found: {}", clipName);
  return 0;
}

float Animator::CurrentStateLength() const { return _playback.Clip() ? _playback.Clip()->Length() : 0.0f; }

Connection Animator::AddEventHandler(const std::string& name, std::function<void()> fn) {
  auto it = _handlers.find(name);
  if (it == _handlers.end()) {
    it = _handlers.emplace(name, std::make_unique<Event<>>()).first;
    // An event that fired before this name had a handler is cached with null and would keep
    // skipping the new one. Adding to an existing name needs no reset, as the Event object stays
    // the same.
    _firedCount = 0;
  }
  return it->second->Subscribe(std::move(fn));
}

void Animator::Fire(const AnimationEvent& e) {
  // Walking clips fire an event every few frames: a look-up by name each time adds up.
  Event<>* handlers = nullptr;
  const auto end = _fired.begin() + _firedCount;
  auto known = std::find_if(_fired.begin(), end, [&](const FiredEvent& f) { return f.event == &e; });
  if (known != end) {
    handlers = known->handlers;
  } else {
    auto it = _handlers.find(e.function);
    if (it != _handlers.end()) handlers = it->second.get();
    // Misses are cached too. Once the array is full, further events still fire but are looked up
    // by name each time.
    if (_firedCount < _fired.size()) _fired[_firedCount++] = {&e, handlers};
  }
  if (handlers) handlers->Invoke();
}

void Animator::Advance(float seconds) {
  if (seconds <= 0 || !_playback.Clip()) return;
  _playback.Advance(seconds, [this](const AnimationEvent& e) { Fire(e); });
  // Runs after the events, so if a handler started another state, that state's frame is shown.
  ShowFrame();
}

void Animator::Update() {
  if (_speed <= 0) return;
  Advance(Time::DeltaTime() * _speed);
}

void Animator::ShowFrame() {
  if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
  const AnimationClip* clip = _playback.Clip();
  int frame = _playback.FrameIndex();
  if (!_renderer || !clip || frame < 0) return;
  // Several updates usually fall within one frame of a clip; the sprite is set only when the
  // picture changes.
  if (clip == _shownClip && frame == _shownFrame) return;
  _shownClip = clip;
  _shownFrame = frame;
  _renderer->SetSprite(clip->frames[static_cast<size_t>(frame)]);
}

}  // namespace kw
