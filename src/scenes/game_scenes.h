#pragma once
// The game's scenes: the start-up scene and the four the game moves between.
#include "content/content_catalog.h"

namespace kw {

inline constexpr const char* StartupSceneName = "Startup";

// Registers every scene builder; the start-up scene's managers take the content catalogue.
void RegisterGameScenes(ContentCatalog& content);

}  // namespace kw
