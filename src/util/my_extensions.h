#pragma once
// Small functions shared across the game: layer tests, clip look-ups, a random point near a
// target kept inside the level's vertical bounds, the camera's view size, the pointer over the
// interface, an in-place shuffle. Random draws come from the stream the caller names: the
// battle's logic stream for what changes the fight, its cosmetic one for what is only seen.
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/random/random.h"

namespace kw {

class Animator;
class Camera;

// The vertical band (min y, max y) random positions stay in.
struct VerticalBounds {
  float Min = 0;
  float Max = 0;
};

class MyExtensions {
 public:
  // The mask of the one layer "UI".
  static LayerMask UILayerMask;

  // The level's vertical bounds, outside the tutorial. The level manager installs a function that
  // reads its own (and gives none when there is no level), so this file need not know the battle.
  using LevelBoundsSource = std::optional<VerticalBounds> (*)();
  static inline LevelBoundsSource LevelBounds = nullptr;
  // The band soldiers are placed in (min to max y), installed likewise; it gives none without a
  // level or before the level has measured its band.
  static inline LevelBoundsSource SoldierBand = nullptr;
  // y clamped into the soldier band: where a soldier may walk. Unchanged without a band.
  static float ClampIntoSoldierBand(float y);
  // The tutorial's fixed bounds.
  static constexpr VerticalBounds TutorialBounds{-20.0f, 20.0f};

  // Bit `layer` (taken modulo 32) is set in the mask.
  static bool Contains(LayerMask layerMask, int layer);
  // Seconds of the first clip of the animator's controller with exactly this name; logs
  // "animation clip not found" and gives 0 when none has it (callers take 0 as a clip that is over).
  static float GetAnimationLength(const std::string& animationName, const Animator& animator);
  // The clip the animator plays now.
  static std::string GetPlayingAnimationName(const Animator& animator);
  // Width and height of the world the orthographic camera shows: (2 size aspect, 2 size).
  static Vector2 ScreenSizeToWorldSpace(const Camera& camera);
  // The interface's ray cast at the pointer hits something on a layer of UILayerMask.
  static bool TouchesScreenSpaceUI();
  // x uniformly within maxOffset.x of the target; y likewise, then clamped into the vertical
  // bounds (the tutorial's in the "Tutorial" scene, else the level's; unclamped without a level).
  static Vector2 RandomPositionNearTarget(Vector2 targetPosition, Vector2 maxOffset, RandomStream& random);

  // Fisher-Yates, front to back.
  template <class T>
  static void Shuffle(std::span<T> array, RandomStream& random) {
    const int length = static_cast<int>(array.size());
    for (int i = 0; i < length; ++i) {
      const int j = random.Range(i, length);
      std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
    }
  }
  template <class T>
  static void Shuffle(std::vector<T>& array, RandomStream& random) {
    Shuffle(std::span<T>(array), random);
  }
};

}  // namespace kw
