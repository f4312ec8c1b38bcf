#pragma once
// The unit kinds content may name ("unit/<country>/<kind>"), one row per kind the game builds.
//
// A soldier kind's row holds everything the rest of the game asks of it: the name, what its
// template adds to the parts every soldier shares (its weapon and controller), its painted art,
// the clips and clip events its controller plays (checked at start-up), and its weapon's sound.
// The content check, the templates, the start-up clip check, the art and the galleries all read
// these rows, so a new kind is a row here plus its own files (its controller, its art).
//
// Kinds content may already name that the game does not build yet (the vehicles) are listed by
// name only: each stands as an empty placeholder until it gets a row of its own.
#include <array>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"

namespace kw {

class GameObject;
struct SoldierParts;

namespace art {
struct KindArt;
struct Look;
}  // namespace art

// A clip a controller plays, and the clip events it answers in that clip.
struct ClipNeeds {
  std::string_view state;
  std::vector<std::string_view> events;
};

struct SoldierKind {
  std::string_view name;
  // Adds the kind's own parts (weapon, controller, their points) to a soldier's shared parts.
  void (*build)(GameObject& root, const SoldierParts& parts);
  // Describes the kind's frames, clips, marks and pictures in a country's look.
  art::KindArt (*art)(const art::Look& look);
  // Every clip its controller plays, the walk and the deaths included, with the events it needs.
  std::vector<ClipNeeds> clips;
  AudioManager::SoundFX::Sound shootSound;
};

// The rows, in the order the galleries show them.
const std::vector<SoldierKind>& SoldierKinds();
// The row of a kind; null for a name no row holds.
const SoldierKind* FindSoldierKind(std::string_view name);

// Kinds content may name that the game does not build yet.
inline constexpr std::array<std::string_view, 3> LaterUnitKinds = {"tank", "assault_vehicle", "camel_rider"};

// A kind with a row of its own, whose template the game builds (the soldiers, so far).
bool IsBuiltUnitKind(std::string_view kind);
// A built kind or one still to come.
bool IsUnitKind(std::string_view kind);

// "unit/<country>/<kind>" split; false for any other name.
bool SplitUnitTemplateName(std::string_view name, std::string_view& country, std::string_view& kind);

}  // namespace kw
