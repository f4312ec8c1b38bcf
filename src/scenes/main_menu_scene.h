#pragma once
#include "content/content_catalog.h"

namespace kw {

// The main menu: the title art, every menu, the currency counter and the navigator. Started on
// its own (--scene MainMenu) it first builds the persistent managers and reads the save file.
void BuildMainMenuScene(ContentCatalog& content);

}  // namespace kw
