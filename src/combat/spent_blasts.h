#pragma once
// Sees explosions out after their blast: each crater holds, then fades, and then its explosion
// goes. Those moments lie the same time after the blast for every explosion, so one queue in
// blast order holds them all and a frame looks only at its front; a routine and a delayed tween
// per explosion were each visited at every frame for all of their twelve seconds, and a long
// battle keeps a thousand craters on the ground.
//
// One per scene, made by the first explosion that needs it.
#include <deque>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

class Explosion;

class SpentBlasts : public Component {
 public:
  static inline SpentBlasts* Instance = nullptr;
  static SpentBlasts& Get();

  // The explosion went off at wentOff (the frame's game time).
  void Add(Explosion& explosion, double wentOff);
  size_t Count() const { return _holding.size() + _fading.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Entry {
    Ref<Explosion> explosion;
    double wentOff;
  };
  std::deque<Entry> _holding;  // crater not yet fading
  std::deque<Entry> _fading;   // fade set going; the explosion goes at its end
};

}  // namespace kw
