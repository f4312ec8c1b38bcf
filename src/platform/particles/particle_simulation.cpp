/*
 * Moves, ages and removes the particles of one emitter and spawns new ones at a steady rate. Step
 * advances the living before it spawns, because Spawn already gives a newborn its share of the
 * step.
 */
#include "platform/particles/particle_simulation.h"

#include <algorithm>

namespace kw {

float ParticleSimulation::Range(float a, float b) {
  // xorshift32: small, fast, and good enough for rain.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  // The top 24 bits fit a float exactly, so u stays below 1.
  float u = (_state >> 8) / static_cast<float>(1u << 24);
  return a + (b - a) * u;
}

void ParticleSimulation::Spawn(const ParticleSettings& s, Vector2 emitter, float age) {
  if (static_cast<int>(_particles.size()) >= s.maxParticles) return;
  Particle p;
  Vector2 centre = emitter + s.emitterOffset;
  p.position = {centre.x + Range(-0.5f, 0.5f) * s.emitterSize.x, centre.y + Range(-0.5f, 0.5f) * s.emitterSize.y};
  p.velocity = {Range(s.velocityMin.x, s.velocityMax.x), Range(s.velocityMin.y, s.velocityMax.y)};
  p.size = {Range(s.sizeMin.x, s.sizeMax.x), Range(s.sizeMin.y, s.sizeMax.y)};
  // The floor keeps age / lifetime in Tint from dividing by zero.
  p.lifetime = std::max(0.01f, Range(s.lifetimeMin, s.lifetimeMax));
  p.age = 0;
  // A particle born part-way into the step has already lived the rest of it.
  if (age > 0) {
    p.position += p.velocity * age + s.gravity * (0.5f * age * age);
    p.velocity += s.gravity * age;
    p.age = age;
  }
  if (p.age < p.lifetime) _particles.push_back(p);
}

void ParticleSimulation::Step(const ParticleSettings& s, float dt, Vector2 emitter, bool emitting) {
  if (dt < 0) dt = 0;
  for (Particle& p : _particles) {
    p.position += p.velocity * dt + s.gravity * (0.5f * dt * dt);
    p.velocity += s.gravity * dt;
    p.age += dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting || s.emissionRate <= 0) return;
  float due = _carry + s.emissionRate * dt;
  int count = static_cast<int>(due);
  // At 50 per second and dt 0.05, due is 2.5: two spawn now and 0.5 is carried over.
  _carry = due - count;
  // Births are spread evenly over the step: for a count of 2 the ages are 0.75 dt and 0.25 dt.
  for (int i = 0; i < count; ++i) Spawn(s, emitter, dt * (1.0f - (i + 0.5f) / count));
}

}  // namespace kw
