#pragma once
#include "content/content_catalog.h"

namespace kw {

class GameManager;

// The managers that live for the whole run, on one object kept across scene loads.
GameManager& BuildPersistentManagers(ContentCatalog& content);

// The persistent managers, the terms prompt and the loading screen.
void BuildStartupScene(ContentCatalog& content);

}  // namespace kw
