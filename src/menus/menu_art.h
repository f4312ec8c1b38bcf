#pragma once
// The menus' painted pictures: the title screen's battlefield in layers, and each campaign's
// flag, emblem and chapter medals. All are interface art, painted at the canvas's scale from
// recipes on first use (or ahead, see TitleAtlases); the icons are the kit's (ui/icons.h).
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite/sprite_atlas.h"

namespace kw {

class CampaignData;
class ChapterData;

namespace menu_art {
// The title screen, back to front: sky, the light behind the smoke, the far ridge, drifting
// smoke, no-man's-land, the trench in front with men going over, a flare.
inline constexpr std::string_view TitleSky = "title/sky";
inline constexpr std::string_view TitleGlow = "title/glow";
inline constexpr std::string_view TitleFar = "title/far";
inline constexpr std::string_view TitleSmoke = "title/smoke";
inline constexpr std::string_view TitleMid = "title/mid";
inline constexpr std::string_view TitleFront = "title/front";
inline constexpr std::string_view TitleFlare = "title/flare";
}  // namespace menu_art

// A title layer of the names above; empty (with a warning) for another name.
Sprite TitleSprite(std::string_view name);

// The atlases the title screen draws from: its layers, the icons and the widgets' skin. For a
// loading screen that paints them ahead.
std::vector<SpriteAtlas> TitleAtlases();

// The pictures of a campaign, by its country. A country the art does not know gets a plain flag
// in colours of its own.
Sprite CampaignFlag(const CampaignData& campaign);
Sprite CampaignEmblem(const CampaignData& campaign);
// The medal of a chapter of the campaign, numbered by its place there.
Sprite ChapterMedal(const CampaignData& campaign, const ChapterData* chapter);

}  // namespace kw
