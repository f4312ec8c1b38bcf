#pragma once
// The particles of one emitter: spawning at a rate over an emission box, moving under their
// velocity and gravity, ageing and dying. It keeps its own random stream so weather never
// draws from the game's.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace kw {

enum class ParticleSpace {
  World,   // particles keep their world place when the emitter moves
  Screen,  // particles live in the view: positions are relative to the camera's centre
};

struct ParticleSettings {
  float emissionRate = 50;                 // particles per second
  float lifetimeMin = 1, lifetimeMax = 2;  // seconds
  Vector2 velocityMin{0, -5}, velocityMax{0, -5};
  Vector2 gravity{0, 0};                   // world units per second squared
  Vector2 sizeMin{0.05f, 0.05f}, sizeMax{0.05f, 0.05f};  // width, height in world units
  Color colorStart = Color::white();
  Color colorEnd = Color::white();         // colour over life, lerped from start to end
  Vector2 emitterOffset{0, 0};             // centre of the emission box from the emitter
  Vector2 emitterSize{1, 1};               // the emission box
  bool alignToVelocity = false;            // streaks (rain) point along their motion
  ParticleSpace space = ParticleSpace::World;
  int maxParticles = 2000;
  bool prewarm = false;                    // start as if it had been running a whole lifetime
};

struct Particle {
  Vector2 position;
  Vector2 velocity;
  Vector2 size;
  float age = 0;
  float lifetime = 1;
  Color Tint(const ParticleSettings& s) const { return Color::Lerp(s.colorStart, s.colorEnd, age / lifetime); }
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(uint32_t seed = 1) : _state(seed ? seed : 1) {}

  // emitterPosition: the emitter in the particles' space (world, or relative to the view).
  // Emits only when emitting; existing particles always move and age.
  void Step(const ParticleSettings& settings, float dt, Vector2 emitterPosition, bool emitting);
  void Clear() {
    _particles.clear();
    _carry = 0;
  }
  const std::vector<Particle>& Particles() const { return _particles; }

 private:
  float Range(float a, float b);
  void Spawn(const ParticleSettings& s, Vector2 emitter, float age);

  uint32_t _state;
  float _carry = 0;  // fraction of a particle owed by the rate
  std::vector<Particle> _particles;
};

}  // namespace kw
