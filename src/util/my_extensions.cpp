/*
 * Thin wrappers over the animator, the camera and the interface's hit test, plus two functions
 * that confine y to a vertical band. The level's bands come through function pointers that may be
 * null or give nothing, and y then passes through unchanged.
 */
#include "util/my_extensions.h"

#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_factory.h"

namespace kw {

LayerMask MyExtensions::UILayerMask = LayerMask::Layer(ui::UILayer);

bool MyExtensions::Contains(LayerMask layerMask, int layer) { return layerMask.Contains(layer & 31); }

float MyExtensions::GetAnimationLength(const std::string& animationName, const Animator& animator) {
  return animator.ClipLength(animationName);
}

std::string MyExtensions::GetPlayingAnimationName(const Animator& animator) { return animator.CurrentClipName(); }

Vector2 MyExtensions::ScreenSizeToWorldSpace(const Camera& camera) {
  const float size = camera.OrthographicSize();
  // The orthographic size is half the view's height: size 5 at aspect 1.6 gives 16 by 10.
  return {2.0f * size * camera.Aspect(), 2.0f * size};
}

bool MyExtensions::TouchesScreenSpaceUI() { return ui::TouchesScreenSpaceUI(UILayerMask); }

float MyExtensions::ClampIntoSoldierBand(float y) {
  const std::optional<VerticalBounds> band = SoldierBand ? SoldierBand() : std::nullopt;
  if (!band) return y;
  return y < band->Min ? band->Min : y > band->Max ? band->Max : y;
}

// x is drawn before y, and swapping them would change the points a given stream yields. Clamping
// gathers outliers on the edge: in the tutorial, target y 18 with offset 5 draws from 13 to 23,
// and whatever exceeds 20 becomes 20.
Vector2 MyExtensions::RandomPositionNearTarget(Vector2 targetPosition, Vector2 maxOffset, RandomStream& random) {
  const float x = random.Range(targetPosition.x - maxOffset.x, targetPosition.x + maxOffset.x);
  float y = random.Range(targetPosition.y - maxOffset.y, targetPosition.y + maxOffset.y);
  std::optional<VerticalBounds> bounds;
  if (GameManager::IsCurrentScene(GameManager::TutorialSceneName)) bounds = TutorialBounds;
  else if (LevelBounds) bounds = LevelBounds();
  if (bounds) {
    if (y < bounds->Min) y = bounds->Min;
    else if (y > bounds->Max) y = bounds->Max;
  }
  return {x, y};
}

}  // namespace kw
