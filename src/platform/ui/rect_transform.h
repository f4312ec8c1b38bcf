#pragma once
// The rectangle of a UI element, beside its object's Transform. Anchors (fractions of the parent
// rectangle), a pivot (fraction of this one), the anchored position (pivot relative to the anchor
// reference point) and the size delta (size beyond what the anchors span) define it; the
// Transform's local position is kept equal to the pivot's place in the parent, so Transform moves
// and tweens work on UI objects too. Units are canvas units (reference pixels on screen canvases),
// y up.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

#include <optional>
#include <vector>

namespace kw::ui {

class Canvas;
class Graphic;
class LayoutGroup;
class RectMask;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component, private TransformObserver {
 public:
  ~RectTransform() override;

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  // Moves the rectangle so that it stays where it was, like the editors do.
  void SetPivot(Vector2 v);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  float AnchoredPositionX() const { return AnchoredPosition().x; }
  float AnchoredPositionY() const { return AnchoredPosition().y; }
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  // Sets the size along one axis whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vector2 size);

  // Fills the parent, with insets (left, bottom) and (right, top).
  void Stretch(Vector2 minInset = {}, Vector2 maxInset = {});
  // Anchors and pivot at one point of the parent (0..1 each), with a size and an offset.
  void Place(Vector2 anchor, Vector2 size, Vector2 position = {}, std::optional<Vector2> pivot = std::nullopt);

  // In local space (origin at the pivot): x, y is the bottom-left corner.
  Rect GetRect() const;
  Vector2 Size() const { Rect r = GetRect(); return {r.width, r.height}; }
  float Width() const { return GetRect().width; }
  float Height() const { return GetRect().height; }

  // World corners, bottom-left, top-left, top-right, bottom-right (the Transform's world space:
  // screen pixels with y up for screen canvases, the world for world canvases).
  void GetWorldCorners(Vector2 out[4]) const;
  // The Transform's local position from the rectangle, now; the layout pass does it for the whole
  // tree. Costs nothing when neither the rectangles nor this Transform changed since the last.
  void Sync() const;
  // Sync of this element and every ancestor, root first.
  void SyncUp() const;

  RectTransform* ParentRect() const;
  Canvas* RootCanvas() const;

  // Bumped by every change of any rectangle; cached rectangles are checked against it and
  // against their Transform's version (which moves when the object or an ancestor moves or
  // changes parent).
  static uint64_t Epoch() { return s_epoch; }
  static void Touch() {
    ++s_epoch;
    ++s_layoutEpoch;
  }
  // Bumped by everything a whole layout pass reads: any rectangle's change, a re-parent or
  // re-order of a UI element, an element or layout group coming or going, a layout group's
  // settings. The UI system lays the whole UI out again only when it moved.
  static uint64_t LayoutEpoch() { return s_layoutEpoch; }
  static void LayoutChanged() { ++s_layoutEpoch; }
  // A UI element moved through its Transform (a tween, SetPosition), or under a parent that
  // moved, is only queued: the UI system syncs it and re-applies its parent's layout groups,
  // all a whole pass would do for a move. Taken by the UI system, in the order they came.
  static std::vector<RectTransform*> TakeMoved();
  // Off: every Sync and layout pass does its whole work (the benchmarks' baseline).
  static void SetSkipUnchanged(bool skip) { s_skipUnchanged = skip; }
  static bool SkipUnchanged() { return s_skipUnchanged; }

  // The UI components beside this one, found once and again whenever the object's component
  // list changes (the per-frame walks would otherwise search it for every element).
  struct Siblings {
    std::vector<Graphic*> graphics;
    std::vector<LayoutGroup*> groups;
    RectMask* mask = nullptr;
  };
  const Siblings& UIComponents() const;

 protected:
  void Awake() override;
  void OnEnable() override { LayoutChanged(); }
  void OnDisable() override { LayoutChanged(); }
  void OnDestroy() override { Touch(); }

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // in the parent's local space

  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  void OnTransformChanged(uint8_t changes) override;

  static inline uint64_t s_epoch = 1;
  static inline uint64_t s_layoutEpoch = 1;
  static inline bool s_skipUnchanged = true;
  bool _observing = false;
  bool _queuedMove = false;
  static inline std::vector<RectTransform*> s_moved;
  // What the last Sync saw: nothing to do while both stand.
  mutable uint64_t _syncEpoch = 0;
  mutable unsigned _syncVersion = 0;
  mutable Rect _rect;
  mutable uint64_t _rectEpoch = 0;
  mutable unsigned _rectVersion = 0;
  mutable RectTransform* _parentRect = nullptr;
  mutable const Transform* _parentRectOf = nullptr;
  mutable uint64_t _parentEpoch = 0;
  mutable Siblings _siblings;
  mutable std::vector<Ref<Component>> _siblingsOf;  // the component list the cache was made from
  mutable Vector2 _anchoredPosition;
  mutable Vector2 _written;
  mutable bool _hasWritten = false;
};

}  // namespace kw::ui
