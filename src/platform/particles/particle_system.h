#pragma once
// A particle emitter on its object (rain, snow). It plays while its object is active: emission
// starts when it is enabled and the particles are cleared when it is switched off. In a headless
// run it simulates nothing, as nothing sees it. Drawn
// through the sprite batch with its sorting order, with a sprite (a soft dot by default).
#include <optional>

#include "platform/core/component.h"
#include "platform/particles/particle_simulation.h"
#include "platform/render/world_drawable.h"
#include "platform/sprite/sprite.h"

namespace kw {

class ParticleSystem final : public Component, public WorldDrawable {
 public:
  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }
  void SetSettings(const ParticleSettings& s) { _settings = s; }

  // The particles' picture; unset uses the built-in soft dot.
  void SetSprite(const Sprite& sprite) { _sprite = sprite; }
  void SetSquareParticles() { _useSquare = true; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  void SetSeed(uint32_t seed) { _simulation = ParticleSimulation(seed); }

  void Play() { _emitting = true; }
  // Stops emitting; live particles run out their lives.
  void Stop() { _emitting = false; }
  void Clear() { _simulation.Clear(); }
  bool IsPlaying() const { return _emitting; }
  size_t ParticleCount() const { return _simulation.Particles().size(); }
  const ParticleSimulation& Simulation() const { return _simulation; }

  // Runs the simulation by seconds (the frame does this with the game's delta time).
  void Simulate(float seconds);

  void SubmitDraws(SpriteBatch& batch, const OrthoView& view) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Vector2 EmitterPosition() const;

  ParticleSettings _settings;
  ParticleSimulation _simulation;
  std::optional<Sprite> _sprite;
  bool _useSquare = false;
  int _sortingOrder = 0;
  bool _emitting = false;
};

}  // namespace kw
