#pragma once
// The menus' painted pictures: the title screen's battlefield in layers, each campaign's flag,
// emblem and chapter medals, and the small icons of the menus. All are interface art, painted
// at the canvas's scale from recipes on first use (or ahead, see TitleAtlases).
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

inline constexpr std::string_view Coin = "icon/coin";
inline constexpr std::string_view Lock = "icon/lock";
inline constexpr std::string_view Badge = "icon/badge";
inline constexpr std::string_view HardMode = "icon/hard";
inline constexpr std::string_view SoundOn = "icon/sound_on";
inline constexpr std::string_view SoundOff = "icon/sound_off";
inline constexpr std::string_view Back = "icon/back";
inline constexpr std::string_view Plus = "icon/plus";
inline constexpr std::string_view Trench = "icon/trench";
inline constexpr std::string_view Speed = "icon/speed";
inline constexpr std::string_view Range = "icon/range";
inline constexpr std::string_view FiringRate = "icon/firing_rate";
inline constexpr std::string_view Tile = "ui/tile";  // a card with a painted edge and a top light, sliced

// The upgrade bar at a level, 0 (empty) to 5 (full), filling from the left.
std::string UpgradeBar(int level);
}  // namespace menu_art

// An icon or title layer of the names above; empty (with a warning) for another name.
Sprite MenuSprite(std::string_view name);

// The atlases the title screen draws from: its layers and the icons, and the widgets' skin. For
// a loading screen that paints them ahead.
std::vector<SpriteAtlas> TitleAtlases();

// A campaign's country, the id in its flag's name: "flag/aldmark" -> "aldmark".
std::string CampaignCountry(const CampaignData& campaign);

// The pictures of a campaign, by its country. A country the art does not know gets a plain flag
// in colours of its own.
Sprite CampaignFlag(const CampaignData& campaign);
Sprite CampaignEmblem(const CampaignData& campaign);
// The medal of a chapter of the campaign, numbered by its place there.
Sprite ChapterMedal(const CampaignData& campaign, const ChapterData* chapter);

}  // namespace kw
