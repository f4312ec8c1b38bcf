#pragma once
// Where the game's content folder is: the folder asked for (--assets-dir) when given; else one
// beside the executable, either a copied build's "assets/" or the installed layout's
// (KW_INSTALL_ASSETS_DIR, relative to the executable's folder); else the source tree the game was
// built from. A folder counts as content when it holds campaigns.json.
#include <filesystem>
#include <string>

namespace kw {

// The source tree's content folder and the installed layout's, as the build configured them. Only
// assets_location.cpp sees the build's paths, so no other object file depends on where it was built.
std::filesystem::path SourceTreeAssetsDir();
std::filesystem::path InstalledAssetsRelativeDir();

std::filesystem::path FindAssetsDir(const std::filesystem::path& requested,
                                    const std::filesystem::path& executableDir,
                                    const std::filesystem::path& sourceTreeAssets = SourceTreeAssetsDir(),
                                    const std::filesystem::path& installedRelative = InstalledAssetsRelativeDir());

}  // namespace kw
