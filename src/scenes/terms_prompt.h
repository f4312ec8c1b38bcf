#pragma once
#include "menus/policy_links.h"
#include "platform/core/game_object.h"

namespace kw {

class GameManager;

// The terms-of-service prompt: its own canvas above everything, kept across scene loads, hidden
// until the game manager shows it. Accepting is the only way on.
GameObject& BuildTermsOfServicePrompt(GameManager& game);

}  // namespace kw
