#pragma once
// The object templates of what explodes and what stands in the way. The items carry the names
// the content uses for them ("barbed_wire", "mine", "explosive_barrel"); grenades and
// explosions are made by code, under the names below.
//
//   SmallExplosionTemplateName  a grenade's blast: about two units across, 55 Normal damage
//   ShellExplosionTemplateName  a shell's blast: about three units across, 60 Normal damage
//                               (crews and vehicles set their own CurrentDamage)
//   GrenadeTemplateName         a stick grenade that makes a small explosion
//
// Their damage areas sit 0.35 above the point of the blast, so they reach the bodies standing
// around it (a body's collider rises from its feet).
namespace kw {

inline constexpr const char* SmallExplosionTemplateName = "explosive/explosion_small";
inline constexpr const char* ShellExplosionTemplateName = "explosive/explosion_shell";
inline constexpr const char* GrenadeTemplateName = "explosive/grenade";
inline constexpr const char* BarbedWireTemplateName = "barbed_wire";
inline constexpr const char* MineTemplateName = "mine";
inline constexpr const char* ExplosiveBarrelTemplateName = "explosive_barrel";

void RegisterExplosiveTemplates();

}  // namespace kw
