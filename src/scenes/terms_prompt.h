#pragma once
#include "menus/policy_links.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kw {

class GameManager;

// The terms-of-service prompt: its own canvas above everything, kept across scene loads, hidden
// until the game manager shows it. Accepting is the only way on.
GameObject& BuildTermsOfServicePrompt(GameManager& game);

// The notice of a link no browser took: two lines, the second the address.
inline constexpr Vector2 LinkToastSize{1200, 140};

}  // namespace kw
