/*
 * Keeps two descriptions of a UI element's place in step: anchors, pivot, size delta and anchored
 * position on one side, the Transform's local position on the other. Sync is the meeting point: it
 * takes in a move made through the Transform, then writes back the place the rectangle asks for.
 * Setters that change the rectangle's shape therefore Sync first, Touch to outdate cached
 * rectangles, change the fields and Sync again. Sizes are computed on demand from the parent's
 * rectangle and cached against the shared epoch and the Transform's version.
 */
#include "platform/ui/rect_transform.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"

namespace kw::ui {

RectTransform::~RectTransform() {
  if (_observing) transform().RemoveObserver(*this);
  // s_moved holds raw pointers, so a queued element must leave it before it dies.
  if (_queuedMove) std::erase(s_moved, this);
}

void RectTransform::OnTransformChanged(uint8_t changes) {
  // A re-parent or re-order asks for a whole layout pass, so the move needs no queueing as well.
  if (changes & (TransformParents | TransformChildOrder)) {
    LayoutChanged();
  } else if ((changes & TransformPlacement) && !_queuedMove) {
    _queuedMove = true;
    s_moved.push_back(this);
  }
}

std::vector<RectTransform*> RectTransform::TakeMoved() {
  std::vector<RectTransform*> moved;
  moved.swap(s_moved);
  // Clearing the flags lets an element that moves again while the taken list is handled queue
  // anew.
  for (RectTransform* r : moved) r->_queuedMove = false;
  return moved;
}

void RectTransform::Awake() {
  // Children may have cached that this object has no RectTransform; the new epoch makes ParentRect
  // look again.
  Touch();
  transform().AddObserver(*this);
  _observing = true;
  // Adopt wherever the object was put before this component was added.
  Sync();
}

const RectTransform::Siblings& RectTransform::UIComponents() const {
  const auto& all = gameObject().Components();
  bool same = all.size() == _siblingsOf.size();
  // Compared entry by entry, since swapping one component for another leaves the count the same.
  for (size_t i = 0; same && i < all.size(); ++i) same = _siblingsOf[i].Get() == all[i].get();
  if (!same) {
    _siblings = {};
    for (const auto& c : all) {
      if (auto* g = dynamic_cast<Graphic*>(c.get())) _siblings.graphics.push_back(g);
      if (auto* l = dynamic_cast<LayoutGroup*>(c.get())) _siblings.groups.push_back(l);
      if (auto* m = dynamic_cast<RectMask*>(c.get())) _siblings.mask = m;
    }
    _siblingsOf.clear();
    for (const auto& c : all) _siblingsOf.emplace_back(c.get());
  }
  return _siblings;
}

RectTransform* RectTransform::ParentRect() const {
  Transform* p = transform().Parent();
  // The epoch catches a RectTransform added to or destroyed on the same parent, as Awake and
  // OnDestroy both Touch.
  if (p != _parentRectOf || _parentEpoch != s_epoch) {
    _parentRect = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
    _parentRectOf = p;
    _parentEpoch = s_epoch;
  }
  return _parentRect;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = &transform(); t; t = t->Parent()) {
    // No early exit, so the topmost canvas wins over nested ones.
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  }
  return found;
}

Vector2 RectTransform::ParentSize() const {
  if (RectTransform* p = ParentRect()) return p->Size();
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  Vector2 parentSize = ParentSize();
  Vector2 parentMin{};
  if (RectTransform* p = ParentRect()) {
    Rect pr = p->GetRect();
    parentMin = {pr.x, pr.y};
  }
  // With anchors 0 to 1, pivot 0.25 and a parent 200 wide whose left edge is at -100, the
  // reference x is -100 + 200 * 0.25 = -50.
  Vector2 a{Mathf::LerpUnclamped(_anchorMin.x, _anchorMax.x, _pivot.x),
            Mathf::LerpUnclamped(_anchorMin.y, _anchorMax.y, _pivot.y)};
  return {parentMin.x + parentSize.x * a.x, parentMin.y + parentSize.y * a.y};
}

Rect RectTransform::GetRect() const {
  const unsigned version = transform().Version();
  if (_rectEpoch == s_epoch && _rectVersion == version) return _rect;
  Vector2 ps = ParentSize();
  float w = ps.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
  float h = ps.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
  _rect = {-_pivot.x * w, -_pivot.y * h, w, h};
  _rectEpoch = s_epoch;
  _rectVersion = version;
  return _rect;
}

void RectTransform::Sync() const {
  if (s_skipUnchanged && _syncEpoch == s_epoch && _syncVersion == transform().Version()) return;
  Vector3 local = transform().LocalPosition();
  Vector2 ref = AnchorReference();
  // A position equal to the last one written means only the reference may have shifted, so the
  // anchored position stands.
  if (_hasWritten && (local.x != _written.x || local.y != _written.y)) {
    // Moved through the Transform (a tween, SetPosition, a re-parent): that move wins.
    _anchoredPosition = Vector2{local.x, local.y} - ref;
  } else if (!_hasWritten) {
    _anchoredPosition = Vector2{local.x, local.y} - ref;
  }
  Vector2 want = ref + _anchoredPosition;
  _hasWritten = true;
  _written = want;
  if (want.x != local.x || want.y != local.y) transform().SetLocalPosition({want.x, want.y, local.z});
  _syncEpoch = s_epoch;
  // Read after the write above, which can itself move the version.
  _syncVersion = transform().Version();
}

void RectTransform::SyncUp() const {
  // Parents go first because their moves also change this Transform's version.
  if (RectTransform* parent = ParentRect()) parent->SyncUp();
  Sync();
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  _anchoredPosition = v;
  // No Touch happens here, so the second Sync would return early; 0 never matches, as the epoch
  // starts at 1.
  _syncEpoch = 0;
  Sync();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(_anchorMin, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  Touch();
  _anchorMin = min;
  _anchorMax = max;
  Sync();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  Rect r = GetRect();
  Vector2 shift{(v.x - _pivot.x) * r.width, (v.y - _pivot.y) * r.height};
  // The anchor reference moves with the pivot too; keep the rectangle in place.
  Vector2 refBefore = AnchorReference();
  Touch();
  _pivot = v;
  Vector2 refAfter = AnchorReference();
  // Stretched across a 200 wide parent, pivot 0 to 0.5 shifts by 100 and the reference also moves
  // 100, leaving the anchored position unchanged.
  _anchoredPosition = _anchoredPosition + shift - (refAfter - refBefore);
  Sync();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  Touch();
  _sizeDelta = v;
  Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 ps = ParentSize();
  Vector2 d = _sizeDelta;
  if (axis == Axis::Horizontal) {
    d.x = size - ps.x * (_anchorMax.x - _anchorMin.x);
  } else {
    d.y = size - ps.y * (_anchorMax.y - _anchorMin.y);
  }
  SetSizeDelta(d);
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Stretch(Vector2 minInset, Vector2 maxInset) {
  Sync();
  Touch();
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  // Insets of 10 left and 20 right give a delta of -30 and, at pivot 0.5, an anchored x of -5.
  _sizeDelta = {-(minInset.x + maxInset.x), -(minInset.y + maxInset.y)};
  // Pivot point sits between the insets.
  _anchoredPosition = {Mathf::LerpUnclamped(minInset.x, -maxInset.x, _pivot.x),
                       Mathf::LerpUnclamped(minInset.y, -maxInset.y, _pivot.y)};
  Sync();
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, std::optional<Vector2> pivot) {
  Sync();
  Touch();
  _anchorMin = _anchorMax = anchor;
  _pivot = pivot.value_or(anchor);
  _sizeDelta = size;
  _anchoredPosition = position;
  Sync();
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  SyncUp();
  Rect r = GetRect();
  Affine2D m = transform().WorldAffine2D();
  out[0] = m.Apply({r.xMin(), r.yMin()});
  out[1] = m.Apply({r.xMin(), r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.yMin()});
}

}  // namespace kw::ui
