/*
 * Picks the content folder by trying candidates in a fixed order, checking for content only in
 * those beside the executable.
 */
#include "content/assets_location.h"

namespace kw {

namespace {
bool HoldsContent(const std::filesystem::path& folder) {
  // Passing ec makes a file system error count as no content instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "campaigns.json", ec);
}
}  // namespace

std::filesystem::path SourceTreeAssetsDir() { return KW_ASSETS_DIR; }
std::filesystem::path InstalledAssetsRelativeDir() { return KW_INSTALL_ASSETS_DIR; }

std::filesystem::path FindAssetsDir(const std::filesystem::path& requested, const std::filesystem::path& executableDir,
                                    const std::filesystem::path& sourceTreeAssets,
                                    const std::filesystem::path& installedRelative) {
  // Returned unchecked, so a mistyped folder is not silently replaced by another.
  if (!requested.empty()) return requested;
  if (!executableDir.empty()) {
    for (const auto& candidate : {executableDir / "assets", executableDir / installedRelative}) {
      if (HoldsContent(candidate)) return candidate.lexically_normal();
    }
  }
  return sourceTreeAssets;
}

}  // namespace kw
