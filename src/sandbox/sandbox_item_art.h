#pragma once
// The editor's pictures: the build bar's icons of every item ("icon/sandbox/<item>", as the
// catalogue names them; the emplacements and the train drawn as they stand in the battle) and the
// flip and eraser buttons' icons. Every item stands in the editor as it does in the battle.
#include <string_view>

#include "platform/sprite/sprite.h"

namespace kw {

// An empty sprite (with a warning) for a name the editor paints no icon of.
Sprite SandboxItemIcon(std::string_view name);

enum class SandboxTool { Flip, Eraser };
// `on`: the tool's picture while it is switched on.
Sprite SandboxToolIcon(SandboxTool tool, bool on);

}  // namespace kw
