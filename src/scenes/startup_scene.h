#pragma once
#include "content/content_catalog.h"

namespace kw {

// The persistent managers, the terms prompt and the loading screen.
void BuildStartupScene(ContentCatalog& content);

}  // namespace kw
