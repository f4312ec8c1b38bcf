/*
 * Paints the menus' sprites into atlases on first use and hands them out by name. Title and icon
 * art share one atlas; each pairing of country and chapter count gets its own, from
 * CampaignRecipes. Both kinds are kept for the rest of the run, so only the first request pays for
 * the painting.
 */
#include "menus/menu_art.h"

#include <algorithm>
#include <map>

#include "content/campaign_data.h"
#include "content/chapter_data.h"
#include "menus/menu_art_recipes.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/ui/ui_skin.h"

namespace kw {

namespace {

SpriteAtlas Build(const std::vector<menu_paint::Recipe>& recipes) {
  // Interface art: painted for the screen canvas, so it reaches the screen 1:1.
  AtlasBuilder b(ArtSpace::Canvas, 2048, 2);
  for (const auto& r : recipes) b.Add(r.name, r.size, r.paint, r.settings);
  return b.Build();
}

const SpriteAtlas& StaticArt() {
  static const SpriteAtlas atlas = [] {
    auto recipes = menu_paint::TitleRecipes();
    auto icons = menu_paint::IconRecipes();
    recipes.insert(recipes.end(), icons.begin(), icons.end());
    return Build(recipes);
  }();
  return atlas;
}

const SpriteAtlas& CampaignArt(const CampaignData& campaign) {
  // By country and chapter count: the same campaign in another catalogue (a test's) shares it.
  static std::map<std::pair<std::string, int>, SpriteAtlas> cache;
  std::pair key{CampaignCountry(campaign), static_cast<int>(campaign.Chapters().size())};
  auto it = cache.find(key);
  // Painted only when the key is missing. A map does not move its entries as it grows, so
  // references returned earlier stay valid.
  if (it == cache.end()) it = cache.emplace(key, Build(menu_paint::CampaignRecipes(key.first, key.second))).first;
  return it->second;
}

}  // namespace

// Takes what follows the last slash, so "flags/abc" gives "abc"; a name without a slash is used
// whole.
std::string CampaignCountry(const CampaignData& campaign) {
  const std::string& flag = campaign.Flag();
  auto slash = flag.rfind('/');
  return slash == std::string::npos ? flag : flag.substr(slash + 1);
}

// Levels outside 0 to 5 use the nearest bar: 7 gives "bar/upgrade_5".
std::string menu_art::UpgradeBar(int level) { return "bar/upgrade_" + std::to_string(std::clamp(level, 0, 5)); }

Sprite MenuSprite(std::string_view name) { return StaticArt().Get(std::string(name)); }

std::vector<SpriteAtlas> TitleAtlases() { return {StaticArt(), ui::UISkin::Default().atlas}; }

Sprite CampaignFlag(const CampaignData& campaign) { return CampaignArt(campaign).Get("flag"); }

Sprite CampaignEmblem(const CampaignData& campaign) { return CampaignArt(campaign).Get("emblem"); }

Sprite ChapterMedal(const CampaignData& campaign, const ChapterData* chapter) {
  const auto& chapters = campaign.Chapters();
  auto it = std::find(chapters.begin(), chapters.end(), chapter);
  // Null or another campaign's chapter gets an empty sprite.
  if (it == chapters.end()) return {};
  // Positions count from 0 and medals from 1, so the first chapter gets "medal/1".
  return CampaignArt(campaign).Get("medal/" + std::to_string(it - chapters.begin() + 1));
}

}  // namespace kw
