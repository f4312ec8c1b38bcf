/*
 * Checks particle emission, motion, lifetime, cap and seeding by stepping simulations with fixed
 * settings.
 */
#include <gtest/gtest.h>

#include "platform/particles/particle_simulation.h"

namespace kw {
namespace {

TEST(ParticleSimulation, EmitsAtItsRateMovesUnderGravityAndDies) {
  ParticleSettings s;
  s.emissionRate = 100;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.velocityMin = s.velocityMax = {1, 0};
  s.gravity = {0, -10};
  s.emitterSize = {0, 0};
  ParticleSimulation sim(42);
  for (int i = 0; i < 30; ++i) sim.Step(s, 0.01f, {5, 5}, true);  // 0.3 s
  // 100 a second for 0.3 s gives 30, and none has reached the 0.5 s lifetime yet.
  EXPECT_EQ(sim.Particles().size(), 30u);
  for (const Particle& p : sim.Particles()) {
    // Exact ballistic motion from the emitter, whatever the step it was born in.
    EXPECT_NEAR(p.position.x, 5 + p.age, 1e-3);
    EXPECT_NEAR(p.position.y, 5 - 5 * p.age * p.age, 1e-3);
  }
  // Emission is off for 0.6 s, longer than even the youngest particle can live.
  for (int i = 0; i < 60; ++i) sim.Step(s, 0.01f, {5, 5}, false);
  EXPECT_TRUE(sim.Particles().empty());
}

TEST(ParticleSimulation, RespectsTheCapAndRangesAndIsSeeded) {
  ParticleSettings s;
  s.emissionRate = 10000;
  s.maxParticles = 50;
  s.velocityMin = {-1, -8};
  s.velocityMax = {1, -4};
  ParticleSimulation a(7), b(7);
  // 0.1 s at 10000 a second would give 1000 particles, so the cap of 50 decides the count.
  a.Step(s, 0.1f, {}, true);
  b.Step(s, 0.1f, {}, true);
  ASSERT_EQ(a.Particles().size(), 50u);
  for (size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_GE(a.Particles()[i].velocity.y, -8);
    EXPECT_LE(a.Particles()[i].velocity.y, -4);
  }
}

}  // namespace
}  // namespace kw
