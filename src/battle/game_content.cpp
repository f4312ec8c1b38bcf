#include "content/game_content.h"

#include "content/template_names.h"

namespace kw {

ContentLoadResult LoadGameContent(const std::filesystem::path& folder) {
  ContentLoadResult result = ContentLoader::LoadDirectory(folder, IsKnownTemplateName);
  if (result) RegisterPlaceholderTemplates(*result.Catalog);
  return result;
}

}  // namespace kw
