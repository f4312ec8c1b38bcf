#include "platform/particles/particle_system.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_batch.h"
#include "platform/time/time.h"

namespace kw {

void ParticleSystem::OnEnable() {
  gameObject().engine().System<RenderSystem>().Register(*this);
  _emitting = true;
  if (_settings.prewarm && !gameObject().engine().Headless()) {
    // Run a whole lifetime at once so the screen is already full of rain.
    float t = _settings.lifetimeMax;
    for (float done = 0; done < t; done += 1.0f / 30) _simulation.Step(_settings, 1.0f / 30, EmitterPosition(), true);
  }
}

void ParticleSystem::OnDisable() {
  gameObject().engine().System<RenderSystem>().Unregister(*this);
  _emitting = false;
  _simulation.Clear();
}

Vector2 ParticleSystem::EmitterPosition() const {
  Vector3 p = transform().Position();
  // In screen space the object's position is an offset from the camera's centre.
  return {p.x, p.y};
}

void ParticleSystem::Simulate(float seconds) { _simulation.Step(_settings, seconds, EmitterPosition(), _emitting); }

void ParticleSystem::Update() {
  if (gameObject().engine().Headless()) return;  // only ever looked at
  Simulate(Time::DeltaTime());
}

void ParticleSystem::SubmitDraws(SpriteBatch& batch, const OrthoView& view) {
  const auto& particles = _simulation.Particles();
  if (particles.empty()) return;
  const RenderSystem& rs = gameObject().engine().System<RenderSystem>();
  // A sprite that was set wins; _useSquare only chooses between the built-in pictures.
  const Sprite* sprite = _sprite ? &*_sprite : (_useSquare ? &rs.WhiteSprite() : &rs.SoftDotSprite());
  Vector2 origin = _settings.space == ParticleSpace::Screen ? view.position : Vector2{};
  // Every particle sorts by the object's y, not its own.
  float sortY = transform().Position().y;
  for (const Particle& p : particles) {
    Vector2 c = origin + p.position;
    Vector2 half = p.size * 0.5f;
    // Axes of the quad: x across, y along; a streak points along its velocity.
    Vector2 ax{1, 0}, ay{0, 1};
    if (_settings.alignToVelocity) {
      Vector2 dir = p.velocity.Normalized();
      // A zero direction would collapse the quad, so the upright axes stay.
      if (dir.SqrMagnitude() > 0) {
        ay = dir;
        // A quarter turn clockwise from ay: falling along (0, -1) gives (-1, 0).
        ax = {dir.y, -dir.x};
      }
    }
    Vector2 x = ax * half.x, y = ay * half.y;
    SpriteDrawItem item;
    item.sprite = sprite;
    // Corners run top left, top right, bottom right, bottom left in the particle's own axes.
    item.corners[0] = c - x + y;
    item.corners[1] = c + x + y;
    item.corners[2] = c + x - y;
    item.corners[3] = c - x - y;
    item.color = p.Tint(_settings);
    item.sortingOrder = _sortingOrder;
    item.sortY = sortY;
    batch.Add(item);
  }
}

}  // namespace kw
