/*
 * Builds the menus' atlases from their recipes on first use and hands out sprites by name. The
 * title has one atlas and the campaigns one for each pair of country and chapter count; both live
 * in function statics, so later lookups paint nothing.
 */
#include "menus/menu_art.h"

#include <algorithm>
#include <map>

#include "content/campaign_data.h"
#include "content/chapter_data.h"
#include "menus/menu_art_recipes.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/ui/ui_skin.h"
#include "ui/art/country_flag.h"
#include "ui/icons.h"

namespace kw {

namespace {

using paint_parts::BuildCanvasAtlas;

const SpriteAtlas& TitleArt() {
  static const SpriteAtlas atlas = BuildCanvasAtlas(menu_paint::TitleRecipes());
  return atlas;
}

const SpriteAtlas& CampaignArt(const CampaignData& campaign) {
  // By country and chapter count: the same campaign in another catalogue (a test's) shares it.
  static std::map<std::pair<std::string, int>, SpriteAtlas> cache;
  // The key holds just what CampaignRecipes takes, so campaigns with equal keys would be painted
  // alike.
  std::pair key{CampaignCountry(campaign), static_cast<int>(campaign.Chapters().size())};
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, BuildCanvasAtlas(menu_paint::CampaignRecipes(key.first, key.second))).first;
  return it->second;
}

}  // namespace

Sprite TitleSprite(std::string_view name) { return TitleArt().Get(std::string(name)); }

// Calling this is what paints the title art ahead of its first sprite.
std::vector<SpriteAtlas> TitleAtlases() { return {TitleArt(), IconAtlas(), ui::UISkin::Default().atlas}; }

Sprite CampaignFlag(const CampaignData& campaign) { return CampaignArt(campaign).Get("flag"); }

Sprite CampaignEmblem(const CampaignData& campaign) { return CampaignArt(campaign).Get("emblem"); }

// The chapter at index 2 gets "medal/3"; one that is not in the campaign gets an empty sprite.
Sprite ChapterMedal(const CampaignData& campaign, const ChapterData* chapter) {
  const auto& chapters = campaign.Chapters();
  auto it = std::find(chapters.begin(), chapters.end(), chapter);
  if (it == chapters.end()) return {};
  return CampaignArt(campaign).Get("medal/" + std::to_string(it - chapters.begin() + 1));
}

}  // namespace kw
