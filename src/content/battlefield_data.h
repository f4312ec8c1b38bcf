#pragma once
// A campaign level's battlefield as data: the ground, the trenches with the side holding each at
// the start, the placed items (obstacles, emplacements, the train) in the sandbox's own shape, and
// the units standing ready. The battle builds it through the template named by the level's
// LevelPrefab.
#include <string>
#include <vector>

#include "content/sandbox_level_data.h"

namespace kw {

class UnitData;

struct BattlefieldData {
  // Who holds a trench at the start; the values are the trench's own ownership values.
  enum class Ownership : int { NONE = 0, PLAYER = 1, ENEMY = 2 };

  struct Trench {
    float PositionX = 0;
    float PositionY = 0;
    Ownership InitialOwnership = Ownership::NONE;
  };

  struct ReadyUnit {
    UnitData* Unit = nullptr;
    float PositionX = 0;
    float PositionY = 0;
    bool IsPlayer = true;
  };

  // Template of every battlefield trench (the same one the sandbox's trench item places).
  static constexpr const char* TrenchTemplateName = "trench";
  // Trenches stand further apart than this, as the sandbox editor requires.
  static constexpr float MinTrenchSpacing = 5.9f;
  // Half the width of a trench's ditch; an emplacement keeps out of it.
  static constexpr float TrenchHalfWidth = 0.65f;

  // How far up and down the field a placed item or a ready unit may stand.
  static constexpr float MinItemY = -5;
  static constexpr float MaxItemY = 5;

  // "battlefield/<id>": the template name levels refer to.
  std::string TemplateName;
  SandboxLevelData::TERRAIN Terrain = SandboxLevelData::TERRAIN::Mud;
  SandboxLevelData::MAP_SIZE MapSize = SandboxLevelData::MAP_SIZE::Medium;
  std::vector<Trench> Trenches;
  // IsFlipped marks an emplacement or train of the enemy, as in the sandbox.
  std::vector<PlacedSandboxItem> PlacedItems;
  std::vector<ReadyUnit> Units;
};

// Half the length of the ground of each map size, in world units; the field runs from -h to +h.
float MapHalfWidth(SandboxLevelData::MAP_SIZE mapSize);

}  // namespace kw
