#pragma once
// "SupportAttacks:<kind>/<variant>" ("SupportAttacks:gas_attack/chlorine"): a development battle
// for looking at one support attack. Both sides hold a trench with riflemen; half a second in,
// the player's attack lands on the enemy's trench and the enemy's copy of it, mirrored and
// announced, on the player's; a third marker stands unplaced in the middle.
namespace kw {

class ContentCatalog;

inline constexpr const char* SupportAttackScenePrefix = "SupportAttacks:";

// One scene per support-attack template of the content.
void RegisterSupportAttackScenes(const ContentCatalog& content);

}  // namespace kw
