#pragma once
// The unit kinds content may name ("unit/<country>/<kind>"), one row per kind the game builds.
//
// A soldier kind's row holds everything the rest of the game asks of it: the name, what its
// template adds to the parts every soldier shares (its weapon and controller), its painted art,
// the clips and clip events its controller plays (checked at start-up), and its weapon's sound.
// The content check, the templates, the start-up clip check, the art and the galleries all read
// these rows, so a new kind is a row here plus its own files (its controller, its art).
//
// A vehicle kind (the tank, the armoured car, the camel rider: whatever fights without entering
// trenches) has a row of its own kind below, read the same way. A kind no row holds has no
// controller to fight for it: content that names one is refused at start-up.
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/core/math.h"

namespace kw {

class GameObject;
struct SoldierParts;
struct VehicleParts;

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

struct VehicleKind {
  std::string_view name;
  // Adds the kind's weapons and controller to the parts every vehicle shares.
  void (*build)(GameObject& root, const VehicleParts& parts);
  art::KindArt (*art)(const art::Look& look);
  std::vector<ClipNeeds> clips;
  // The hull's collider, its bottom on the ground.
  Vector2 bodySize;
};

const std::vector<VehicleKind>& VehicleKinds();
const VehicleKind* FindVehicleKind(std::string_view name);

// A kind with a row of its own, whose template the game builds: what content may field and the
// bar may sell.
bool IsBuiltUnitKind(std::string_view kind);
// The clips a kind's controller plays, soldier or vehicle; null for a name no row holds.
const std::vector<ClipNeeds>* ClipNeedsOf(std::string_view kind);

// "unit/<country>/<kind>" split; false for any other name.
bool SplitUnitTemplateName(std::string_view name, std::string_view& country, std::string_view& kind);

}  // namespace kw
