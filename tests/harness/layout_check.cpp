/*
 * Compares the layout the frames left with the result of one full pass over the same elements. The
 * list of elements is fetched once and both snapshots follow its order, so equal indices mean the
 * same element. The full pass changes the live UI, so the first snapshot has to be taken before
 * it.
 */
#include "harness/layout_check.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace kw {

namespace {
struct Placed {
  const ui::RectTransform* rect;
  Vector3 local;
  Rect box;
};

std::vector<Placed> Snapshot(const std::vector<ui::RectTransform*>& rects) {
  std::vector<Placed> out;
  for (const ui::RectTransform* r : rects) out.push_back({r, r->transform().LocalPosition(), r->GetRect()});
  return out;
}
}  // namespace

::testing::AssertionResult LaidOutAsAWholePassWould() {
  const std::vector<ui::RectTransform*> rects = FindObjectsOfType<ui::RectTransform>();
  const std::vector<Placed> left = Snapshot(rects);
  // Skipping is a static switch shared by every RectTransform, so it is off for this one pass only
  // and back on before anything is compared or returned.
  ui::RectTransform::SetSkipUnchanged(false);
  ui::UI().UpdateLayout();
  ui::RectTransform::SetSkipUnchanged(true);
  const std::vector<Placed> whole = Snapshot(rects);
  for (size_t i = 0; i < left.size(); ++i) {
    const Placed &a = left[i], &b = whole[i];
    if (a.local == b.local && a.box == b.box) continue;
    return ::testing::AssertionFailure()
           << a.rect->gameObject().Name() << " at (" << a.local.x << ", " << a.local.y << ") size " << a.box.width
           << " x " << a.box.height << ", a whole pass puts it at (" << b.local.x << ", " << b.local.y << ") size "
           << b.box.width << " x " << b.box.height;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kw
