#pragma once
// "Skirmish": the development battle on a Medium field with three trenches, in the level
// manager's test mode, where both sides keep coming (SkirmishDirector). For watching the fight,
// screenshots and the battle benchmark before the unit bar and the waves exist.
namespace kw {

class ContentCatalog;

inline constexpr const char* SkirmishSceneName = "Skirmish";

void BuildSkirmishScene(const ContentCatalog& content);

}  // namespace kw
