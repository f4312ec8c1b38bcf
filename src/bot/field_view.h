#pragma once
// What a scripted player sees of the battle at one look: money, the trenches from the left, and
// every unit of either side with where it stands, its health and a rough fighting strength.
#include <string_view>
#include <vector>

namespace kw {

class LevelManager;
class Trench;
class UnitData;

struct UnitSeen {
  float x = 0, y = 0;
  float health = 0;
  // Health times expected damage a second: what it takes to beat, and what it deals meanwhile.
  float strength = 0;
  // The same out of the trench: what it brings to an attack.
  float openStrength = 0;
  // How far it shoots, out of a trench.
  float reach = 0;
  bool vehicle = false;
  bool inTrench = false;
  // The kind of its template ("rifleman", "tank"); empty for an emplacement.
  std::string_view kind;
};

struct FieldView {
  LevelManager* level = nullptr;
  int money = 0;
  std::vector<Trench*> trenches;  // from the left, as trench orders count them
  std::vector<UnitSeen> enemies;
  std::vector<UnitSeen> ours;
  std::vector<float> playerXs;
};

FieldView LookAtField(LevelManager& level);

// The kind of a unit's template, "rifleman" of "unit/aldmark/rifleman"; empty when it names none.
std::string_view UnitKind(const UnitData& unit);
// Expected damage a second of one unit of the data at its current upgrades, out of a trench.
float DamagePerSecond(const UnitData& unit);
// A fresh unit of the data, out of a trench.
float FreshStrength(const UnitData& unit);

int Garrison(const Trench& trench);
bool Held(const Trench& trench);
float TrenchX(const Trench& trench);

// Enemies within distance of x, and their summed strength.
int EnemiesNear(const FieldView& view, float x, float distance);
float EnemyStrengthBetween(const FieldView& view, float fromX, float toX);
float OurStrengthBetween(const FieldView& view, float fromX, float toX);

}  // namespace kw
