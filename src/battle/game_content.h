#pragma once
// The one call the start-up makes for content: load and check the shipped files, then give every
// template name they use at least a placeholder. On failure the result's Error is the single line
// to print before stopping; nothing has been registered then.
#include <filesystem>

#include "content/assets_location.h"
#include "content/content_loader.h"

namespace kw {

ContentLoadResult LoadGameContent(const std::filesystem::path& folder = SourceTreeAssetsDir());

}  // namespace kw
