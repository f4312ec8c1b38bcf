#pragma once
// Loads the shipped content into the run and registers the game's templates and scenes there.
#include <filesystem>
#include <memory>
#include <string>

#include "content/content_catalog.h"
#include "core/game_run.h"

namespace kw {

// The content folder the game loads: --assets-dir, else beside the executable, else the source tree.
std::filesystem::path GameAssetsDir(const std::string& requested);
// Null after printing the one line that says what is wrong with the content.
ContentCatalog* SetUpGame(GameRun& run, const std::filesystem::path& assetsDir);

}  // namespace kw
