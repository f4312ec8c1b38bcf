#pragma once
// Pans the battle camera along the field: drag with the finger, glide after release, kept inside
// the ground's bounds. On the camera's object.
//
// Drags are detected in Update (a press that is not on the screen-space interface starts one)
// and the camera moves in LateUpdate, so everything else in a frame sees the camera where the
// frame began. The drag itself needs no game time (it works while paused); the glide and the
// speed it starts from run on game time, so a pause freezes them.
//
// The ground's ends are taken once, at the first frame, from the bounding tilemap's local bounds:
// the view's edges can reach them but not go beyond. The view's width is measured again whenever
// the window's shape changes (a desktop window resized or made fullscreen), so the range always
// matches the view.
#include "platform/core/component.h"

namespace kw {

class Camera;
class Tilemap;

class CameraController final : public Component {
 public:
  static CameraController* Instance;

  // Gliding stops once the speed is at or below this, in world units per second.
  static constexpr float StopSpeed = 0.5f;
  // Share of the glide's speed left after one second.
  static constexpr float GlideRetainedPerSecond = 0.135f;

  bool CanDrag() const { return _canDrag; }
  // Switching dragging off also ends a drag and stops any glide.
  void SetCanDrag(bool canDrag);
  bool IsDragging() const { return _isDragging; }

  // Smoothed pan speed; set it to 0 to stop a glide at once.
  float Velocity = 0;

  float ClampPosX(float positionX) const;
  float MinCameraPositionX() const { return _minCameraPositionX; }
  float MaxCameraPositionX() const { return _maxCameraPositionX; }

  // The ground of the scene's manager (the level's in a battle): the manager installs a function
  // that reads its own (and gives none when it has gone), so this file need not know the battle.
  using GroundSource = Tilemap* (*)();
  static inline GroundSource Ground = nullptr;
  // The tilemap whose bounds hold the camera: the Ground above; in a scene without one (the
  // galleries) its one active tilemap.
  static Tilemap* BoundingTilemap();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float PointerWorldX() const;
  void SetCameraX(float x);
  float CameraX() const;
  // The x range from the ground's ends and the view's width at the camera's present aspect.
  void FitRangeToView();

  Camera* _camera = nullptr;
  float _originX = 0;
  bool _canDrag = true;
  bool _isDragging = false;
  float _lastPositionX = 0;
  float _minCameraPositionX = 0, _maxCameraPositionX = 0;
  bool _bounded = false;
  float _groundLeftX = 0, _groundRightX = 0;
  float _fittedAspect = 0;
};

}  // namespace kw
