#pragma once
// The small pictures every screen shares: the medal money is counted in, the padlock, the
// upgrade badge, hard mode's sabres, sound on and off, back, plus, the stat icons, the rating
// star, the reward film, the card tile and the upgrade bars. Painted at the canvas's scale on first use (or ahead, see IconAtlas).
#include <string>
#include <string_view>

#include "platform/sprite/sprite_atlas.h"

namespace kw {

namespace icons {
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
inline constexpr std::string_view RatingStar = "icon/rating_star";  // a gold star, as a rating gives
inline constexpr std::string_view Film = "icon/film";  // a reel with a play mark: a reward film to watch
inline constexpr std::string_view Tile = "ui/tile";  // a card with a painted edge and a top light, sliced

// The upgrade bar at a level, 0 (empty) to 5 (full), filling from the left.
std::string UpgradeBar(int level);
}  // namespace icons

// An icon of the names above; empty (with a warning) for another name.
Sprite IconSprite(std::string_view name);

// The atlas the icons are drawn from, for a loading screen that paints it ahead.
const SpriteAtlas& IconAtlas();

}  // namespace kw
