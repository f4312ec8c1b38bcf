/*
 * Turns painted atlas frames into something an animator can play: FrameNames lists the frames,
 * ClipOf looks them up in that order, and SingleState wraps the clip in a controller.
 */
#include "combat/art/paint_helpers.h"

namespace kw::art {

void Puff(Painter& p, Vector2 center, float radius, Color color) {
  // Four discs share the centre, so an opaque colour builds up to about 0.79 there, against 0.32
  // at the rim.
  for (int i = 4; i >= 1; --i) p.FillCircle(center, radius * i / 4.0f, color.WithAlpha(color.a * 0.32f));
}

std::vector<std::string> FrameNames(const std::string& base, int count, bool endEmpty) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(base + "/" + std::to_string(i));
  if (endEmpty) names.push_back("empty");
  return names;
}

std::shared_ptr<AnimationClip> ClipOf(const SpriteAtlas& atlas, const std::string& name,
                                      const std::vector<std::string>& frames, float frameRate, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->frameRate = frameRate;
  clip->loop = loop;
  for (const std::string& f : frames) clip->frames.push_back(atlas.Get(f));
  return clip;
}

std::shared_ptr<const AnimatorController> SingleState(std::shared_ptr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  // Copied before the move, since clip may already be empty when the arguments are evaluated.
  const std::string name = clip->name;
  controller->AddState(name, std::move(clip));
  return controller;
}

}  // namespace kw::art
