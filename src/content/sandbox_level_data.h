#pragma once
// The sandbox's one level record: what the editor edits, the battle plays and save slots copy.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/level_data.h"
#include "platform/core/math.h"

namespace kw {

struct PlacedSandboxItem {
  // Position of the item's SandboxItemData in the catalogue.
  std::int32_t ID = 0;
  float PositionX = 0;
  float PositionY = 0;
  // Mirrored to face left; for emplacements and the train in a sandbox battle, the enemy's.
  bool IsFlipped = false;

  Vector2 GetPosition() const { return {PositionX, PositionY}; }
  // Euler angles in degrees, as the engine's transforms take them: a half turn about the
  // vertical axis when flipped, none otherwise.
  Vector3 GetRotation() const { return IsFlipped ? Vector3{0, 180, 0} : Vector3{0, 0, 0}; }

  bool operator==(const PlacedSandboxItem&) const = default;
};

class SandboxLevelData : public LevelData {
 public:
  enum class TERRAIN : std::int32_t { Mud = 0, Grass = 1, Snow = 2, Sand = 3, Swamp = 4, Beach = 5 };
  // The names are shown to the player as they stand.
  enum class MAP_SIZE : std::int32_t { Small = 0, Medium = 1, Large = 2, XL = 3 };

  // The enemy loadout: the slots of wave 0, filled from the front.
  static constexpr int EnemyLoadoutSlots = 5;

  // Given when the level is saved into a slot; none for a level never saved or loaded.
  std::optional<std::string> Name;
  TERRAIN Terrain = TERRAIN::Mud;
  MAP_SIZE MapSize = MAP_SIZE::Medium;
  std::vector<PlacedSandboxItem> PlacedSandboxItems;

  // Back to a blank level; Terrain and MapSize are left to the caller, who sets them next.
  // Needs wave 0 with its five slots, which the content guarantees.
  void ResetToDefault();
};

const char* ToString(SandboxLevelData::TERRAIN value);
const char* ToString(SandboxLevelData::MAP_SIZE value);

}  // namespace kw
