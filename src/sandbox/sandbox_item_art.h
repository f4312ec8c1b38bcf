#pragma once
// The editor's pictures: the emplacements and the train as they stand on the map (facing +x,
// resting on y = 0, painted at 64 pixels to a world unit), the build bar's icons of every item
// ("icon/sandbox/<item>", as the catalogue names them) and the flip and eraser buttons' icons.
// The trench, wire, mine and barrel stand in the editor as they do in the battle.
#include <string_view>

#include "platform/sprite/sprite.h"

namespace kw {

enum class SandboxPicture { MachinegunNest, RiflePost, ArtilleryCannon, ArmouredTrain };
Sprite SandboxPictureSprite(SandboxPicture picture);

// An empty sprite (with a warning) for a name the editor paints no icon of.
Sprite SandboxItemIcon(std::string_view name);

enum class SandboxTool { Flip, Eraser };
// `on`: the tool's picture while it is switched on.
Sprite SandboxToolIcon(SandboxTool tool, bool on);

}  // namespace kw
