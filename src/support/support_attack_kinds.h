#pragma once
// The support attacks the game builds, one row per variant content may name
// ("support/<kind>/<variant>"): the ground it covers, what it drops (a strike's shells or a gas
// cloud; which of the two also says which controller its template carries), its sounds and its
// icon. The content check, the templates and the art all read these rows, so a new variant is a
// row here (with an icon painter, its own or one it shares); a name no row holds stops the
// start-up when the content loads.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/core/math.h"
#include "support/art/support_attack_art.h"

namespace kw {

class Painter;

// A rain of shells, carried out by an ArtilleryStrike: the n-th shell's blast goes off
// timeBeforeAttackStarts + (n - 1) timeBetweenExplosions after the marker is placed.
struct ArtilleryStrikeRecipe {
  static constexpr std::string_view Kind = "artillery_strike";
  int shells = 0;
  Vector2 offset;  // how far each blast may stray from its place, each way
  float timeBeforeAttackStarts = 0;
  float timeBetweenExplosions = 0;
  float damage = 0;  // of each blast
  // Each shell's explosion template: its picture, reach and sound.
  std::string_view blast;
  bool heavyShells = false;  // the longer, fatter falling shell
  float shake = 0, shakeSeconds = 0;  // the view's shake at each blast
};

// A gas cloud, carried out by a GasAttack.
struct GasAttackRecipe {
  static constexpr std::string_view Kind = "gas_attack";
  int duration = 0;  // damage ticks, one a second
  float damage = 0;  // per tick
  int puffs = 0;     // loose puffs drifting over the cloud
  GasLook look;
  AudioManager::SoundFX::Sound sound = AudioManager::SoundFX::Sound::Gas;  // loops while it lingers
};

struct SupportAttackVariant {
  std::string_view variant;
  float width = 0;  // across the battle band, SupportAttackAreaHeight tall
  std::variant<ArtilleryStrikeRecipe, GasAttackRecipe> recipe;
  // Paints the 128-pixel icon (support/art/support_attack_art.h).
  void (*paintIcon)(Painter& p, const SupportAttackVariant& self) = nullptr;

  // "artillery_strike" or "gas_attack", as the recipe says.
  std::string_view Kind() const;
  // "support/<kind>/<variant>".
  std::string TemplateName() const;
};

// The rows, strikes first.
const std::vector<SupportAttackVariant>& SupportAttackVariants();
// The row of a template name; null for a name no row holds.
const SupportAttackVariant* FindSupportAttackVariant(std::string_view templateName);

// A template name "support/<kind>/<variant>" in its two parts; both empty for a name of another
// form.
struct SupportAttackName {
  std::string_view kind;
  std::string_view variant;
};
SupportAttackName SplitSupportAttackName(std::string_view templateName);

}  // namespace kw
