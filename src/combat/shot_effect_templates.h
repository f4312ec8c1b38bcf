#pragma once
// The templates of the shots' visible effects: the bullet trace and the ricochet a miss leaves.
namespace kw {

inline constexpr const char* BulletTraceTemplateName = "effect/bullet_trace";
inline constexpr const char* BulletRicochetTemplateName = "effect/bullet_ricochet";

void RegisterShotEffectTemplates();

}  // namespace kw
