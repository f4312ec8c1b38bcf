#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kw::ui {

UISystem& UI() { return Engine::Current().System<UISystem>(); }

UISystem::UISystem() {
  Engine& engine = Engine::Current();
  engine.System<EventSystem>();
  _overlay = engine.System<RenderSystem>().OnDrawOverlay().Subscribe([this](RenderDevice& device) {
    UpdateLayout();
    Draw(device);
  });
}

UISystem::~UISystem() = default;

void UISystem::RegisterCanvas(Canvas& canvas) {
  // Registering twice has no effect, so a canvas cannot be drawn twice in a frame.
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (Canvas* c : _canvases) {
    // Nested canvases draw as part of their root's tree.
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool aScreen = a->RenderMode() == RenderMode::ScreenSpace, bScreen = b->RenderMode() == RenderMode::ScreenSpace;
    // The render mode outranks the sorting order: a world canvas of order 10 still draws before a
    // screen canvas of order 0. Equal orders fall back to the sequence number, lower first.
    if (aScreen != bScreen) return !aScreen;
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->Sequence() < b->Sequence();
  });
  return out;
}

namespace {
void LayoutTree(Transform& t) {
  GameObject& go = t.gameObject();
  if (!go.ActiveInHierarchy()) return;
  if (auto* rect = go.GetComponent<RectTransform>()) {
    // The order matters: an element's own rectangle is brought up to date before its layout groups
    // use it, and the children follow only after the groups have run.
    rect->Sync();
    for (LayoutGroup* group : rect->UIComponents().groups) {
      if (group->IsActiveAndEnabled() && !group->IsDestroying()) group->ApplyLayout();
    }
  }
  for (Transform* child : t.Children()) LayoutTree(*child);
}

// The clip is passed by value, so a mask narrows it for its own element and everything below, but
// not for siblings.
void WalkTree(Transform& t, const Affine2D& canvasToScreen, std::optional<Rect> clip,
              const std::function<void(const UISystem::Visit&)>& fn, const Vector2* onlyAt) {
  GameObject& go = t.gameObject();
  if (!go.ActiveInHierarchy()) return;
  Affine2D m = canvasToScreen * t.WorldAffine2D();
  auto* rect = go.GetComponent<RectTransform>();
  if (rect) {
    if (auto* mask = rect->UIComponents().mask; mask && mask->IsActiveAndEnabled() && !mask->IsDestroying()) {
      // The clip is an upright box, so a rotated mask clips to its bounds and not to its exact
      // outline.
      Rect box = m.ApplyBounds(rect->GetRect());
      // Nested masks intersect: x from 0 to 100 within 60 to 160 leaves 60 to 100. Masks that do
      // not meet give a size clamped to 0, which ends the walk below.
      if (clip) {
        float ix0 = std::max(box.xMin(), clip->xMin()), iy0 = std::max(box.yMin(), clip->yMin());
        float ix1 = std::min(box.xMax(), clip->xMax()), iy1 = std::min(box.yMax(), clip->yMax());
        box = {ix0, iy0, std::max(0.0f, ix1 - ix0), std::max(0.0f, iy1 - iy0)};
      }
      clip = box;
      // Nothing below an empty mask, or one that leaves the point out, can show or be hit.
      if (box.width <= 0 || box.height <= 0) return;
      if (onlyAt && !box.Contains(*onlyAt)) return;
    }
    // An object without a RectTransform is not reported, yet its children are still walked.
    // Parents are visited before children, so children draw on top.
    fn(UISystem::Visit{t, *rect, m, clip});
  }
  for (Transform* child : t.Children()) WalkTree(*child, canvasToScreen, clip, fn, onlyAt);
}
}  // namespace

void UISystem::Walk(Canvas& canvas, const std::function<void(const Visit&)>& fn, const Vector2* onlyAt) {
  WalkTree(canvas.transform(), canvas.WorldToScreen(), std::nullopt, fn, onlyAt);
}

bool UISystem::PlaceMoved() {
  std::vector<RectTransform*> moved = RectTransform::TakeMoved();
  if (moved.empty()) return false;
  std::vector<LayoutGroup*> groups;
  for (RectTransform* r : moved) {
    GameObject& go = r->gameObject();
    if (!go.ActiveInHierarchy() || r->IsDestroying()) continue;
    // A screen canvas's root is placed by the output: only a whole pass puts it back.
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
      RectTransform::LayoutChanged();
      return true;
    }
    r->Sync();
    RectTransform* parent = r->ParentRect();
    if (!parent) continue;
    for (LayoutGroup* group : parent->UIComponents().groups) {
      if (group->IsActiveAndEnabled() && !group->IsDestroying() &&
          std::find(groups.begin(), groups.end(), group) == groups.end())
        groups.push_back(group);
    }
  }
  for (LayoutGroup* group : groups) group->ApplyLayout();
  return true;
}

void UISystem::UpdateLayout() {
  const PixelSize output = Engine::Current().System<RenderSystem>().OutputSize();
  const bool skip = RectTransform::SkipUnchanged();
  bool whole = !skip || _laidOutAt != RectTransform::LayoutEpoch() || output != _laidOutFor;
  // Moves alone need only their own elements placed; a moved canvas root asks for a whole pass.
  if (!whole) {
    if (!PlaceMoved()) return;
    whole = _laidOutAt != RectTransform::LayoutEpoch();
  }
  if (whole) {
    std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    for (Canvas* c : canvases) {
      c->UpdateRoot(output);
      LayoutTree(c->transform());
    }
  }
  // What the pass itself moved is its result, not a change to lay out again.
  RectTransform::TakeMoved();
  _laidOutAt = RectTransform::LayoutEpoch();
  _laidOutFor = output;
  ++_layoutPasses;
}

void UISystem::Render() {
  // Without a device, or in a frame not drawn, nothing is drawn, but the layout still runs before the end of the frame.
  if (!Engine::Current().System<RenderSystem>().Device() || !Engine::Current().DrawsThisFrame()) UpdateLayout();
}

void UISystem::Draw(RenderDevice& device) {
  UIBatch batch(device);
  const PixelSize out = device.OutputSize();
  // Interface art is painted for the screen canvas: one logical pixel per canvas unit.
  AtlasScale::SetTarget(ArtSpace::Canvas, ScreenCanvasScale(out));
  // Reused for each element. Being a separate list of pointers, it is not disturbed if the
  // element's own list changes while its graphics draw.
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    Walk(*canvas, [&](const Visit& v) {
      graphics.clear();
      for (Graphic* g : v.rect.UIComponents().graphics) {
        if (g->IsActiveAndEnabled() && !g->IsDestroying()) graphics.push_back(g);
      }
      if (graphics.empty()) return;
      std::optional<PixelRect> clip;
      if (v.clip) {
        // Rounded outwards so that partly covered edge pixels stay: 10.4 to 20.2 becomes 10 to 21.
        int x0 = static_cast<int>(std::floor(v.clip->xMin())), y0 = static_cast<int>(std::floor(v.clip->yMin()));
        int x1 = static_cast<int>(std::ceil(v.clip->xMax())), y1 = static_cast<int>(std::ceil(v.clip->yMax()));
        if (x1 <= x0 || y1 <= y0) return;
        clip = PixelRect{x0, y0, x1 - x0, y1 - y0};
      }
      for (Graphic* g : graphics) {
        // Asked again because drawing an earlier graphic of this element may have switched this
        // one off.
        if (!g->IsActiveAndEnabled()) continue;
        // Skip what lies wholly outside the output or the clip.
        const Rect box = v.localToScreen.ApplyBounds(g->rectTransform().GetRect());
        Rect area = v.clip ? *v.clip : Rect{0, 0, static_cast<float>(out.width), static_cast<float>(out.height)};
        // Text may spill past its rectangle: outside a mask it is kept unless far off.
        float slack = v.clip || !g->MaySpill() ? 0.0f : box.width + box.height;
        // The slack widens the area on every side: an unmasked label of 200 x 50 is kept until it
        // lies more than 250 pixels outside the output.
        if (box.xMax() < area.xMin() - slack || box.xMin() > area.xMax() + slack ||
            box.yMax() < area.yMin() - slack || box.yMin() > area.yMax() + slack)
          continue;
        // An unchanged clip does not flush, so neighbours under one mask can still share a draw.
        batch.SetClip(clip);
        UIDrawContext ctx{batch, v.localToScreen};
        g->Draw(ctx);
      }
    });
  }
  // Clearing the clip draws what was queued under the last mask and leaves the device unclipped;
  // the flush then covers triangles queued with no clip set.
  batch.SetClip(std::nullopt);
  batch.Flush();
}

}  // namespace kw::ui
