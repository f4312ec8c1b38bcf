#pragma once
// Loads the shipped content and registers the game's templates and scenes, once per process.
#include <memory>
#include <string>

#include "content/content_catalog.h"

namespace kw {

// Null after printing the one line that says what is wrong with the content.
ContentCatalog* SetUpGame();

}  // namespace kw
