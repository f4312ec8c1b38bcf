#pragma once
// Small helpers for painting effects. Art never draws from the game's random source: painting
// happens lazily, in the middle of a battle, and must not shift the battle's random stream
// (ArtRandom, util/art_random.h, scatters shapes instead).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw::art {

// A soft round puff: stacked translucent discs, densest in the middle.
void Puff(Painter& p, Vector2 center, float radius, Color color);

// The names frames are added to an atlas under: "<base>/0" .. "<base>/<count - 1>", then
// "empty" (the blank frame a clip played once ends on) when endEmpty.
std::vector<std::string> FrameNames(const std::string& base, int count, bool endEmpty = false);

// A clip whose frames are the named sprites of an atlas, in order.
std::shared_ptr<AnimationClip> ClipOf(const SpriteAtlas& atlas, const std::string& name,
                                      const std::vector<std::string>& frames, float frameRate, bool loop);

// A controller with one state playing clip.
std::shared_ptr<const AnimatorController> SingleState(std::shared_ptr<AnimationClip> clip);

}  // namespace kw::art
