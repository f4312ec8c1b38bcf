#pragma once
// Plays the states of an animator controller on the SpriteRenderer of its object. Clip events
// call the handlers that the object's components register by name; every handler of that name
// runs. Speed 0 freezes the clip and fires nothing; switching the component off freezes it too,
// and the last frame stays on screen.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_playback.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class SpriteRenderer;

class Animator final : public Component {
 public:
  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
  // Starts the controller's first state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Starts state at normalizedTime (0 start .. 1 end). Without a time, a state that is already
  // playing carries on and any other starts from its beginning. layer is accepted for the
  // callers' sake; there is one layer. An unknown state is logged and changes nothing.
  void Play(const std::string& state, int layer = -1);
  void Play(const std::string& state, int layer, float normalizedTime);

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }

  const std::string& CurrentStateName() const { return _state; }
  bool IsInState(const std::string& state) const { return _state == state; }
  // The name of the clip playing now ("" when none).
  std::string CurrentClipName() const;
  // Length in seconds of the first clip of the controller with this exact name; logs
  // "animation clip not found" and gives 0 when there is none.
  float ClipLength(const std::string& clipName) const;
  float CurrentStateLength() const;
  float NormalizedTime() const { return _playback.NormalizedTime(); }

  // Calls fn whenever a clip event named name fires. Keep the connection (a ScopedConnection
  // member) for as long as the handler's owner lives.
  [[nodiscard]] Connection AddEventHandler(const std::string& name, std::function<void()> fn);

  // Advances by seconds of clip time (already scaled by speed); the frame does this each
  // Update with the game's delta time times speed.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowFrame();
  void Fire(const AnimationEvent& e);

  std::shared_ptr<const AnimatorController> _controller;
  std::string _state;
  AnimationPlayback _playback;
  float _speed = 1;
  SpriteRenderer* _renderer = nullptr;
  int _shownFrame = -1;
  const AnimationClip* _shownClip = nullptr;
  std::map<std::string, std::unique_ptr<Event<>>, std::less<>> _handlers;
  // Clip events already looked up by name, with their handlers (null: none). Clips stay while
  // the controller does, so the event's address names it; a new controller or handler clears it.
  struct FiredEvent {
    const AnimationEvent* event;
    Event<>* handlers;
  };
  // Kept in the animator itself, read at every event fired: room for a walk that times ten.
  std::array<FiredEvent, 12> _fired{};
  size_t _firedCount = 0;
};

}  // namespace kw
