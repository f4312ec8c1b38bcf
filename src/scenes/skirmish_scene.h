#pragma once
// "Skirmish": the development battle on a Medium field with three trenches, in the level
// manager's test mode, where both sides keep coming (SkirmishDirector). For watching the fight,
// screenshots and the battle benchmark before the unit bar and the waves exist.
//
// The scene's name chooses the soldiers: "Skirmish" riflemen on both sides; "Skirmish.mixed"
// every soldier kind each side has, in turn; "Skirmish.<kind>" that kind on the player's side
// against the enemy's riflemen. The player's side takes each kind from the first of its
// countries that has it (aldmark, verenne, carrow), the enemy's likewise (ostvald, sarkan).
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class ContentCatalog;
class UnitData;

inline constexpr const char* SkirmishSceneName = "Skirmish";
inline constexpr const char* MixedSkirmishSceneName = "Skirmish.mixed";

struct SkirmishSetting {
  std::vector<std::string> playerKinds{"rifleman"};
  std::vector<std::string> enemyKinds{"rifleman"};
};

// The setting a scene name asks for; false for a name that is not a skirmish's.
bool ParseSkirmishSetting(std::string_view sceneName, SkirmishSetting& setting);
// The side's units of the kinds, in the kinds' order; a kind none of the side's countries has
// is left out.
std::vector<UnitData*> SkirmishUnits(const ContentCatalog& content, const std::vector<std::string>& kinds,
                                     bool isPlayer);

void BuildSkirmishScene(const ContentCatalog& content, const SkirmishSetting& setting = {});
// "Skirmish", "Skirmish.mixed" and "Skirmish.<kind>" of every soldier kind.
void RegisterSkirmishScenes(const ContentCatalog& content);

}  // namespace kw
