#pragma once
// The battle's object templates: the trench, the explosives and obstacles, every campaign
// battlefield ("battlefield/<id>") and the units the game builds. Registered once the content is
// loaded.
#include <string>
#include <vector>

namespace kw {

class ContentCatalog;
class GameObject;
class SandboxItemData;
struct PlacedSandboxItem;
struct BattlefieldData;

void RegisterBattleTemplates(const ContentCatalog& content);

// The first fault of the battle's templates as "<file>: <JSON path>: <what>", empty when none.
std::string CheckBattleTemplates(const ContentCatalog& content, const std::string& label);

// Builds a battlefield onto root: its ground, its trenches with their owners, its items (the
// emplacements and trains marked flipped fight for the enemy) and the units standing ready.
void BuildBattlefield(GameObject& root, const BattlefieldData& field, const std::vector<SandboxItemData*>& items);

// Puts the placed items on the field (not under any root), each a copy of its catalogue entry's
// level template, turned as placed; the created objects in the order of `placed`.
std::vector<GameObject*> PlaceSandboxItems(const std::vector<PlacedSandboxItem>& placed,
                                           const std::vector<SandboxItemData*>& catalogue);

}  // namespace kw
