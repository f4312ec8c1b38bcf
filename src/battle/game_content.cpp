/*
 * Loads the content folder with IsKnownTemplateName as the name check and registers placeholders
 * only for a successful load.
 */
#include "battle/game_content.h"

#include "battle/template_names.h"

namespace kw {

ContentLoadResult LoadGameContent(const std::filesystem::path& folder) {
  ContentLoadResult result = ContentLoader::LoadDirectory(folder, IsKnownTemplateName);
  if (result) RegisterPlaceholderTemplates(*result.Catalog);
  return result;
}

}  // namespace kw
